#include "engine/physics/rigidbody.h"
#include "game/blocks/projectile.h"
#include "game/blocks/projectile_launcher.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

using Magnets = RiderTest;

Ref<Projectile> FirstFlying() {
    for (const auto& projectile : GameObject::FindAllOfType<Projectile>()) {
        if (projectile->SceneObject().ActiveInHierarchy()) return projectile;
    }
    return nullptr;
}

TEST_F(Magnets, AnArrowBendsTowardsAMagnetBesideItsPathAndEndsInOneRightInIt) {
    struct Case {
        const char* what;
        float magnetAbove;  // how far above the arrow's path
        bool ends;
    };
    for (const Case& each : {Case{"beside", 2, false}, Case{"in the way", 0, true}, Case{"none", 50, false}}) {
        SCOPED_TRACE(each.what);
        auto& bow = PutItem<ProjectileLauncher>("Crossbow", {0, 20});
        auto& magnet = PutItem("Magnet", {5, 20 + each.magnetAbove});
        Run();
        Ref<Projectile> arrow;
        ASSERT_TRUE(RunUntil([&] { return bool(arrow = FirstFlying()); }, 3));
        ASSERT_GT(arrow->Body()->Velocity().x, 0);
        RunSeconds(0.4);
        if (each.ends) {
            EXPECT_FALSE(arrow->SceneObject().ActiveInHierarchy()) << "it ends in the core";
        } else {
            ASSERT_TRUE(arrow->SceneObject().ActiveInHierarchy());
            const Vec2 velocity = arrow->Body()->Velocity();
            if (each.magnetAbove < 10) {
                EXPECT_GT(velocity.y, 1) << "bent up towards the magnet";
                EXPECT_GT(arrow->SceneObject().Position().y, 20.05f);
            } else {
                EXPECT_EQ(velocity.y, 0);
            }
        }
        bow.DestroySelf(true, false, false);
        magnet.DestroySelf(true, false, false);
        ToPlacing();
    }
}

}  // namespace
}  // namespace tarnwick
