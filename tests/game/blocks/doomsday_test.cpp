/*
 * Drives the level's doomsday controller with phase, pause and reset events and with single
 * physics steps, then checks which meteors and lava come of it. The fixture finds the controller
 * once, and each test sets its rules before it sends the event that starts them. A run can be
 * turned into plain records, so that two runs compare value by value after their meteors are gone.
 * Fifty physics steps make one second, so the step counts below are times.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/blocks/doomsday_event_controller.h"
#include "game/blocks/doomsday_lava.h"
#include "game/blocks/doomsday_meteor.h"
#include "game/blocks/level.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/frame/modifiers.h"
#include "game/match/game_control.h"
#include "game/rules/room_rules.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

// Holds copies of a meteor's values rather than a reference, so a record outlives its meteor. The
// step counts from 0 at the start of the watched run, and the defaulted comparison takes the
// floats exactly, with no tolerance.
struct Meteor {
    int step;
    float angle, x, speed, scale;
    DoomsdayMeteor::MeteorSizes size;

    bool operator==(const Meteor&) const = default;
};

class Doomsday : public CharacterTest {
public:
    Doomsday() {
        EnterPlayground();
        doomsday = GameObject::FindFirstOfType<DoomsdayEventController>();
    }

    /// The meteors that a run of `steps` physics steps brings, from the start of the play phase.
    std::vector<Meteor> Watch(int steps) {
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        std::vector<Meteor> seen;
        std::vector<Ref<DoomsdayMeteor>> known;
        for (int step = 0; step < steps; ++step) {
            RunSteps(1);
            for (const auto& meteor : doomsday->meteors) {
                // A meteor stays in the controller's list for many steps, so the ones already seen
                // are remembered and each is recorded once, in the step that it first shows. Empty
                // references are passed over because there is no object behind them to read.
                if (!meteor || std::ranges::find(known, meteor) != known.end()) continue;
                known.push_back(meteor);
                const GameObject& object = meteor->SceneObject();
                seen.push_back(
                    {step, object.Rotation(), object.Position().x, meteor->speed, object.LocalScale().x, meteor->size});
            }
        }
        // Ending the phase clears the controller's meteors, so the next watched run starts from an
        // empty list.
        GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
        return seen;
    }

    Ref<DoomsdayEventController> doomsday;
};

TEST_F(Doomsday, MeteorsComeFasterAsARunGoesOnAndEveryMachineSeesTheSameOnes) {
    ASSERT_TRUE(doomsday);
    Rules().doomsdayMeteorsMode = 1;  // at once
    Random::Seed(5);
    const float shared = Random::Value();
    // Seeding again rewinds the shared stream to where it stood before the first draw. If the run
    // took even one number from it, the next draw would no longer equal the value kept here.
    Random::Seed(5);

    const auto first = Watch(1500);
    EXPECT_EQ(Random::Value(), shared);  // the meteors draw from their own stream
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(first[0].step, 0);
    for (std::size_t i = 1; i < first.size(); ++i) {
        const int wait = first[i].step - first[i - 1].step;
        // Together the two bounds allow a wait of 20 to 151 steps, which is 0.4 to about 3
        // seconds.
        EXPECT_GE(wait, 50 - 30) << i;  // the ramp has begun
        EXPECT_LE(wait, 151) << i;
    }
    for (const Meteor& meteor : first) {
        EXPECT_GE(meteor.angle, 115);
        EXPECT_LE(meteor.angle, 155);
        // The bigger, the slower: one draw decides speed, size and scale.
        const float r = (meteor.scale - 1) / 9;
        // A scale of 1 gives r = 0, speed 17 and size 1; a scale of 5.5 gives r = 0.5, speed 13.5
        // and size 3, since 0.1 + 2.45 rounds up; a scale of 10 gives r = 1, speed 10 and size 5.
        EXPECT_NEAR(meteor.speed, 17 - 7 * r, 1e-3f);
        EXPECT_EQ(static_cast<int>(meteor.size), CeilToInt(0.1f + 4.9f * r));
    }

    // The same round must bring the same meteors down to the last bit, and the next round other
    // ones: the sequence hangs on the round number and not on how often it has been played.
    EXPECT_EQ(Watch(1500), first);
    GameControl::Current()->roundNumber += 1;
    EXPECT_NE(Watch(1500), first);
    EXPECT_TRUE(doomsday->meteors.empty());
}

TEST_F(Doomsday, OnceTheRampIsDoneMeteorsComeWithinASecond) {
    Rules().doomsdayMeteorsMode = 1;
    Rules().doomsdayMeteorsFullRampUpSeconds = 10;
    const auto seen = Watch(1200);
    int late = 0;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // A ramp of 10 seconds is 500 steps, so a wait counts from the first meteor at or after
        // step 500.
        if (seen[i - 1].step < 500) continue;
        ++late;
        EXPECT_LE(seen[i].step - seen[i - 1].step, 50) << i;
    }
    // Waits of at most 50 steps over the last 700 leave room for more than ten. Without this check
    // the loop would also pass if no late meteor came.
    EXPECT_GT(late, 10);
}

TEST_F(Doomsday, APauseHoldsEverythingStill) {
    Rules().doomsdayMeteorsMode = Rules().doomsdayLavaMode = 1;
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    RunSteps(60);
    ASSERT_TRUE(doomsday->lavaInstance);
    ASSERT_FALSE(doomsday->meteors.empty());
    GameEventManager::SendEvent(PauseEvent(true, 1));
    // The values are taken after the pause event and compared exactly after 30 steps, so even the
    // smallest movement during the pause shows.
    const int counted = doomsday->meteorFrameCounter;
    const Vec3 meteor = doomsday->meteors[0]->SceneObject().Position();
    const Vec3 lava = doomsday->lavaInstance->SceneObject().Position();
    RunSteps(30);
    EXPECT_EQ(doomsday->meteorFrameCounter, counted);
    EXPECT_EQ(doomsday->meteors[0]->SceneObject().Position(), meteor);
    EXPECT_EQ(doomsday->lavaInstance->SceneObject().Position(), lava);
    GameEventManager::SendEvent(PauseEvent(false, 1));
    RunSteps(2);
    EXPECT_GT(doomsday->lavaInstance->SceneObject().Position().y, lava.y);
}

/// Counts the holds and releases of respawns.
struct RespawnWatch : Component, IGameEventListener {
    std::vector<bool> holds;
    // This is the one kind of event that it listens for, which is why the handler can read each
    // event as a hold without asking its type.
    void Awake() override { GameEventManager::ChangeListener<HoldRespawnEvent>(*this, true); }
    void HandleEvent(GameEvent& e) override { holds.push_back(e.As<HoldRespawnEvent>()->hold); }
};

TEST_F(Doomsday, LavaRisesOverTheLevelKillsNobodysWayAndReleasesTheStartWhenItGoes) {
    Rules().doomsdayLavaMode = 1;
    Rules().doomsdayLavaRiseSpeed = 30;  // it covers the start at once
    auto& watch = GameObject::Create("Watch").AddComponent<RespawnWatch>();
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    RunSteps(3);
    ASSERT_TRUE(doomsday->lavaInstance);
    DoomsdayLava& lava = *doomsday->lavaInstance;
    const Rect area = GameControl::Current()->levelLayout->GetCameraBounds();
    EXPECT_LT(lava.SceneObject().Position().y, area.min.y);
    EXPECT_GT(lava.hazardCollider->Size().x, area.Width());

    // The lava has to stand over the start before the round ends, or there would be no hold to
    // release.
    ASSERT_TRUE(RunUntil([&] { return lava.OverStartZone(); }, 5));
    GameEventManager::SendEvent(RoundCompleteEvent(false));
    GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
    // The exact list asks for one hold followed by one release. A second hold, or a run that ends
    // without a release, would both fail.
    EXPECT_EQ(watch.holds, (std::vector<bool>{true, false}));
    EXPECT_FALSE(doomsday->lavaInstance);
}

TEST_F(Doomsday, EachTurnAtOneKeyboardStartsAfreshWithoutTheLastTurnsLavaAndMeteors) {
    Rules().doomsdayLavaMode = 1;
    Rules().doomsdayMeteorsMode = 1;
    GameState::Instance().usingHotSeat = true;
    for (const GameMode mode : {GameMode::CREATIVE, GameMode::PARTY}) {
        RoomRules::Instance().gameMode = mode;
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        RunSteps(3);
        EXPECT_FALSE(doomsday->lavaOn);  // the turn's reset starts it

        GameEventManager::SendEvent(LevelResetEvent());
        ASSERT_TRUE(RunUntil([&] { return doomsday->lavaInstance && !doomsday->meteors.empty(); }, 10));
        // These are copies of the references, not of the objects. Each turns false once its object
        // is destroyed, so the first turn's pieces can still be asked about when the controller
        // already holds new ones.
        const Ref<DoomsdayLava> firstLava = doomsday->lavaInstance;
        const std::vector<Ref<DoomsdayMeteor>> firstMeteors = doomsday->meteors;

        GameEventManager::SendEvent(LevelResetEvent());
        RunSteps(1);
        EXPECT_FALSE(firstLava);
        EXPECT_TRUE(std::ranges::none_of(firstMeteors, [](const auto& meteor) { return bool(meteor); }));
        ASSERT_TRUE(RunUntil([&] { return bool(doomsday->lavaInstance); }, 10));
        RunSteps(2);
        // The second reset must replace the lava and not add to it, so the whole scene is searched
        // and not just the controller's own reference.
        EXPECT_EQ(GameObject::FindAllOfType<DoomsdayLava>().size(), 1u);
        GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
    }
}

}  // namespace
}  // namespace tarnwick
