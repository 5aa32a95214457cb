/*
 * Sets traps against a character and steps their timers by hand, to check causes of death,
 * scoring, timing and resets. Run puts a trap down for player 3 and starts play, and HazardOf
 * tells where its harm is at the moment. The timer tests call Act themselves with one Time::kStep,
 * 0.02 seconds, at a time, while physics and animation advance through RunSteps, RunSeconds and
 * RunUntil. A value that depends on those is therefore read only after one of them has run.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/net/net_host.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/fire_hydrant.h"
#include "game/blocks/lighter.h"
#include "game/blocks/pressure_trigger_spikes.h"
#include "game/blocks/saw_spin_and_move.h"
#include "game/character/collision_tag.h"
#include "game/core/events/match_events.h"
#include "game/frame/modifiers.h"
#include "game/net/messages.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

class Traps : public CharacterTest {
public:
    /// Placed by player 3, and acting as in a run.
    Placeable& Run(std::string_view item, Vec2 at) {
        // The piece is placed first, then gets two steps to settle, then hears that play begins,
        // and only then is switched on. The reference returned is to an object that lives in the
        // scene.
        Placeable& piece = *Instantiate(Templates::Get(item), WithZ(at)).GetComponent<Placeable>();
        piece.Place(3, false, true);
        RunSteps(2);
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        RunSteps(1);
        if (const auto block = piece.GetComponent<ActiveBlock>()) block->SetActive(true);
        return piece;
    }

    static Vec2 HazardOf(const Placeable& piece) {
        // Inactive children are searched as well, so a hazard whose object is off between strikes
        // is still found. The first hazard wins, and a piece without one throws instead of giving
        // a made-up position.
        for (const auto& collider : piece.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
            if (HasAny(CollisionTag::Of(*collider), Tag::Hazard)) return collider->Bounds().Center();
        }
        throw std::runtime_error("no hazard");
    }
};

TEST_F(Traps, EachKillsWithItsOwnCauseAndScoresForItsPlacer) {
    const std::pair<const char*, const char*> traps[] = {
        {"SpinningSaw", "SpinningDeath"},
        {"LinearSaw", "LinearSaw"},
        {"SwingingAxe", "SwingingAxe"},
        {"WreckingBall", "WreckingBall"},
        {"PressureSpikes", "PressureTriggerSpikes"},
        {"Lighter", "Lighter"},
        {"FlippingBlock", "FlippingBlock"},
    };
    AddFloor(-100, -20);
    Character& c = AddPlayer({-30, 0});
    std::vector<int> scorers;
    // The handler keeps a reference to the local list, which it fills as awards arrive while the
    // steps run.
    NetHost::Handlers().Set(MsgPointAwarded::kId, c, [&](const NetMessage&, NetReader& reader) {
        scorers.push_back(reader.Read<MsgPointAwarded>().playerNumber);
    });

    float x = 0;
    for (const auto& [item, cause] : traps) {
        // Traps stay in the scene after their turn, so they stand 12 apart, from x = 12 for the
        // first to x = 84 for the seventh.
        Placeable& trap = Run(item, {x += 12, 5});
        c.Enable();
        // The victim stands in the way of the trap's harm until it comes, as long as the slowest takes.
        const bool died = RunUntil(
            [&] {
                if (c.dying) return true;
                // Done again at each poll, because a moving hazard would otherwise leave the
                // victim behind.
                c.PositionCharacter(WithZ(HazardOf(trap) - Vec2(0, 0.3f)), false);
                return false;
            },
            5);
        ASSERT_TRUE(died) << item;
        EXPECT_EQ(c.lastDeath, cause) << item;
        EXPECT_EQ(trap.killType, cause);
        // Dying comes before dead, and the award is looked for only after this wait.
        RunUntil([&] { return c.dead.Get(); }, 3);
        EXPECT_FALSE(scorers.empty()) << item;
        if (!scorers.empty()) EXPECT_EQ(scorers.back(), 3) << item;
        // Emptied so that a trap that scores nothing cannot pass on the point of the one before.
        scorers.clear();
    }
}

TEST_F(Traps, ALighterKeepsItsDialInStepWithTheRulesSpeed) {
    Rules().platformSpeedMode = 3;  // twice as fast
    ASSERT_EQ(Modifiers::Instance().PlatformMoveSpeed(), 2);
    auto& lighter = static_cast<Lighter&>(Run("Lighter", {0, 5}));
    lighter.interval = 1;
    lighter.Reset();
    for (const bool on : {true, false, true}) {
        // 24 steps of 0.02 seconds at double speed make 0.96 of the interval of 1, and 0.96 * 180
        // = 172.8 degrees. The lit half of the dial runs from 0 and the unlit half from 180; the
        // 25th step completes the half and flips the flame.
        for (int step = 0; step < 24; ++step) lighter.Act(Time::kStep);
        EXPECT_NEAR(lighter.dialHolder->LocalRotation(), on ? 180 + 172.8f : 172.8f, 0.01f);
        lighter.Act(Time::kStep);
        EXPECT_EQ(lighter.lighterOn, on);
        EXPECT_NEAR(lighter.dialHolder->LocalRotation(), on ? 0 : 180, 0.01f);
    }
    // Three flips, on, off and on, light it twice.
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Flamethrower_Shoot"), 2);

    // Only the animation lights the flame, and a reset puts it out at once.
    RunSeconds(0.3);
    EXPECT_TRUE(lighter.fireHazard->IsEnabled());
    lighter.Reset();
    lighter.Enable();
    // No step runs between the reset and this check, so the flame cannot rely on the animation to
    // go out.
    EXPECT_FALSE(lighter.fireHazard->IsEnabled());
}

TEST_F(Traps, AHydrantRisesFallsAndOpensNoColumnWhileDisabled) {
    auto& hydrant = static_cast<FireHydrant&>(Run("FireHydrant", {0, 5}));
    // Switched off as a block, so that the hand-made calls to Act below set its pace.
    hydrant.SetActive(false);
    hydrant.Reset();
    hydrant.interval = 0.1f;
    hydrant.riseTime = 0.5f;
    hydrant.fallTime = 0;
    const auto steps = [&](int count) {
        for (int step = 0; step < count; ++step) hydrant.Act(Time::kStep);
    };
    // The interval of 0.1 seconds is five steps, and the sixth leaves room for rounding. The rise
    // of 0.5 seconds then takes 25.
    steps(6);
    EXPECT_TRUE(hydrant.on);
    EXPECT_TRUE(hydrant.geyser->IsEnabled());
    steps(25);
    EXPECT_FLOAT_EQ(hydrant.height, hydrant.riseHeight);
    RunSteps(1);  // the cap travels in the physics step, as a body
    EXPECT_NEAR(hydrant.cap->LocalPosition().y, hydrant.riseHeight, 1e-4f);
    EXPECT_FLOAT_EQ(hydrant.geyser->Size().y, hydrant.riseHeight);
    // The box grows upward from its foot: at a height of 3 it is 3 tall with its middle at 1.5,
    // and so spans 0 to 3.
    EXPECT_FLOAT_EQ(hydrant.geyser->Offset().y, hydrant.riseHeight / 2);
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Fire_Hydrant"), 1);

    steps(1);  // the column has settled, and now waits
    steps(6);
    EXPECT_FALSE(hydrant.on);
    EXPECT_FLOAT_EQ(hydrant.height, FireHydrant::kLowest);  // with no time to fall, at once

    steps(1);
    // The cycle still turns on and the cap still flies, but a disabled hydrant opens no column and
    // posts no second sound.
    hydrant.Disable();
    steps(6);
    EXPECT_TRUE(hydrant.on);
    EXPECT_TRUE(hydrant.capProjectile->IsEnabled());
    EXPECT_FALSE(hydrant.geyser->IsEnabled());
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Fire_Hydrant"), 1);
}

TEST_F(Traps, SpikesFireOnceForTheDeadNeverForTheFrozenAndOnceForACrowd) {
    AddFloor();
    Character& a = AddPlayer({-5, 0});
    Character& b = AddPlayer({-8, 0});
    auto& spikes = static_cast<PressureTriggerSpikes&>(Run("PressureSpikes", {20, 5}));
    // Writes the trigger's contacts directly instead of walking characters onto it, then gives the
    // spikes one step to react.
    const auto tread = [&](std::vector<Ref<Character>> standing) {
        spikes.trigger->colliding = !standing.empty();
        spikes.trigger->collidingCharacters = std::move(standing);
        RunSteps(1);
        return spikes.triggered;
    };
    const auto waitOut = [&] { ASSERT_TRUE(RunUntil([&] { return !spikes.triggered; }, 3)); };

    a.SetFrozen(true);
    EXPECT_FALSE(tread({a}));
    a.SetFrozen(false);
    b.SetFrozen(false);
    EXPECT_TRUE(tread({a, b}));
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Spikes_Click"), 1);
    waitOut();

    a.dead = true;
    // A dead character sets the spikes off once. The next tread by it alone does nothing, yet a
    // living one beside it fires them again.
    EXPECT_TRUE(tread({a}));
    waitOut();
    EXPECT_FALSE(tread({a}));
    EXPECT_TRUE(tread({a, b}));
    waitOut();

    spikes.Reset();
    spikes.Activate();
    // The reset forgets which dead have been counted, so the same one fires them anew.
    EXPECT_TRUE(tread({a}));
}

TEST_F(Traps, ASlidingSpinnerComesBackInsideItsLimitsFromEitherSide) {
    for (const float start : {-3.0f, 9.0f}) {
        GameObject& saw = GameObject::Create("Saw");
        saw.SetPosition(Vec3(start, 0, 0));
        auto& spinner = saw.AddComponent<SawSpinAndMove>();
        // Starts the saw heading away from its limits: from -3 it goes left, from 9 it goes right,
        // so it has to turn at once.
        spinner.goingLeft = start < 0;
        float last = start;
        RunUntil([&] {
            const float x = saw.Position().x;
            // Steps without movement are passed over; each move seen must lead towards the range,
            // up from -3 and down from 9.
            if (x != last) EXPECT_EQ(x > last, start < 0) << start;
            last = x;
            return x > 0 && x < 6;
        });
        DestroyImmediate(saw);
    }
}

}  // namespace
}  // namespace tarnwick
