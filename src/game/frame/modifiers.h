#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "game/core/lava_direction.h"
#include "game/core/level_name.h"

namespace tarnwick {

struct ModSource;
class TuningReader;

/// The rule modifiers of the session, and their tuning from the asset "ModifierSettings". The accessors answer with the
/// neutral value until the modifiers are applied, so the hub can hold a preset's modes without playing by them.
class Modifiers {
public:
    enum class PostDeathBehaviors { None, Agony, Ghost, Zombie };
    enum class CameraFlipModes { None, FlipX, FlipY, FlipXY };
    enum class InvisibilityModes { Off, WhenMoving, WhenStationary, Always };
    /// The number of members of each of the three.
    static constexpr int kChoiceCount = 4;

    struct PerLevelLavaSettings {
        LevelName level = LevelName::FARM;
        LavaDirection lavaDirection = LavaDirection::Up;
        Vec2 extraPadding;
        float speedMultiplier = 1;
    };

    static Modifiers& Instance();

    bool modsApplied = false;
    bool modsPreview = false;  // they take effect in the hub too
    bool modsAlwaysOnDebug = false;
    bool forceLobbyModifiers = false;  // a loaded level does not bring its own

    // The modes. A peer can store any number in one, so read them through the accessors, which clamp.
    int gravityMode = 0;
    int jumpSpeedMode = 0;
    int sprintSpeedMode = 0;
    bool wallJumpsDisabled = false;
    bool wallSlidesDisabled = false;
    int gameSpeedMode = 0;
    bool danceInvincibility = false;
    int invisibilityMode = 0;
    bool mirrorControls = false;
    int platformSpeedMode = 0;
    int rateOfFireMode = 0;
    int multiJumpMode = 0;
    int projectileExplosionMode = 0;
    int characterSizeMode = 0;
    bool jetpackMode = false;
    int postDeathBehaviorMode = 0;
    int cameraFlipMode = 0;
    int doomsdayMeteorsMode = 0;
    int doomsdayLavaMode = 0;
    bool playerPlayerCollisions = false;
    int projectileSpeedMode = 0;
    bool frictionless = false;

    // The value of each mode; the first is the normal one.
    std::vector<float> gravityValues{64.8f, 30, 100};
    std::vector<float> jumpSpeedValues{19, 14, 30, 10};
    std::vector<float> sprintModifiers{1, 0.5f, 0.7f, 1.5f, 2};
    std::vector<float> gameSpeedValues{1, 0.5f, 0.75f, 1.5f, 2};
    std::vector<float> platformMoveSpeedValues{1, 0.25f, 0.5f, 2, 5};
    std::vector<float> rotatorSpeedValues{1, 0.25f, 0.5f, 2, 5};
    std::vector<float> rateOfFireValues{1, 0.25f, 0.5f, 2, 5};
    std::vector<std::string> rateOfFireAudioEventStrings{
        "RULES_Set_Projectile_Rate_Normal", "RULES_Set_Projectile_Rate_Slowest", "RULES_Set_Projectile_Rate_Slower",
        "RULES_Set_Projectile_Rate_Faster", "RULES_Set_Projectile_Rate_Fastest"};
    std::vector<float> projectileSpeedValues{1, 0.25f, 0.5f, 2, 3};
    std::vector<int> multiJumpValues{0, 1, 2, std::numeric_limits<int>::max()};
    std::vector<float> projectileExplosionScales{0, 1, 2, 5, 8};
    std::vector<float> characterScales{1.3f, 0.2f, 0.75f, 2, 3, 5};
    std::vector<float> characterSizeSpeedScales{1, 1, 1, 1.2f, 1.5f, 1.7f};
    std::vector<float> characterSizeZoomMultipliers{1, 1, 1, 1.2f, 1.5f, 2};
    std::vector<float> characterLightCellTriggerRadiusMultipliers{1, 1, 1, 1.2f, 1.5f, 2};
    std::vector<int> doomsdayModifierTimes{0, 0, 15, 30, 45, 60, 90, 120, 150, 180, 210, 240, 270, 300};  // seconds

    float defaultSprintExtraSpeed = 0.6f;  // a fraction of the run speed
    float frictionlessFrictionValue = -0.98f;
    float playerCollisionsStartInvincibilityTime = 5;

    float jetpackThrust = 110;
    Curve jetpackVelocityModifier;  // the share of the thrust, by vertical speed
    float jetpackJumpSpeedModifier = 0.2f;
    float jetpackWallJumpSpeedModifier = 0.2f;
    float jetpackHorizontalForcedSpeed = 0.9f;
    float jetpackDeathSpiralUpAccel = 80;
    float jetpackDeathSpiralCenterAccel = 300;
    float jetpackDeathSpiralRps = -1.5f;
    float jetpackDeathSpiralTime = 2;
    float jetpackDeathSpiralNoise = 0.1f;
    Curve jetPackDeathSpiralDecay;
    float jetpackWinSpiralUpAccel = 80;
    float jetpackWinSpiralCenterAccel = 300;
    float jetpackWinSpiralRps = -1.5f;
    float jetpackWinSpiralTime = 2;
    float jetpackWinSpiralNoise = 0.1f;
    Curve jetPackWinSpiralDecay;

    int agonyTimeLimitInvisible = 10;
    int agonyTimeLimit = 30;
    float zombificationSpeedMultiplier = 0.25f;
    float zombieAnimatorSpeed = 0.8f;
    float zombificationTime = 2.2f;
    float zombificationJumpSpeedMultiplier = 0.8f;

    std::vector<PerLevelLavaSettings> perLevelLavaSettings;
    int doomsdayMeteorsEasySeconds = 10;
    int doomsdayMeteorsFullRampUpSeconds = 120;
    float doomsdayLavaRiseSpeed = 0.7f;

    bool ModsApplied() const { return modsApplied || modsAlwaysOnDebug; }

    float Gravity() const { return Applied(gravityValues, gravityMode); }
    float GravityScale() const { return Gravity() / gravityValues.front(); }
    float JumpSpeed() const { return Applied(jumpSpeedValues, jumpSpeedMode); }
    float SprintSpeed() const { return Applied(sprintModifiers, sprintSpeedMode); }
    float WallJumpHorizontalPush() const;
    float WallJumpVerticalPush() const { return JumpSpeed() * CharacterSizeSpeedMultiplier(); }
    int MaxAirJumps() const { return ModsApplied() ? Entry(multiJumpValues, multiJumpMode) : 0; }
    bool WallJumpsDisabled() const { return ModsApplied() && wallJumpsDisabled; }
    bool WallSlidesDisabled() const { return ModsApplied() && wallSlidesDisabled; }
    bool DanceInvincibility() const { return ModsApplied() && danceInvincibility; }
    bool MirrorControls() const { return ModsApplied() && mirrorControls; }
    bool JetpackMode() const { return ModsApplied() && jetpackMode; }
    bool PlayerPlayerCollisions() const { return ModsApplied() && playerPlayerCollisions; }
    bool Frictionless() const { return ModsApplied() && frictionless; }
    PostDeathBehaviors PostDeathBehavior() const { return Choice<PostDeathBehaviors>(postDeathBehaviorMode); }
    bool InvisibleWhenMoving() const;
    bool InvisibleWhenStationary() const;

    /// The time scale. The modifier counts in the hub and while a match is in play, not while players build.
    float GameSpeed() const;
    float PlatformMoveSpeed() const { return Factor(platformMoveSpeedValues, platformSpeedMode); }
    float RotatorSpeed() const { return Factor(rotatorSpeedValues, platformSpeedMode); }
    float RateOfFire() const { return Factor(rateOfFireValues, rateOfFireMode); }
    float ProjectileSpeed() const { return Factor(projectileSpeedValues, projectileSpeedMode); }
    bool ProjectilesExplode() const { return ModsApplied() && projectileExplosionMode > 0; }

    float CharacterScale() const { return Applied(characterScales, characterSizeMode); }
    float CharacterRelativeScale() const { return CharacterScale() / characterScales.front(); }
    float CharacterSizeSpeedMultiplier() const { return Factor(characterSizeSpeedScales, characterSizeMode); }
    float CharacterSizeZoomMultiplier() const { return Factor(characterSizeZoomMultipliers, characterSizeMode); }
    float CharacterLightCellTriggerRadiusMultiplier() const {
        return Factor(characterLightCellTriggerRadiusMultipliers, characterSizeMode);
    }
    std::string CharacterScaleAudioStateString() const;

    CameraFlipModes CameraFlipping() const { return Choice<CameraFlipModes>(cameraFlipMode); }
    bool CameraFlippedOnX() const;
    bool CameraFlippedOnY() const;
    bool CameraFlippedOnSingleAxis() const { return CameraFlippedOnX() != CameraFlippedOnY(); }

    bool DoomsdayMeteorsEnabled() const { return ModsApplied() && doomsdayMeteorsMode > 0; }
    bool DoomsdayLavaEnabled() const { return ModsApplied() && doomsdayLavaMode > 0; }
    /// Null when the level has no settings of its own.
    const PerLevelLavaSettings* FindLavaSettingsForLevel(LevelName level) const;

    // These three follow their mode, applied or not.
    float ProjectileExplosionScale() const { return Entry(projectileExplosionScales, projectileExplosionMode); }
    int DoomsdayMeteorsDelay() const { return Entry(doomsdayModifierTimes, doomsdayMeteorsMode); }
    int DoomsdayLavaDelay() const { return Entry(doomsdayModifierTimes, doomsdayLavaMode); }

    static const ModSource& DefaultModSource();
    /// The two tree-house flags count as modes here.
    bool IsNonDefault() const;
    bool AppliedAndNonDefault() const { return ModsApplied() && IsNonDefault(); }

    /// To be called after a mode was changed while the hub or a match is running.
    void OnModifiersDynamicChange();

    static int ClampMode(int mode, std::size_t modeCount) { return Clamp(mode, 0, static_cast<int>(modeCount) - 1); }

    // Texts for players (modifiers_texts.cpp). An unknown mode gives an empty one.

    static std::string GetGravityValueString(int mode);
    static std::string GetJumpSpeedValueString(int mode);
    /// Also for the speed of the game, moving blocks and projectiles, and the rate of fire.
    static std::string GetSprintSpeedValueString(int mode);
    static std::string GetMultiJumpValueString(int mode);
    static std::string GetOnOffValueString(bool on);
    static std::string GetProjectileExplosionValueString(int mode);
    static std::string GetCharacterSizeValueString(int mode);
    static std::string GetPostDeathBehaviorValueString(int mode);
    static std::string GetCameraFlipValueString(int mode);
    static std::string GetInvisibilityModeValueString(int mode);
    static std::string GetDoomsdayMeteorsValueString(int mode, int delay);
    static std::string GetDoomsdayLavaValueString(int mode, int delay);

    /// Appends the line "name: value" to a summary, or only the name.
    static void AddModString(std::string& summary, const std::string& name,
                             const std::optional<std::string>& value = std::nullopt);
    /// A line for each modifier that is on.
    std::string GetCurrentModifierListString(bool forceModsApplied) const;

private:
    void ReadTuning(TuningReader& tuning);

    template <class T>
    static const T& Entry(const std::vector<T>& table, int mode) {
        return table.at(ClampMode(mode, table.size()));
    }
    float Applied(const std::vector<float>& table, int mode) const { return Entry(table, ModsApplied() ? mode : 0); }
    float Factor(const std::vector<float>& table, int mode) const { return ModsApplied() ? Entry(table, mode) : 1; }
    template <class E>
    E Choice(int mode) const {
        return static_cast<E>(ModsApplied() ? ClampMode(mode, kChoiceCount) : 0);
    }
};

}  // namespace tarnwick
