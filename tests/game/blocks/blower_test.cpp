#include "engine/render/particle_system.h"
#include "game/blocks/projectile.h"
#include "game/blocks/projectile_launcher.h"
#include "game/blocks/up_blower.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

using Blowers = RiderTest;

TEST_F(Blowers, ARunnerRisesInTheColumnUnlessACrateShieldsItFromTheFan) {
    AddFloor();
    PutItem<UpBlower>("UpBlower", {0.5f, 0.5f});
    PutItem<UpBlower>("UpBlower", {10.5f, 0.5f});
    PutItem("Crate", {10, 2});
    StartRun();
    Character& lifted = AddPlayer({0.5f, 1});
    Character& sheltered = AddPlayer({10.5f, 2.5f});
    Go();
    RunSteps(60);
    EXPECT_GT(FeetOf(lifted).y, 3) << "up the column";
    EXPECT_LT(FeetOf(lifted).y, 8) << "and no farther than its reach";
    EXPECT_NEAR(FeetOf(sheltered).y, 2.5f, 0.1f) << "it stands on the crate, out of the air";
}

TEST_F(Blowers, APaperPlaneCrashesInTheAirButNotBehindACrate) {
    // Each launcher sends its planes along +x into a column, the second into air that two crates hold back.
    PutItem<UpBlower>("UpBlower", {4.5f, 0.5f});
    PutItem<ProjectileLauncher>("PaperPlaneLauncher", {0, 3});
    PutItem<UpBlower>("UpBlower", {4.5f, 20.5f});
    PutItem("Crate", {4, 21.5f});
    PutItem("Crate", {5, 21.5f});
    PutItem<ProjectileLauncher>("PaperPlaneLauncher", {0, 23});
    Run();
    bool crashedInTheOpen = false, crashedBehindTheCrate = false;
    for (int step = 0; step < 300; ++step) {
        RunSteps(1);
        for (const auto& plane : GameObject::FindAllOfType<Projectile>()) {
            if (!plane->crashing) continue;
            (plane->SceneObject().Position2D().y > 10 ? crashedBehindTheCrate : crashedInTheOpen) = true;
        }
    }
    EXPECT_TRUE(crashedInTheOpen);
    EXPECT_FALSE(crashedBehindTheCrate);
}

TEST_F(Blowers, ASolidPieceInTheStreamCutsItShort) {
    PutItem<UpBlower>("UpBlower", {0.5f, 0.5f});
    PutItem<UpBlower>("UpBlower", {10.5f, 0.5f});
    PutItem("Crate", {10, 4});
    Run();
    RunFrames(2, 0.02);
    const auto streams = GameObject::FindAllOfType<UpblowerParticleControl>();
    ASSERT_EQ(streams.size(), 2u);
    for (const auto& stream : streams) {
        const float lifetime = stream->particles->startLifetime.max;
        if (stream->SceneObject().Position2D().x < 5) {
            EXPECT_FLOAT_EQ(lifetime, stream->ReduceLengthMod);
        } else {
            EXPECT_GT(lifetime, 0.2f);
            EXPECT_LT(lifetime, 0.5f) << "about as far as the crate";
        }
    }
}

}  // namespace
}  // namespace tarnwick
