/*
 * Drives the meteors and the lava of a run by counting physics steps. Game events decide when a
 * run starts or ends; each start sets the counters and waits anew, and FixedUpdate then moves two
 * small state machines on, one for the meteors and one for the lava. The meteors' places, sizes
 * and gaps come from one seeded generator, so the order of its draws matters as much as the seed.
 * Stopping destroys what was made and calls off what is still due.
 */
#include "game/blocks/doomsday_event_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/blocks/doomsday_lava.h"
#include "game/blocks/doomsday_meteor.h"
#include "game/blocks/level.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/core/match_in_play.h"
#include "game/frame/modifiers.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

const int kStepsPerSecond = static_cast<int>(std::ceil(1 / Time::kStep));

// Rounded up, so that a part of a step counts as a whole one; 0 seconds gives no wait.
int StepsFor(float seconds) { return static_cast<int>(std::ceil(seconds / Time::kStep)); }

GameMode Mode() { return RoomRules::Instance().gameMode; }

}  // namespace

void DoomsdayEventController::Start() {
    GameEventManager::ChangeListener<StartPhaseEvent, EndPhaseEvent, LevelResetEvent, PauseEvent, RoundCompleteEvent>(
        *this, true);
}

void DoomsdayEventController::OnDestroy() { GameEventManager::RemoveListenerFromAll(this); }

void DoomsdayEventController::HandleEvent(GameEvent& e) {
    if (const auto* start = e.As<StartPhaseEvent>()) {
        // A challenge is left to the LevelResetEvent below, which starts its runs.
        if (start->phase != GamePhase::PLAY || Mode() == GameMode::CHALLENGE) return;
        ResetDoomsdayStuff();
        // At one keyboard the phase start just clears up, as each turn's level reset starts its
        // own doomsday.
        if (!GameState::Instance().usingHotSeat) StartDoomsdayStuff();
    } else if (e.Is<LevelResetEvent>()) {
        // A reset starts a run: in free play, in a challenge, and for each turn at one keyboard. What the run before
        // left behind goes first, or its lava would rise on under the new one.
        const bool hotSeat =
            GameState::Instance().usingHotSeat && (Mode() == GameMode::CREATIVE || Mode() == GameMode::PARTY);
        if (Mode() == GameMode::FREEPLAY || Mode() == GameMode::CHALLENGE || hotSeat) {
            ResetDoomsdayStuff();
            StartDoomsdayStuff();
        }
    } else if (const auto* end = e.As<EndPhaseEvent>()) {
        if (end->phase == GamePhase::PLAY) ResetDoomsdayStuff();
    } else if (e.Is<RoundCompleteEvent>()) {
        ResetDoomsdayStuff();
    } else if (const auto* pause = e.As<PauseEvent>()) {
        paused = pause->paused;
    }
}

void DoomsdayEventController::StartDoomsdayStuff() {
    const Modifiers& rules = Modifiers::Instance();
    if (rules.DoomsdayMeteorsEnabled()) StartMeteors();
    if (rules.DoomsdayLavaEnabled()) StartLava();
}

void DoomsdayEventController::ResetDoomsdayStuff() {
    StopMeteors();
    StopLava();
}

void DoomsdayEventController::StartMeteors() {
    meteorsOn = true;
    meteorFrameCounter = 0;
    std::uint32_t seed = kSeed;
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    if (!match) {
        Log::Error("Could not find game controller.");
    } else if (Mode() == GameMode::CREATIVE || Mode() == GameMode::PARTY) {
        // Each round gets a shower of its own: round 3 seeds with 123456792. In the other modes
        // every run repeats the same shower.
        seed += static_cast<std::uint32_t>(match->RoundNow());
    }
    meteorRNG = MeteorRandom(seed);
    const int delay = Modifiers::Instance().DoomsdayMeteorsDelay();
    Log::Info("Meteors will start falling in {} seconds", delay);
    meteorStage = MeteorStage::Delay;
    // With no gap pending, the first meteor comes in the very step in which the delay is found to
    // be over.
    nextMeteorWait = 0;
    meteorWait = StepsFor(static_cast<float>(delay));
}

void DoomsdayEventController::StartLava() {
    lavaOn = true;
    lavaFrameCounter = 0;
    const int delay = Modifiers::Instance().DoomsdayLavaDelay();
    Log::Info("Lava will start bubbling in {} seconds", delay);
    lavaWait = StepsFor(static_cast<float>(delay));
}

void DoomsdayEventController::StopMeteors() {
    // Some entries may be null by now, since meteors also destroy themselves once they are below
    // yMin.
    for (const auto& meteor : std::exchange(meteors, {})) {
        if (meteor) Destroy(meteor->SceneObject());
    }
    meteorStage = MeteorStage::Off;
    meteorsOn = false;
}

void DoomsdayEventController::StopLava() {
    if (lavaInstance) {
        // Asked before the lava is destroyed, because the answer comes from one of its child
        // objects.
        if (lavaInstance->OverStartZone()) {
            GameEventManager::SendEvent(HoldRespawnEvent(false));
            Log::Info("Respawns are allowed again.");
        }
        DestroyImmediate(lavaInstance->SceneObject());
        lavaInstance = nullptr;
    }
    // Also calls off lava whose delay is still running.
    lavaWait = -1;
    lavaOn = false;
}

Template DoomsdayEventController::GetRandomMeteorPrefab() {
    // MakeMeteor turns back on an empty list before it gets here, as `at` would throw.
    return meteorPrefabs.at(GetRandomMeteorInt(0, static_cast<int>(meteorPrefabs.size())));
}

void DoomsdayEventController::FixedUpdate() {
    // The counters stand still too, so delays and the ramp go on where they stopped.
    if (paused) return;
    StepMeteors();
    // Counts from StartMeteors, delay included, so a long delay uses up part of the ramp before
    // the first meteor falls.
    ++meteorFrameCounter;
    StepLava();
    ++lavaFrameCounter;
}

Rect DoomsdayEventController::Area() const {
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    const Ref<Level> level = match ? match->Layout() : nullptr;
    if (!level) return {};
    if (GameState::Instance().selectedLevel == LevelName::BLANKLEVEL && level->BlankLevelBoundsAllowed()) {
        return level->GetBlankLevelBounds();
    }
    return level->GetCameraBounds();
}

// Delay runs out once, then Wait and Make take turns: Wait looks for room under the cap, and Make
// counts down the gap drawn after the last meteor. If there is room, a gap of 50 puts the next
// meteor 51 steps after the last one, as Wait itself starts one step after the fall.
void DoomsdayEventController::StepMeteors() {
    if (meteorStage == MeteorStage::Off) return;
    if (meteorWait > 0) {
        --meteorWait;
        return;
    }
    if (meteorStage == MeteorStage::Delay) {
        Log::Info("A strange smell of sulfur fills the air...");
        meteorStage = MeteorStage::Wait;
    }
    if (!meteorsOn) {
        meteorStage = MeteorStage::Off;
        return;
    }
    if (meteorStage == MeteorStage::Wait) {
        // Meteors that have destroyed themselves leave null entries, which must not count towards
        // the cap.
        std::erase_if(meteors, [](const Ref<DoomsdayMeteor>& meteor) { return !meteor; });
        if (std::ssize(meteors) >= kMostMeteors) return;  // and look again in the next step
        meteorStage = MeteorStage::Make;
        meteorWait = std::exchange(nextMeteorWait, 0);
        if (meteorWait > 0) {
            --meteorWait;
            return;
        }
    }
    MakeMeteor();
    nextMeteorWait = NextMeteorWait();
    meteorStage = MeteorStage::Wait;
}

void DoomsdayEventController::MakeMeteor() {
    const Rect box = Area();
    if (box.Width() <= 0 || meteorPrefabs.empty()) return;  // no level, no meteors
    // Machines agree on the shower only while the draws keep this order: angle, prefab, size,
    // place, then the next gap. A draw added, dropped or moved changes everything after it. At 180
    // degrees a meteor would fall straight down; 115 to 155 makes it slant to the left.
    const float angle = 115 + (155 - 115) * GetRandomMeteorFloat();
    const Template prefab = GetRandomMeteorPrefab();
    const float r = GetRandomMeteorFloat();
    const float t = Clamp01(GetRandomMeteorFloat());

    const float top = box.max.y + 2;
    const float radians = angle * kPi / 180;
    const Vec2 down{-std::sin(radians), std::cos(radians)};
    // Starts far enough to the right that the meteor is at the drawn place t after falling 0.8 of
    // the box's height, measured from its top. At 135 degrees and a height of 30 the shift is 24.
    const float x = box.min.x + box.Width() * t + 0.8f * down.x * box.Height() / std::cos(radians);
    GameObject& object = Instantiate(prefab, Vec3(x, top, 0), angle);
    // One draw sets scale, speed and sound size together, so bigger rocks fall slower. For r = 0.5
    // the scale is 5.5, the speed 13.5 and the size 3, Medium. The 0.1 below keeps r = 0 at size
    // 1, as 0 is no MeteorSizes value.
    object.SetLocalScale(Vec3(1 + (10 - 1) * r, 1 + (10 - 1) * r, 1));
    auto& meteor = *object.GetComponent<DoomsdayMeteor>();
    meteor.speed = 17 + (10 - 17) * r;
    meteor.size = static_cast<DoomsdayMeteor::MeteorSizes>(CeilToInt(0.1f + (5 - 0.1f) * r));
    meteor.yMin = box.min.y - 10;
    meteor.StartMeteorSound();
    meteors.emplace_back(meteor);
}

// Draws the gap from a range that shrinks as the run goes on: from one to three seconds at first,
// down to between one step and one second at full ramp. At 50 steps a second the bounds go from 50
// and 150 to 1 and 50, and stand at 25 and 100 halfway.
int DoomsdayEventController::NextMeteorWait() {
    const float F = static_cast<float>(kStepsPerSecond);
    const float ramp = F * static_cast<float>(Modifiers::Instance().doomsdayMeteorsFullRampUpSeconds);
    const float h = Clamp01(static_cast<float>(meteorFrameCounter) / ramp);
    const int low = static_cast<int>(F + (1 - F) * h);
    const int high = static_cast<int>(3 * F + (F - 3 * F) * h);
    return GetRandomMeteorInt(low, high);
}

void DoomsdayEventController::StepLava() {
    if (lavaWait < 0) return;
    if (lavaWait > 0) {
        --lavaWait;
        return;
    }
    // Nothing is due any more, so one start makes at most one sheet of lava.
    lavaWait = -1;
    if (!lavaPrefab) return;
    auto& lava = *Instantiate(lavaPrefab).GetComponent<DoomsdayLava>();
    lavaInstance = lava;
    const Modifiers& rules = Modifiers::Instance();
    // The level's settings must be in place before Initialize, which reads the direction and the
    // padding to lay out the sheet.
    if (const auto* settings = rules.FindLavaSettingsForLevel(GameState::Instance().selectedLevel)) {
        lava.lavaDirection = settings->lavaDirection;
        lava.extraPadding = settings->extraPadding;
        lava.lavaSpeedMultiplier = settings->speedMultiplier;
    }
    lava.Initialize();
}

}  // namespace tarnwick
