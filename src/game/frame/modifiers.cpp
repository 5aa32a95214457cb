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
const bool forgetsModifiers = Resets::Add(Resets::Engine, [] { modifiers.reset(); });

}  // namespace

Modifiers& Modifiers::Instance() {
    if (!modifiers) {
        modifiers = std::make_unique<Modifiers>();
        TuningReader::ReadAsset("ModifierSettings", [](TuningReader& tuning) { modifiers->ReadTuning(tuning); });
    }
    return *modifiers;
}

float Modifiers::WallJumpHorizontalPush() const {
    const float push = SprintSpeed() * CharacterSizeSpeedMultiplier();
    if (!ModsApplied()) return push;

    const float jumpScale = JumpSpeed() / JumpSpeedValues.front();
    const float sprintScale = SprintSpeed() / SprintModifiers.front();
    return push * (jumpScale / (GravityScale() * sprintScale));
}

bool Modifiers::InvisibleWhenMoving() const {
    const auto mode = Choice<InvisibilityModes>(invisibilityMode);
    return mode == InvisibilityModes::WhenMoving || mode == InvisibilityModes::Always;
}

bool Modifiers::InvisibleWhenStationary() const {
    const auto mode = Choice<InvisibilityModes>(invisibilityMode);
    return mode == InvisibilityModes::WhenStationary || mode == InvisibilityModes::Always;
}

float Modifiers::GameSpeed() const {
    const SessionPlace place = GameState::Place();
    const bool running = place.lobby && (!place.inMatch || place.nextPhase == GamePhase::PLAY);
    return Applied(GameSpeedValues, running ? GameSpeedMode : 0);
}

std::string Modifiers::CharacterScaleAudioStateString() const {
    static const std::vector<std::string> kStates{"Normal", "Way_Tiny", "Tiny", "Big", "Way_Big", "Huge"};
    return Entry(kStates, ModsApplied() ? CharacterSizeMode : 0);
}

bool Modifiers::CameraFlippedOnX() const {
    return CameraFlipping() == CameraFlipModes::FlipX || CameraFlipping() == CameraFlipModes::FlipXY;
}

bool Modifiers::CameraFlippedOnY() const {
    return CameraFlipping() == CameraFlipModes::FlipY || CameraFlipping() == CameraFlipModes::FlipXY;
}

const Modifiers::PerLevelLavaSettings* Modifiers::FindLavaSettingsForLevel(LevelName level) const {
    for (const auto& settings : perLevelLavaSettings) {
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

    if (place.inHub) modsApplied = modsPreview;
    if (place.inHub || place.inMatch) {
        if (GameState::services.refitCharacters) GameState::services.refitCharacters();
        Time::SetScale(GameSpeed());
    }
    Audio::PostEvent(Entry(RateOfFireAudioEventStrings, RateOfFireMode), place.lobby);
}

void Modifiers::ReadTuning(TuningReader& tuning) {
    tuning.Read("ModsAlwaysOnDebug", ModsAlwaysOnDebug);
    tuning.Read("GravityValues", GravityValues);
    tuning.Read("JumpSpeedValues", JumpSpeedValues);
    tuning.Read("SprintModifiers", SprintModifiers);
    tuning.Read("GameSpeedValues", GameSpeedValues);
    tuning.Read("PlatformMoveSpeedValues", PlatformMoveSpeedValues);
    tuning.Read("RotatorSpeedValues", RotatorSpeedValues);
    tuning.Read("RateOfFireValues", RateOfFireValues);
    tuning.Read("RateOfFireAudioEventStrings", RateOfFireAudioEventStrings);
    tuning.Read("ProjectileSpeedValues", ProjectileSpeedValues);
    tuning.Read("MultiJumpValues", MultiJumpValues);
    tuning.Read("ProjectileExplosionScales", ProjectileExplosionScales);
    tuning.Read("CharacterScales", CharacterScales);
    tuning.Read("CharacterSizeSpeedScales", CharacterSizeSpeedScales);
    tuning.Read("CharacterSizeZoomMultipliers", CharacterSizeZoomMultipliers);
    tuning.Read("CharacterLightCellTriggerRadiusMultipliers", CharacterLightCellTriggerRadiusMultipliers);
    tuning.Read("DoomsdayModifierTimes", DoomsdayModifierTimes);

    tuning.Read("DefaultSprintExtraSpeed", DefaultSprintExtraSpeed);
    tuning.Read("FrictionlessFrictionValue", FrictionlessFrictionValue);
    tuning.Read("PlayerCollisionsStartInvincibilityTime", PlayerCollisionsStartInvincibilityTime);

    tuning.Read("jetpackThrust", jetpackThrust);
    tuning.Read("jetpackVelocityModifier", jetpackVelocityModifier);
    tuning.Read("JetpackJumpSpeedModifier", JetpackJumpSpeedModifier);
    tuning.Read("JetpackWallJumpSpeedModifier", JetpackWallJumpSpeedModifier);
    tuning.Read("JetpackHorizontalForcedSpeed", JetpackHorizontalForcedSpeed);
    tuning.Read("JetpackDeathSpiralUpAccel", JetpackDeathSpiralUpAccel);
    tuning.Read("JetpackDeathSpiralCenterAccel", JetpackDeathSpiralCenterAccel);
    tuning.Read("JetpackDeathSpiralRPS", JetpackDeathSpiralRPS);
    tuning.Read("JetpackDeathSpiralTime", JetpackDeathSpiralTime);
    tuning.Read("JetpackDeathSpiralNoise", JetpackDeathSpiralNoise);
    tuning.Read("JetPackDeathSpiralDecay", JetPackDeathSpiralDecay);
    tuning.Read("JetpackWinSpiralUpAccel", JetpackWinSpiralUpAccel);
    tuning.Read("JetpackWinSpiralCenterAccel", JetpackWinSpiralCenterAccel);
    tuning.Read("JetpackWinSpiralRPS", JetpackWinSpiralRPS);
    tuning.Read("JetpackWinSpiralTime", JetpackWinSpiralTime);
    tuning.Read("JetpackWinSpiralNoise", JetpackWinSpiralNoise);
    tuning.Read("JetPackWinSpiralDecay", JetPackWinSpiralDecay);

    tuning.Read("agonyTimeLimitInvisible", agonyTimeLimitInvisible);
    tuning.Read("agonyTimeLimit", agonyTimeLimit);
    tuning.Read("zombificationSpeedMultiplier", zombificationSpeedMultiplier);
    tuning.Read("zombieAnimatorSpeed", zombieAnimatorSpeed);
    tuning.Read("zombificationTime", zombificationTime);
    tuning.Read("zombificationJumpSpeedMultiplier", zombificationJumpSpeedMultiplier);

    tuning.Read("DoomsdayMeteorsEasySeconds", DoomsdayMeteorsEasySeconds);
    tuning.Read("DoomsdayMeteorsFullRampUpSeconds", DoomsdayMeteorsFullRampUpSeconds);
    tuning.Read("DoomsdayLavaRiseSpeed", DoomsdayLavaRiseSpeed);

    tuning.ReadEach("perLevelLavaSettings", [this](TuningReader& entry) {
        auto& lava = perLevelLavaSettings.emplace_back();
        entry.Read("level", lava.level);
        entry.Read("lavaDirection", lava.lavaDirection);
        entry.Read("extraPadding", lava.extraPadding);
        entry.Read("speedMultiplier", lava.speedMultiplier);
    });
}

}  // namespace tarnwick
