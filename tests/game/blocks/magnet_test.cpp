/*
 * Checks that magnets and force fields act on shots in flight. One helper plays a whole round,
 * from placing a launcher to clearing up, and returns where its first shot got to, so a test can
 * compare rounds that differ only in the magnet. The field test puts its own field in the scene
 * first and uses the same helper for the shot.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/attractor_repulsor.h"
#include "game/blocks/projectile.h"
#include "game/blocks/projectile_launcher.h"
#include "game/core/layers.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

class Magnets : public RiderTest {
public:
    /// Where the launcher's first shot is after `seconds` of flight, with or without a magnet at `magnetAt`.
    Vec2 ShotAfter(const char* launcher, Vec2 magnetAt, bool withMagnet, float seconds, bool* ended = nullptr) {
        auto& shooter = PutItem<ProjectileLauncher>(launcher, {0, 20});
        Placeable* magnet = withMagnet ? &PutItem("Magnet", magnetAt) : nullptr;
        Run();
        Ref<Projectile> shot;
        // The lambda keeps the shot it finds, so the flight time counts from the moment a
        // projectile is first seen and not from the start of the run.
        const bool fired = RunUntil([&] { return bool(shot = Flying()); }, 4);
        EXPECT_TRUE(fired) << launcher;
        Vec2 at{};
        if (fired) {
            RunSeconds(seconds);
            at = shot->SceneObject().Position2D();
            // A shot that has ended is recognised by its inactive object, which can still be read
            // here.
            if (ended) *ended = !shot->SceneObject().ActiveInHierarchy();
        }
        // Clearing up also happens when nothing was fired, so the next round starts from an empty
        // launch site.
        shooter.DestroySelf(true, false, false);
        if (magnet) magnet->DestroySelf(true, false, false);
        ToPlacing();
        return at;
    }

    static Ref<Projectile> Flying() {
        for (const auto& projectile : GameObject::FindAllOfType<Projectile>()) {
            if (projectile->SceneObject().ActiveInHierarchy()) return projectile;
        }
        return nullptr;
    }
};

TEST_F(Magnets, ArrowsAndBallsBendTowardsAMagnetBesideTheirPath) {
    struct Case {
        const char* launcher;
        Vec2 magnet;
        float seconds;
    };
    for (const Case& each : {Case{"Crossbow", {5, 22}, 0.4f}, Case{"FlamingBallLauncher", {4, 21}, 0.3f}}) {
        SCOPED_TRACE(each.launcher);
        // Both rounds get the magnet's position, but this one places no magnet; the point only
        // serves to measure the distance.
        const Vec2 straight = ShotAfter(each.launcher, each.magnet, false, each.seconds);
        const Vec2 bent = ShotAfter(each.launcher, each.magnet, true, each.seconds);
        EXPECT_LT(Distance(bent, each.magnet), Distance(straight, each.magnet) - 0.2f);
    }
}

TEST_F(Magnets, AShotThatReachesTheCoreOfAFieldEndsThere) {
    // A field alone, with no magnet to hit, across the arrow's path.
    GameObject& field = GameObject::Create("Field");
    field.SetLayer(layers::kAirField);
    field.SetPosition(Vec2(3, 20.3f));
    // The trigger has the same radius as the pull. The centre lies 0.3 above the launcher's height
    // of 20, which is less than the inner radius of 0.5.
    AddCircleTrigger(field, 2);
    auto& pull = field.AddComponent<AttractorRepulsor>();
    pull.radius = 2;
    pull.innerRadius = 0.5f;
    bool ended = false;
    ShotAfter("Crossbow", {}, false, 0.5f, &ended);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(pull.affectedProjectiles.empty());
}

}  // namespace
}  // namespace tarnwick
