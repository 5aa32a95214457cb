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

TEST_F(Blowers, ASolidPieceInTheStreamCutsItsGustsShort) {
    PutItem<UpBlower>("UpBlower", {0.5f, 0.5f});
    PutItem<UpBlower>("UpBlower", {10.5f, 0.5f});
    Placeable& crate = PutItem("Crate", {10, 4});
    Run();
    std::vector<Ref<UpblowerParticleControl>> streams = GameObject::FindAllOfType<UpblowerParticleControl>();
    ASSERT_EQ(streams.size(), 2u);
    std::ranges::sort(streams, {}, [](const auto& stream) { return stream->SceneObject().Position2D().x; });
    ParticleSystem& open = *streams[0]->particles;
    ParticleSystem& blocked = *streams[1]->particles;
    // Each gust takes its lifetime as it leaves the fan, so what shows is how many are in the air at once.
    RunSeconds(3);
    EXPECT_FLOAT_EQ(open.startLifetime.max, streams[0]->reduceLengthMod);
    EXPECT_GT(blocked.startLifetime.max, 0.2f);
    EXPECT_LT(blocked.startLifetime.max, 0.5f) << "about as far as the crate";
    EXPECT_NEAR(open.ParticleCount(), 18, 2);
    EXPECT_LT(blocked.ParticleCount(), 10);

    // The crate moves over to the other fan, and within a third of a second (six gusts) the streams change places.
    crate.SceneObject().SetPosition({0, 4, 0});
    RunSeconds(0.34);
    EXPECT_LT(open.startLifetime.max, 0.5f);
    EXPECT_FLOAT_EQ(blocked.startLifetime.max, streams[1]->reduceLengthMod);
    RunSeconds(2);
    EXPECT_LT(open.ParticleCount(), 10);
    EXPECT_NEAR(blocked.ParticleCount(), 18, 2);
}

}  // namespace
}  // namespace tarnwick
