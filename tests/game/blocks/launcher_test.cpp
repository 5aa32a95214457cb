/*
 * Puts launchers and a cannon into the scene, runs the game until they fire, and checks the
 * timing, direction and effects of what they shoot. Most tests follow one path: set the rules, put
 * the item, start the run, step until the launcher's count goes up, then look at the shots in
 * flight. A shot that has ended stays in the scene as an inactive object, so flying means active,
 * and shots are told apart by a number that starts at 1 for each launcher.
 */
#include "engine/audio/audio.h"
#include "engine/net/net_host.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/animal_cannon.h"
#include "game/blocks/hockey_shooter.h"
#include "game/blocks/projectile.h"
#include "game/blocks/projectile_launcher.h"
#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/obj_pool.h"
#include "game/frame/modifiers.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

using Launchers = RiderTest;

[[maybe_unused]] Vec2 At(const GameObject& object) { return object.Position2D(); }

[[maybe_unused]] std::vector<Ref<Projectile>> Flying() {
    std::vector<Ref<Projectile>> flying;
    // The order in which the search returns the shots is not relied on. Where two are in the air,
    // the tests pick them by number.
    for (const auto& projectile : GameObject::FindAllOfType<Projectile>()) {
        if (projectile->SceneObject().ActiveInHierarchy()) flying.push_back(projectile);
    }
    return flying;
}

/// Steps until the launcher's count goes up, and answers how long that took.
float SecondsToNextShot(RiderTest& test, ProjectileLauncher& launcher) {
    const int before = launcher.ShotsSinceReset();
    // Time is counted in whole steps of 0.02 seconds, which is why the callers allow 0.03. After
    // 999 steps, just under 20 seconds, it gives up with infinity, which no expected time is near.
    for (int step = 1; step < 1000; ++step) {
        test.RunSteps(1);
        if (launcher.ShotsSinceReset() > before) return step * Time::kStep;
    }
    return INFINITY;
}

TEST_F(Launchers, TheFirstShotWaitsLongerInAChallengeAndTheRateOfFireSetsThePace) {
    // Without a rate of fire the shots come 3 seconds apart, and a challenge adds one second
    // before the first. In the last case the first wait works out as 0.5 + 0 - 0.5 + 1.5, so 1.5
    // seconds, the same as the pace after it.
    const struct {
        GameMode mode;
        int rateOfFire;
        float first, next;
    } cases[] = {
        {GameMode::PARTY, 0, 3, 3},
        {GameMode::CHALLENGE, 0, 4, 3},
        {GameMode::PARTY, 3, 0.5f + 0 - 0.5f + 1.5f, 1.5f},
    };
    for (const auto& [mode, rateOfFire, first, next] : cases) {
        RoomRules::Instance().gameMode = mode;
        Rules().rateOfFireMode = rateOfFire;
        auto& launcher = PutItem<ProjectileLauncher>("PaperPlaneLauncher", {0, 30});
        EXPECT_GE(launcher.firstShotDelay, 0.5f);
        Run();
        EXPECT_NEAR(SecondsToNextShot(*this, launcher), first, 0.03f) << static_cast<int>(mode) << rateOfFire;
        EXPECT_NEAR(SecondsToNextShot(*this, launcher), next, 0.03f) << static_cast<int>(mode) << rateOfFire;
        // The launcher is removed before the next case, so that each case times a single launcher
        // under its own rules.
        launcher.DestroySelf(true, false, false);
        ToPlacing();
    }
}

TEST_F(Launchers, DeadlyShotsKillWithTheirOwnCauseAndScoreForThePlacer) {
    // Pairs each item with the cause of death that it must report. The two need not share a name,
    // as the second pair shows.
    const std::pair<const char*, const char*> launchers[] = {
        {"Crossbow", "Crossbow"},
        {"FlamingBallLauncher", "TennisBallLauncher"},
    };
    AddFloor();
    Character& c = AddPlayer({-30, 0});
    std::vector<int> scorers;
    // Listens for the award as a network message and keeps the player number that it names. The
    // point is expected to go to the placer, player 2, and not to the character that dies.
    NetHost::Handlers().Set(MsgPointAwarded::kId, c, [&](const NetMessage&, NetReader& reader) {
        scorers.push_back(reader.Read<MsgPointAwarded>().playerNumber);
    });
    placer = 2;
    for (const auto& [item, cause] : launchers) {
        auto& launcher = PutItem<ProjectileLauncher>(item, {0, 0.5f});
        EXPECT_EQ(launcher.killType, cause);
        Run();
        c.Enable();
        // Stands in the way of the shot, wherever it flies.
        bool died = false;
        // The character is moved in each step to 0.6 below the first shot in flight, so that its
        // body is in the way whatever path the shot takes. Eight seconds is the limit for the
        // death to happen.
        for (int step = 0; step < 400 && !died; ++step) {
            RunSteps(1);
            died = c.dying;
            const auto flying = Flying();
            if (!died && !flying.empty())
                c.PositionCharacter(WithZ(At(flying.front()->SceneObject()) - Vec2(0, 0.6f)), false);
        }
        ASSERT_TRUE(died) << item;
        EXPECT_EQ(c.lastDeath, cause) << item;
        // The award does not come in the same step as the death, so more than a second passes
        // before the list is read.
        RunSteps(60);
        ASSERT_FALSE(scorers.empty()) << item;
        EXPECT_EQ(scorers.back(), 2) << item;
        // Emptied so that the next launcher has to earn its own award and cannot pass on this one.
        scorers.clear();
        launcher.DestroySelf(true, false, false);
        ToPlacing();
        c.PositionCharacter({-30, 0, 0}, false);
    }
}

TEST_F(Launchers, AMirroredLauncherShootsTheOtherWayFromItsMirroredMuzzle) {
    for (const bool mirrored : {false, true}) {
        auto& bow = PutItem<ProjectileLauncher>("Crossbow", {0, 20}, mirrored);
        Run();
        SecondsToNextShot(*this, bow);
        const auto flying = Flying();
        ASSERT_EQ(flying.size(), 1u);
        const GameObject& arrow = flying.front()->SceneObject();
        // One sign stands for the whole mirroring. The launcher sits at x 0, so the shot must
        // start at plus or minus the muzzle's offset, fly that way at nine tenths of its speed or
        // more, and have its sprite turned the same way.
        const float way = mirrored ? -1 : 1;
        EXPECT_NEAR(At(arrow).x, way * bow.launchPoint.x, 0.3f) << mirrored;
        EXPECT_GT(flying.front()->Body()->Velocity().x * way, flying.front()->speed * 0.9f) << mirrored;
        EXPECT_EQ(Sign(arrow.LocalScale().x), way);

        ToPlacing();
        EXPECT_TRUE(Flying().empty()) << "a new phase takes every shot back";
        bow.DestroySelf(true, false, false);
    }
}

TEST_F(Launchers, UnderTheExplodingRuleAShotThatHitsAWallThrowsWhoStandsBy) {
    Rules().projectileExplosionMode = 3;
    AddFloor();
    AddBlock({{5, 0}, {6, 4}});
    auto& bow = PutItem<ProjectileLauncher>("Crossbow", {0, 0.5f});
    Run();
    Character& c = AddPlayer({4.1f, 0});
    float rise = 0;
    for (int step = 0; step < 200 && Audio::TimesPosted("SFX_Projectile_Explode_Big") == 0; ++step) {
        RunSteps(1);
        // The character is put back in each step, because it would otherwise fall while the shot
        // is on its way. That ends with the explosion, so the speed measured afterwards is not
        // disturbed by being moved.
        c.PositionCharacter({4.1f, 1.3f, 0}, false);
    }
    for (int step = 0; step < 10; ++step) {
        RunSteps(1);
        // The highest upward speed of ten steps is kept, since the throw may come a little after
        // the sound and then fades under gravity.
        rise = std::max(rise, c.GetComponent<Rigidbody>()->Velocity().y);
    }
    EXPECT_EQ(Audio::TimesPosted("SFX_Projectile_Explode_Big"), 1);
    EXPECT_GT(rise, 3);
    EXPECT_EQ(bow.ShotsSinceReset(), 1);
}

TEST_F(Launchers, AShotEndsWhenItsLauncherSaysItKilledElsewhere) {
    auto& bow = PutItem<ProjectileLauncher>("Crossbow", {0, 20});
    Run();
    SecondsToNextShot(*this, bow);
    SecondsToNextShot(*this, bow);
    ASSERT_EQ(Flying().size(), 2u);
    const Ref<Projectile> first = Flying().front()->projectileNumber == 1 ? Flying().front() : Flying().back();
    // The news names both the launcher and the number of the shot. The second shot comes from the
    // same bow, so it shows that the number is heeded as well.
    NetworkMessageReceivedEvent news({MsgProjectileDestroyed::kId}, MsgProjectileDestroyed{bow.id, 1});
    GameEventManager::SendEvent(news);
    RunSteps(2);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying().front()->projectileNumber, 2);
    EXPECT_FALSE(first->SceneObject().ActiveInHierarchy());
}

TEST_F(Launchers, APaperPlaneCarriesItsRiderAndHurtsNobody) {
    auto& folder = PutItem<ProjectileLauncher>("PaperPlaneLauncher", {0, 5});
    StartRun();
    Go();
    SecondsToNextShot(*this, folder);
    ASSERT_EQ(Flying().size(), 1u);
    const Ref<Projectile> plane = Flying().front();
    RunSteps(1);
    Character& rider = AddPlayer(At(plane->SceneObject()) + Vec2(0, 0.2f));
    // The rider's place relative to the plane is the measure. It must hold within 0.1 for 60
    // steps, more than a second of flight, so the plane has to carry the rider and not merely pass
    // below.
    const Vec2 place = FeetOf(rider) - At(plane->SceneObject());
    for (int step = 0; step < 60; ++step) {
        RunSteps(1);
        ASSERT_TRUE(plane->SceneObject().ActiveInHierarchy()) << step;
        ASSERT_LT(Distance(FeetOf(rider) - At(plane->SceneObject()), place), 0.1f) << step;
    }
    EXPECT_FALSE(rider.dying);
    EXPECT_GT(FeetOf(rider).x, 2);
}

TEST_F(Launchers, WhatFliesIntoAPaperPlanesSideBringsItDownButNotAPlaneOfItsOwnFolder) {
    auto& folder = PutItem<ProjectileLauncher>("PaperPlaneLauncher", {0, 5});
    auto& shooter = PutItem<HockeyShooter>("HockeyShooter", {0, 30});
    Run();
    SecondsToNextShot(*this, folder);
    SecondsToNextShot(*this, folder);
    const auto planes = Flying();
    ASSERT_EQ(planes.size(), 2u);
    const Ref<Projectile> first = planes[0]->projectileNumber == 1 ? planes[0] : planes[1];
    const Ref<Projectile> second = first == planes[0] ? planes[1] : planes[0];
    // Behind the nose, against the side that riders stand on.
    const Vec2 side = Vec2(-0.2f, 0.1f);

    second->SceneObject().SetPosition(At(first->SceneObject()) + side);
    RunSteps(3);
    EXPECT_TRUE(first->SceneObject().ActiveInHierarchy()) << "planes of one folder pass through each other";
    // Moves the second plane 6 units up and out of the way, so that it cannot be struck along with
    // the first when the mark is put there.
    second->SceneObject().SetPosition(At(first->SceneObject()) + Vec2(0, 6));

    // The mark that a puck leaves where it strikes, which neither hurts nor stops a shot.
    ASSERT_TRUE(shooter.impactProjectileTrigger);
    // The mark is set by hand at the same spot where the other plane was let through, so the
    // difference in outcome comes from what touches the plane and not from where.
    shooter.impactProjectileTrigger->SetActive(true);
    shooter.impactProjectileTrigger->SetPosition(At(first->SceneObject()) + side);
    RunSteps(2);
    EXPECT_FALSE(first->SceneObject().ActiveInHierarchy()) << "the puck brought it down";
    EXPECT_TRUE(second->SceneObject().ActiveInHierarchy());
}

TEST_F(Launchers, TheCannonHoldsACharacterThenShootsItAtItsTarget) {
    AddFloor();
    auto& cannon = PutItem<AnimalCannon>("AnimalCannon", {0, 1});
    StartRun();
    Character& c = AddPlayer({-3, 0});
    Go();
    // The character starts beside the cannon and is put into its mouth only after the run is under
    // way.
    c.PositionCharacter({0, 0.5f, 0}, false);
    RunSteps(2);
    ASSERT_TRUE(cannon.Holds(c));
    EXPECT_TRUE(c.frozen);
    EXPECT_TRUE(c.inCannon);

    int held = 0;
    // The limit of 100 steps, two seconds, ends the loop even if the character is never let go;
    // the time check below would then tell.
    while (c.frozen && held < 100) {
        RunSteps(1);
        ++held;
    }
    // Up to two steps in the cannon went by before the count began, or 0.04 seconds, and the
    // tolerance of 0.05 covers them.
    EXPECT_NEAR(held * Time::kStep, cannon.timeToLaunch, 0.05f);
    RunSteps(1);
    const Vec2 velocity = c.GetComponent<Rigidbody>()->Velocity();
    EXPECT_GT(velocity.x, 5);
    EXPECT_GT(velocity.y, 5);
    EXPECT_GT(FeetOf(c).x, 0.8f) << "it leaves from the target";

    // Back into the mouth at once: it is not swallowed again before the re-entry time.
    c.PositionCharacter({0, 0.5f, 0}, false);
    RunSteps(2);
    EXPECT_FALSE(c.frozen);
    // Thirty more steps, 0.6 seconds, are enough for the re-entry time to run out, so the same
    // move into the mouth now succeeds.
    RunSteps(30);
    c.PositionCharacter({0, 0.5f, 0}, false);
    RunSteps(2);
    EXPECT_TRUE(c.frozen);

    // Preparing a respawn must free the character at once. No step runs before the checks, so the
    // cannon cannot leave the release to its next update.
    c.afterlife.PrepareRespawn();
    EXPECT_FALSE(cannon.Holds(c));
    EXPECT_FALSE(c.frozen);
}

}  // namespace
}  // namespace tarnwick
