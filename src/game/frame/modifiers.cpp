/*
 * Holds the one set of live modifiers and turns their stored modes into the values the game plays
 * by. The instance is created at the first request and then filled from the tuning asset. Most
 * accessors look a mode up in a table by clamped index and fall back to the neutral value until
 * the modifiers are applied. After a mode is changed during play, OnModifiersDynamicChange passes
 * the effects on to characters, time scale and audio.
 */
#include "game/frame/modifiers.h"

#include "engine/audio/audio.h"
#include "engine/core/resets.h"
#include "engine/core/time.h"
#include "game/core/game_state.h"
#include "game/frame/mod_source.h"
#include "game/frame/tuning_reader.h"

namespace tarnwick {

namespace {

std::unique_ptr<Modifiers> modifiers;
// The reset destroys the instance, and the next Instance() call builds and tunes a new one.
// References and table pointers obtained earlier must not be kept across it.
const bool forgetsModifiers = Resets::Add(Resets::Engine, [] { modifiers.reset(); });

}  // namespace

Modifiers& Modifiers::Instance() {
    if (!modifiers) {
        // Assigned before the asset is read, because the callback reaches the object through this
        // pointer. A nested Instance() call would get the same, partly tuned object.
        modifiers = std::make_unique<Modifiers>();
        TuningReader::ReadAsset("ModifierSettings", [](TuningReader& tuning) { modifiers->ReadTuning(tuning); });
    }
    return *modifiers;
}

float Modifiers::WallJumpHorizontalPush() const {
    const float push = SprintSpeed() * CharacterSizeSpeedMultiplier();
    if (!ModsApplied()) return push;

    const float jumpScale = JumpSpeed() / jumpSpeedValues.front();
    const float sprintScale = SprintSpeed() / sprintModifiers.front();
    // Faster jumps push further and stronger gravity less. The sprint mode cancels out: with the
    // default tables, mode 4 gives a push of 2 and a sprint scale of 2 / 1, leaving 1. Jump mode 2
    // alone gives 30 / 19, about 1.58.
    return push * (jumpScale / (GravityScale() * sprintScale));
}

bool Modifiers::InvisibleWhenMoving() const {
    const auto mode = Choice<InvisibilityModes>(invisibilityMode);
    // Always counts for both moving and standing still. Unapplied modifiers yield Off, so both
    // answers are then false.
    return mode == InvisibilityModes::WhenMoving || mode == InvisibilityModes::Always;
}

bool Modifiers::InvisibleWhenStationary() const {
    const auto mode = Choice<InvisibilityModes>(invisibilityMode);
    return mode == InvisibilityModes::WhenStationary || mode == InvisibilityModes::Always;
}

float Modifiers::GameSpeed() const {
    const SessionPlace place = GameState::Place();
    // In a match the coming phase decides, so the modifier counts only when that is PLAY.
    // Otherwise mode 0 selects the normal speed: mode 1 gives 0.5 in the hub by default, but 1
    // while players build.
    const bool running = place.lobby && (!place.inMatch || place.nextPhase == GamePhase::PLAY);
    return Applied(gameSpeedValues, running ? gameSpeedMode : 0);
}

std::string Modifiers::CharacterScaleAudioStateString() const {
    // Parallel to characterScales: by default mode 1 is scale 0.2 and "Way_Tiny", mode 5 is scale
    // 5 and "Huge". A reordering of one needs the same in the other.
    static const std::vector<std::string> kStates{"Normal", "Way_Tiny", "Tiny", "Big", "Way_Big", "Huge"};
    return Entry(kStates, ModsApplied() ? characterSizeMode : 0);
}

bool Modifiers::CameraFlippedOnX() const {
    return CameraFlipping() == CameraFlipModes::FlipX || CameraFlipping() == CameraFlipModes::FlipXY;
}

bool Modifiers::CameraFlippedOnY() const {
    return CameraFlipping() == CameraFlipModes::FlipY || CameraFlipping() == CameraFlipModes::FlipXY;
}

const Modifiers::PerLevelLavaSettings* Modifiers::FindLavaSettingsForLevel(LevelName level) const {
    for (const auto& settings : perLevelLavaSettings) {
        // The first entry for a level wins. The pointer leads into the vector and is lost when
        // that grows.
        if (settings.level == level) return &settings;
    }
    return nullptr;
}

const ModSource& Modifiers::DefaultModSource() {
    static constexpr ModSource kAllOff;
    return kAllOff;
}

bool Modifiers::IsNonDefault() const { return !DefaultModSource().IsCurrentlyApplied(); }

void Modifiers::OnModifiersDynamicChange() {
    const SessionPlace place = GameState::Place();
    if (!place.lobby) return;

    // Must come before the refit and the time scale, since the accessors they go through depend on
    // it. In a match the flag stays as it was.
    if (place.inHub) modsApplied = modsPreview;
    if (place.inHub || place.inMatch) {
        if (GameState::services.refitCharacters) GameState::services.refitCharacters();
        Time::SetScale(GameSpeed());
    }
    // The event names are parallel to rateOfFireValues, so by default mode 1 pairs "Slowest" with
    // 0.25.
    Audio::PostEvent(Entry(rateOfFireAudioEventStrings, rateOfFireMode), place.lobby);
}

void Modifiers::ReadTuning(TuningReader& tuning) {
    tuning.Read("ModsAlwaysOnDebug", modsAlwaysOnDebug);
    // The first entry of a table is the normal value, by which the relative scales divide, so it
    // must not be zero in the gravity, jump, sprint and character tables.
    tuning.Read("GravityValues", gravityValues);
    tuning.Read("JumpSpeedValues", jumpSpeedValues);
    tuning.Read("SprintModifiers", sprintModifiers);
    tuning.Read("GameSpeedValues", gameSpeedValues);
    tuning.Read("PlatformMoveSpeedValues", platformMoveSpeedValues);
    tuning.Read("RotatorSpeedValues", rotatorSpeedValues);
    tuning.Read("RateOfFireValues", rateOfFireValues);
    tuning.Read("RateOfFireAudioEventStrings", rateOfFireAudioEventStrings);
    tuning.Read("ProjectileSpeedValues", projectileSpeedValues);
    tuning.Read("MultiJumpValues", multiJumpValues);
    tuning.Read("ProjectileExplosionScales", projectileExplosionScales);
    // One character size mode indexes this table and the three below. Each lookup clamps to its
    // own table, so if one had only four entries, mode 5 would get its entry 3 there.
    tuning.Read("CharacterScales", characterScales);
    tuning.Read("CharacterSizeSpeedScales", characterSizeSpeedScales);
    tuning.Read("CharacterSizeZoomMultipliers", characterSizeZoomMultipliers);
    tuning.Read("CharacterLightCellTriggerRadiusMultipliers", characterLightCellTriggerRadiusMultipliers);
    tuning.Read("DoomsdayModifierTimes", doomsdayModifierTimes);

    tuning.Read("DefaultSprintExtraSpeed", defaultSprintExtraSpeed);
    tuning.Read("FrictionlessFrictionValue", frictionlessFrictionValue);
    tuning.Read("PlayerCollisionsStartInvincibilityTime", playerCollisionsStartInvincibilityTime);

    tuning.Read("jetpackThrust", jetpackThrust);
    tuning.Read("jetpackVelocityModifier", jetpackVelocityModifier);
    tuning.Read("JetpackJumpSpeedModifier", jetpackJumpSpeedModifier);
    tuning.Read("JetpackWallJumpSpeedModifier", jetpackWallJumpSpeedModifier);
    tuning.Read("JetpackHorizontalForcedSpeed", jetpackHorizontalForcedSpeed);
    tuning.Read("JetpackDeathSpiralUpAccel", jetpackDeathSpiralUpAccel);
    tuning.Read("JetpackDeathSpiralCenterAccel", jetpackDeathSpiralCenterAccel);
    tuning.Read("JetpackDeathSpiralRPS", jetpackDeathSpiralRps);
    tuning.Read("JetpackDeathSpiralTime", jetpackDeathSpiralTime);
    tuning.Read("JetpackDeathSpiralNoise", jetpackDeathSpiralNoise);
    tuning.Read("JetPackDeathSpiralDecay", jetPackDeathSpiralDecay);
    tuning.Read("JetpackWinSpiralUpAccel", jetpackWinSpiralUpAccel);
    tuning.Read("JetpackWinSpiralCenterAccel", jetpackWinSpiralCenterAccel);
    tuning.Read("JetpackWinSpiralRPS", jetpackWinSpiralRps);
    tuning.Read("JetpackWinSpiralTime", jetpackWinSpiralTime);
    tuning.Read("JetpackWinSpiralNoise", jetpackWinSpiralNoise);
    tuning.Read("JetPackWinSpiralDecay", jetPackWinSpiralDecay);

    tuning.Read("agonyTimeLimitInvisible", agonyTimeLimitInvisible);
    tuning.Read("agonyTimeLimit", agonyTimeLimit);
    tuning.Read("zombificationSpeedMultiplier", zombificationSpeedMultiplier);
    tuning.Read("zombieAnimatorSpeed", zombieAnimatorSpeed);
    tuning.Read("zombificationTime", zombificationTime);
    tuning.Read("zombificationJumpSpeedMultiplier", zombificationJumpSpeedMultiplier);

    tuning.Read("DoomsdayMeteorsEasySeconds", doomsdayMeteorsEasySeconds);
    tuning.Read("DoomsdayMeteorsFullRampUpSeconds", doomsdayMeteorsFullRampUpSeconds);
    tuning.Read("DoomsdayLavaRiseSpeed", doomsdayLavaRiseSpeed);

    tuning.ReadEach("perLevelLavaSettings", [this](TuningReader& entry) {
        // Appends, which suits a single read for each instance, and keeps the asset's order for
        // the search by level. The reference holds only until the next entry is added.
        auto& lava = perLevelLavaSettings.emplace_back();
        entry.Read("level", lava.level);
        entry.Read("lavaDirection", lava.lavaDirection);
        entry.Read("extraPadding", lava.extraPadding);
        entry.Read("speedMultiplier", lava.speedMultiplier);
    });
}

}  // namespace tarnwick
