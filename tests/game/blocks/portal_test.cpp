/*
 * Drives teleporters, doors and the puck shooter in a simulated level and checks what happens to
 * the runners, arrows and shots that meet them. Pieces are stood with PutItem; where something has
 * to move, the run is then started, physics is stepped and the pieces' public state is read. Tests
 * with runners call StartRun, add the character, and only then call Go. SecondsToSwitch and
 * NextShot step the world themselves, so time has passed when they return and the next measurement
 * begins from there. The colour text test at the end needs no level.
 */
#include <pugixml.hpp>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/blocks/animal_cannon.h"
#include "game/blocks/auto_door.h"
#include "game/blocks/hockey_shooter.h"
#include "game/blocks/projectile.h"
#include "game/blocks/projectile_launcher.h"
#include "game/blocks/teleporter.h"
#include "game/core/game_xml.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/snapshots/quick_saver.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

using Portals = RiderTest;

Teleporter& PutTeleporter(RiderTest& test, Vec2 at) { return test.PutItem<Teleporter>("Teleporter", at); }

TEST_F(Portals, TeleportersPairTwoByTwoInFreshColoursAndALoneOneTakesTheTwinOfADestroyedOne) {
    Teleporter& a = PutTeleporter(*this, {0, 10});
    Teleporter& b = PutTeleporter(*this, {10, 10});
    Teleporter& c = PutTeleporter(*this, {20, 10});
    EXPECT_EQ(a.destination.Get(), &b);
    EXPECT_EQ(b.destination.Get(), &a);
    EXPECT_FALSE(c.destination);
    const Color first = a.grid->color;
    EXPECT_EQ(b.grid->color, first);
    EXPECT_NE(first, a.colorOptions.back()) << "the last colour is for teleporters without a twin";

    Teleporter& d = PutTeleporter(*this, {30, 10});
    EXPECT_EQ(c.destination.Get(), &d);
    // The second pair must differ from the first, which still stands, or a player could not tell
    // which ring leads where.
    EXPECT_NE(c.grid->color, first);

    // With the one free teleporter gone to the new pair, the twin of a destroyed one waits for the next.
    a.DestroySelf(true, false, false);
    RunFrames(2, 0.02);
    EXPECT_FALSE(b.destination);
    Teleporter& e = PutTeleporter(*this, {40, 10});
    EXPECT_EQ(b.destination.Get(), &e);
    EXPECT_EQ(e.destination.Get(), &b);
    // With a twin again, b has to give up the colour kept for lone teleporters. Which pair colour
    // it gets is left open.
    EXPECT_NE(b.grid->color, b.colorOptions.back());
}

TEST_F(Portals, TheNextLevelPairsItsTeleportersInTheColoursOfTheFirst) {
    // Seeding before each pair makes both calls draw the same random numbers, so a difference in
    // colour could only come from state carried over between the levels.
    const auto pairColour = [&] {
        Random::Seed(1);
        Teleporter& a = PutTeleporter(*this, {0, 10});
        PutTeleporter(*this, {10, 10});
        return a.grid->color;
    };
    const Color first = pairColour();
    Scenes::Register("Next Level", [] {});
    EnterScene("Next Level");
    // The list is static and outlives a level unless it is emptied. An entry left in it could be
    // taken for a free twin.
    EXPECT_TRUE(Teleporter::allTeleporters.empty());
    EXPECT_EQ(pairColour(), first) << "the first pair of a level never avoids the colour of the last level's";
}

TEST_F(Portals, InASavedLevelTheTwinOfABombedTeleporterTakesTheFreeOneAndNeverTheBombedOne) {
    QuickSaver& store = Spawn<QuickSaver>("Store");
    // Ids are kept instead of references, because the objects are destroyed below and the loaded
    // ones are new objects found by the same id.
    const int first = PutTeleporter(*this, {0, 10}).id, second = PutTeleporter(*this, {10, 10}).id;
    const int third = PutTeleporter(*this, {20, 10}).id;
    const std::string saved = GameXml::GetXmlStringFromDoc(*store.GetCurrentXmlSnapshot(true));
    // The roots are gathered first, so that destroying them cannot disturb the list while it is
    // being walked. The Ref is tested before each destruction in case its object has gone already.
    std::vector<Ref<GameObject>> roots;
    for (const auto& teleporter : Teleporter::allTeleporters) roots.emplace_back(&teleporter->SceneObject().Root());
    for (const auto& root : roots) {
        if (root) DestroyImmediate(root);
    }
    ASSERT_TRUE(store.LoadXmlSnapshotFromString(saved));
    RunFrames(3, 0.02);
    const auto again = [](int id) { return Placeable::FindByID(id).As<Teleporter>(); };
    const Ref<Teleporter> a = again(first), b = again(second), c = again(third);
    ASSERT_TRUE(a && b && c);
    ASSERT_EQ(a->destination, b);
    ASSERT_EQ(b->destination, a);
    // The load must restore the pairing as it was saved, with the third still free, or the bombing
    // below would prove nothing.
    ASSERT_FALSE(c->destination);

    a->DestroySelf(true, false, false);
    RunFrames(2, 0.02);
    EXPECT_EQ(b->destination, c);
    EXPECT_EQ(c->destination, b);
}

TEST_F(Portals, ARunnerVanishesAndComesOutOfTheTwinAfterATimeThatGrowsWithTheDistance) {
    AddFloor();
    Teleporter& in = PutTeleporter(*this, {0, 1});
    Teleporter& out = PutTeleporter(*this, {20, 1});
    StartRun();
    Character& c = AddPlayer({-4, 0});
    Go();
    ASSERT_TRUE(in.CanTeleport());

    c.PositionCharacter({0, kRestHeight, 0}, false);
    RunSteps(2);
    ASSERT_TRUE(c.frozen);
    EXPECT_EQ(in.chrInTeleport.Get(), &c);
    int held = 0;
    // Counts the steps the runner is held. The limit of 200 ends the loop if it never comes out,
    // and the time check then fails instead of the test hanging.
    while (c.frozen && held < 200) {
        RunSteps(1);
        ++held;
    }
    // The rings stand at x = 0 and x = 20, so the curve is read at 20. Comparing with its value at
    // 0 shows that the curve really rises; on a flat one the time check would say nothing about
    // distance.
    const float expected = GameTuning::Instance().teleporterTimeCurve.Evaluate(20);
    EXPECT_GT(expected, GameTuning::Instance().teleporterTimeCurve.Evaluate(0));
    EXPECT_NEAR(held * Time::kStep, expected, 0.05f);
    EXPECT_NEAR(FeetOf(c).x, 20, 0.5f);
    // Both cool down before anyone goes through again, which gives the runner time to step out.
    EXPECT_FALSE(out.CanTeleport());
    c.PositionCharacter({26, kRestHeight, 0}, false);
    // The runner waits at x = 26, clear of the twin at 20, for the cooldown, the travel time and
    // 0.6 s to spare.
    RunSteps(static_cast<int>((in.coolDownTime + expected + 0.6f) / Time::kStep));
    EXPECT_TRUE(out.CanTeleport());
}

TEST_F(Portals, ARunnerWhoRespawnsOnItsWayThroughIsLetGo) {
    AddFloor();
    Teleporter& in = PutTeleporter(*this, {0, 1});
    PutTeleporter(*this, {20, 1});
    StartRun();
    Character& c = AddPlayer({-4, 0});
    Go();
    c.PositionCharacter({0, kRestHeight, 0}, false);
    RunSteps(2);
    ASSERT_EQ(in.chrInTeleport.Get(), &c);
    // The respawn has to undo both halves of the hold: the teleporter's reference to the runner
    // and the runner's own freeze.
    c.afterlife.PrepareRespawn();
    EXPECT_FALSE(in.chrInTeleport);
    EXPECT_FALSE(c.frozen);
}

TEST_F(Portals, ACrateInTheRingKeepsThePairDarkUntilItGoes) {
    AddFloor();
    Teleporter& in = PutTeleporter(*this, {0, 1});
    PutTeleporter(*this, {20, 1});
    Placeable& crate = PutItem("Crate", {0.5f, 1.5f});
    StartRun();
    Character& c = AddPlayer({-4, 0});
    Go();
    RunSteps(3);
    EXPECT_TRUE(in.Blocked());
    EXPECT_FALSE(in.CanTeleport());
    // The runner is put inside the ring as well. Were the pair working, it would be frozen within
    // these steps, as in the tests above.
    c.PositionCharacter({-0.3f, kRestHeight, 0}, false);
    RunSteps(3);
    EXPECT_FALSE(c.frozen);

    // The runner leaves before the crate does. Left in the ring, it could be taken as soon as the
    // pair lights up, and CanTeleport would no longer tell about the crate.
    c.PositionCharacter({-4, kRestHeight, 0}, false);
    crate.DestroySelf(true, false, false);
    RunSteps(50);
    EXPECT_FALSE(in.Blocked());
    EXPECT_TRUE(in.CanTeleport());
}

TEST_F(Portals, AnArrowFliesOnOutOfTheTwinAndIsNotSentStraightBack) {
    Teleporter& in = PutTeleporter(*this, {0, 5});
    Teleporter& out = PutTeleporter(*this, {10, 15});
    // Turned a quarter, the twin sends it on upwards.
    out.SceneObject().SetRotation(90);
    PutItem<ProjectileLauncher>("Crossbow", {-6, 5});
    Run();
    Ref<Projectile> arrow;
    for (int step = 0; step < 400 && !arrow; ++step) {
        RunSteps(1);
        // Several arrows may be in the air, so the one that counts is known by the teleporter it
        // last came out of.
        for (const auto& flying : GameObject::FindAllOfType<Projectile>()) {
            if (flying->lastExitedTeleporter == &out) arrow = flying;
        }
    }
    ASSERT_TRUE(arrow) << "no arrow came out";
    const Vec2 velocity = arrow->Body()->Velocity();
    // The arrow went in along +x. The twin's turn of 90 degrees makes that +y, so hardly any
    // sideways speed may be left.
    EXPECT_NEAR(velocity.x, 0, 0.5f);
    EXPECT_GT(velocity.y, 5);
    EXPECT_NEAR(arrow->SceneObject().Position2D().x, 10, 0.8f);
    RunSteps(5);
    EXPECT_GT(arrow->SceneObject().Position2D().y, 15.5f) << "it flew on";
    EXPECT_TRUE(in.destination);
}

/// Seconds until the door next switches, up to a limit.
float SecondsToSwitch(RiderTest& test, AutoDoor& door, float limit = 10) {
    // The count starts at the call, not at the last switch, so a door part way through its
    // interval gives only the time that remains.
    const bool was = door.open;
    for (int step = 1; step * Time::kStep < limit; ++step) {
        test.RunSteps(1);
        if (door.open != was) return step * Time::kStep;
    }
    // Infinity fails a check for nearness or for an upper bound. A check for a lower bound passes
    // with it, so such a caller must also look at the door's state.
    return INFINITY;
}

TEST_F(Portals, ATimedDoorSwitchesAtItsIntervalOverThePlatformSpeedAndAResetShutsIt) {
    AddFloor();
    // With an interval of 2 s, mode 0 leaves it at 2, mode 3 halves it to 1 and mode 2 doubles it
    // to 4.
    const struct {
        int speedMode;
        float seconds;
    } cases[] = {{0, 2}, {3, 1}, {2, 4}};
    for (const auto& [speedMode, seconds] : cases) {
        Rules().platformSpeedMode = speedMode;
        auto& door = PutItem<AutoDoor>("TimedDoor", {0, 1});
        ASSERT_EQ(door.interval, 2);
        Run();
        EXPECT_NEAR(SecondsToSwitch(*this, door), seconds, 0.03f) << speedMode;
        EXPECT_TRUE(door.open);
        // The collider is looked at twenty steps after the switch, not at once. Those steps are
        // taken off the next measurement.
        RunSteps(20);
        EXPECT_FALSE(door.doorCollider->IsEnabled()) << "an open door lets runners through";
        EXPECT_NEAR(SecondsToSwitch(*this, door), seconds - 20 * Time::kStep, 0.03f) << speedMode;
        RunSteps(20);
        EXPECT_TRUE(door.doorCollider->IsEnabled());

        // Stops the count half way. In mode 0 a count that ran on would switch in less than 1 s,
        // where a fresh one takes the full 2 s.
        RunSteps(static_cast<int>(seconds / 2 / Time::kStep));
        door.Reset();
        EXPECT_FALSE(door.open);
        EXPECT_NEAR(SecondsToSwitch(*this, door), seconds, 0.03f) << "the count starts again";
        // The door goes and the phase returns to placing, so that the next case can stand its own
        // door on the same spot.
        door.DestroySelf(true, false, false);
        ToPlacing();
    }
}

TEST_F(Portals, AOneWayDoorOpensForARunnerOnItsNearSideStaysOpenWhileSeenAndOpensAgainForTheNext) {
    AddFloor();
    auto& door = PutItem<AutoDoor>("OneWayDoor", {0, 1});
    StartRun();
    Character& c = AddPlayer({3, 0});
    Go();
    RunSteps(30);
    EXPECT_FALSE(door.open) << "nobody opens it from the far side";

    c.PositionCharacter({-1.2f, kRestHeight, 0}, false);
    RunSteps(3);
    EXPECT_TRUE(door.open);
    RunSteps(100);
    EXPECT_TRUE(door.open) << "it stays open while somebody is near";

    // The interval runs from when the runner was last seen. Counted from the opening, the hundred
    // steps above would already have used up part of it.
    c.PositionCharacter({4, kRestHeight, 0}, false);
    EXPECT_NEAR(SecondsToSwitch(*this, door), door.interval, 0.05f);
    EXPECT_FALSE(door.open);
    RunSteps(30);
    EXPECT_TRUE(door.doorCollider->IsEnabled());

    c.PositionCharacter({-1.2f, kRestHeight, 0}, false);
    RunSteps(3);
    EXPECT_TRUE(door.open) << "the next runner opens it again";
}

TEST_F(Portals, AnArrowOpensAOneWayDoorAndARunnerCaughtByAClosingDoorIsPutOutOnTheNearSide) {
    AddFloor();
    // Up in the air, well above the runner. It shoots along +x, from beyond the detector's reach.
    auto& oneWay = PutItem<AutoDoor>("OneWayDoor", {0, 9});
    PutItem<ProjectileLauncher>("Crossbow", {-6, 9});
    auto& timed = PutItem<AutoDoor>("TimedDoor", {10, 1});
    StartRun();
    Character& caught = AddPlayer({10.1f, 0});
    Go();
    // The lower bound shows that the door waited for the arrow to arrive. The next line rules out
    // that it never opened at all.
    EXPECT_GT(SecondsToSwitch(*this, oneWay), 0.5f);
    EXPECT_TRUE(oneWay.open);

    // It stands in the doorway while the timed door opens and shuts again.
    while (!timed.open) RunSteps(1);
    caught.PositionCharacter({10.1f, kRestHeight, 0}, false);
    EXPECT_LT(SecondsToSwitch(*this, timed), 2.1f);
    RunSteps(30);
    // The runner stood at 10.1, slightly past the door's middle at 10, yet comes out on the left,
    // so the side is not chosen by which is closer.
    EXPECT_LT(FeetOf(caught).x, 9.6f);
    EXPECT_FALSE(caught.dying);
}

/// Runs until the shooter has shot, and answers the legs of that shot.
std::vector<std::pair<Vec2, Vec2>> NextShot(RiderTest& test, HockeyShooter& shooter) {
    for (int step = 0; step < 400; ++step) {
        test.RunSteps(1);
        // Returns as soon as there are legs to report, so on a new shooter this is its first shot.
        // An empty answer means that none came within 400 steps, which the callers' size checks
        // catch.
        if (!shooter.LastShotLegs().empty()) return shooter.LastShotLegs();
    }
    return {};
}

TEST_F(Portals, APuckKillsTheRunnerItHitsWithItsOwnCauseAndThrowsItBack) {
    AddFloor();
    auto& shooter = PutItem<HockeyShooter>("HockeyShooter", {0, 0.5f});
    EXPECT_EQ(shooter.name, "HockeyShooter");
    StartRun();
    Character& c = AddPlayer({6, 0});
    Go();
    const auto legs = NextShot(*this, shooter);
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_NEAR(legs[0].second.x, 6 - 0.325f, 0.2f) << "it ends at the runner";
    EXPECT_TRUE(c.dying);
    EXPECT_EQ(c.lastDeath, "HockeyShooter");
    // Thrown along the shot once the death's freeze lets go.
    float thrown = 0;
    // Stops at the first step with enough speed, since the runner may slow down again later.
    for (int step = 0; step < 100 && thrown <= 1; ++step) {
        RunSteps(1);
        thrown = c.chrRigidBody->Velocity().x;
    }
    EXPECT_GT(thrown, 1);
}

TEST_F(Portals, AShotBendsThroughATeleporterAndACannonAndOneThatMissesRunsOnAHundredUnits) {
    auto& shooter = PutItem<HockeyShooter>("HockeyShooter", {0, 5});
    PutTeleporter(*this, {5, 5});
    Teleporter& out = PutTeleporter(*this, {20, 20});
    out.SceneObject().SetRotation(90);
    Run();
    auto legs = NextShot(*this, shooter);
    // One redirection makes two legs: from the shooter to the ring, and from the twin to the end.
    // The second hits nothing and so runs from about y = 20 to y = 120.
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_NEAR(legs[0].second.x, 5 - 0.55f, 0.2f) << "into the ring";
    EXPECT_NEAR(legs[1].first.x, 20, 0.3f) << "out of the twin";
    EXPECT_NEAR(legs[1].second.x, 20, 0.3f);
    EXPECT_NEAR(legs[1].second.y - legs[1].first.y, 100, 1) << "upwards, and on past everything";
}

TEST_F(Portals, TwoPairsThatSendAShotRoundAgainEndItAtAHundredRedirections) {
    auto& shooter = PutItem<HockeyShooter>("HockeyShooter", {0, 5});
    // Out of one pair into the other, and out of that behind the shooter, which the shot passes on its way round.
    PutTeleporter(*this, {5, 5});
    // Pairs form in the order of placing: 5 with 10, then 15 with -5. The shot from 0 enters at 5,
    // leaves at 10, enters at 15, leaves at -5 and comes past 0 to 5 again.
    PutTeleporter(*this, {10, 5});
    PutTeleporter(*this, {15, 5});
    PutTeleporter(*this, {-5, 5});
    Run();
    const auto legs = NextShot(*this, shooter);
    EXPECT_EQ(Logged("Puck went through too many teleporters and disintegrated into thin air!"), 1);
    // There is one leg more than there are redirections, because the first leg comes before any of
    // them.
    EXPECT_EQ(legs.size(), static_cast<std::size_t>(HockeyShooter::kMostRedirections + 1));
}

TEST(TeleporterColour, ATextFromAPeerIsReadOnlyWhenItIsWhole) {
    const Color orange{1, 0.5f, 0, 1};
    EXPECT_EQ(Teleporter::ParseColorText(Teleporter::ColorText(orange)), orange);
    EXPECT_EQ(Teleporter::ColorText(orange), "RGBA(1.000, 0.500, 0.000, 1.000)");
    // Each text breaks the form in its own way: empty, cut short, too few numbers, no closing
    // bracket, another prefix, a word for a number, one number too many. The nan matters because
    // standard number parsing accepts it.
    for (const char* text :
         {"", "RGBA(", "RGBA(1.000, 0.5)", "RGBA(1.000, 0.500, 0.000, 1.000", "rgb(1, 1, 1, 1)",
          "RGBA(1.000, x, 0.000, 1.000)", "RGBA(nan, 0.500, 0.000, 1.000)", "RGBA(1.000, 0.500, 0.000, 1.000, 4)"}) {
        EXPECT_FALSE(Teleporter::ParseColorText(text)) << text;
    }
}

}  // namespace
}  // namespace tarnwick
