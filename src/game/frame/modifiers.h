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
    bool ModsAlwaysOnDebug = false;
    bool forceLobbyModifiers = false;  // a loaded level does not bring its own

    // The modes. A peer can store any number in one, so read them through the accessors, which clamp.
    int GravityMode = 0;
    int JumpSpeedMode = 0;
    int SprintSpeedMode = 0;
    bool wallJumpsDisabled = false;
    bool wallSlidesDisabled = false;
    int GameSpeedMode = 0;
    bool danceInvincibility = false;
    int invisibilityMode = 0;
    bool mirrorControls = false;
    int PlatformSpeedMode = 0;
    int RateOfFireMode = 0;
    int MultiJumpMode = 0;
    int ProjectileExplosionMode = 0;
    int CharacterSizeMode = 0;
    bool jetpackMode = false;
    int PostDeathBehaviorMode = 0;
    int CameraFlipMode = 0;
    int DoomsdayMeteorsMode = 0;
    int DoomsdayLavaMode = 0;
    bool playerPlayerCollisions = false;
    int ProjectileSpeedMode = 0;
    bool frictionless = false;

    // The value of each mode; the first is the normal one.
    std::vector<float> GravityValues{64.8f, 30, 100};
    std::vector<float> JumpSpeedValues{19, 14, 30, 10};
    std::vector<float> SprintModifiers{1, 0.5f, 0.7f, 1.5f, 2};
    std::vector<float> GameSpeedValues{1, 0.5f, 0.75f, 1.5f, 2};
    std::vector<float> PlatformMoveSpeedValues{1, 0.25f, 0.5f, 2, 5};
    std::vector<float> RotatorSpeedValues{1, 0.25f, 0.5f, 2, 5};
    std::vector<float> RateOfFireValues{1, 0.25f, 0.5f, 2, 5};
    std::vector<std::string> RateOfFireAudioEventStrings{
        "RULES_Set_Projectile_Rate_Normal", "RULES_Set_Projectile_Rate_Slowest", "RULES_Set_Projectile_Rate_Slower",
        "RULES_Set_Projectile_Rate_Faster", "RULES_Set_Projectile_Rate_Fastest"};
    std::vector<float> ProjectileSpeedValues{1, 0.25f, 0.5f, 2, 3};
    std::vector<int> MultiJumpValues{0, 1, 2, std::numeric_limits<int>::max()};
    std::vector<float> ProjectileExplosionScales{0, 1, 2, 5, 8};
    std::vector<float> CharacterScales{1.3f, 0.2f, 0.75f, 2, 3, 5};
    std::vector<float> CharacterSizeSpeedScales{1, 1, 1, 1.2f, 1.5f, 1.7f};
    std::vector<float> CharacterSizeZoomMultipliers{1, 1, 1, 1.2f, 1.5f, 2};
    std::vector<float> CharacterLightCellTriggerRadiusMultipliers{1, 1, 1, 1.2f, 1.5f, 2};
    std::vector<int> DoomsdayModifierTimes{0, 0, 15, 30, 45, 60, 90, 120, 150, 180, 210, 240, 270, 300};  // seconds

    float DefaultSprintExtraSpeed = 0.6f;  // a fraction of the run speed
    float FrictionlessFrictionValue = -0.98f;
    float PlayerCollisionsStartInvincibilityTime = 5;

    float jetpackThrust = 110;
    Curve jetpackVelocityModifier;  // the share of the thrust, by vertical speed
    float JetpackJumpSpeedModifier = 0.2f;
    float JetpackWallJumpSpeedModifier = 0.2f;
    float JetpackHorizontalForcedSpeed = 0.9f;
    float JetpackDeathSpiralUpAccel = 80;
    float JetpackDeathSpiralCenterAccel = 300;
    float JetpackDeathSpiralRPS = -1.5f;
    float JetpackDeathSpiralTime = 2;
    float JetpackDeathSpiralNoise = 0.1f;
    Curve JetPackDeathSpiralDecay;
    float JetpackWinSpiralUpAccel = 80;
    float JetpackWinSpiralCenterAccel = 300;
    float JetpackWinSpiralRPS = -1.5f;
    float JetpackWinSpiralTime = 2;
    float JetpackWinSpiralNoise = 0.1f;
    Curve JetPackWinSpiralDecay;

    int agonyTimeLimitInvisible = 10;
    int agonyTimeLimit = 30;
    float zombificationSpeedMultiplier = 0.25f;
    float zombieAnimatorSpeed = 0.8f;
    float zombificationTime = 2.2f;
    float zombificationJumpSpeedMultiplier = 0.8f;

    std::vector<PerLevelLavaSettings> perLevelLavaSettings;
    int DoomsdayMeteorsEasySeconds = 10;
    int DoomsdayMeteorsFullRampUpSeconds = 120;
    float DoomsdayLavaRiseSpeed = 0.7f;

    bool ModsApplied() const { return modsApplied || ModsAlwaysOnDebug; }

    float Gravity() const { return Applied(GravityValues, GravityMode); }
    float GravityScale() const { return Gravity() / GravityValues.front(); }
    float JumpSpeed() const { return Applied(JumpSpeedValues, JumpSpeedMode); }
    float SprintSpeed() const { return Applied(SprintModifiers, SprintSpeedMode); }
    float WallJumpHorizontalPush() const;
    float WallJumpVerticalPush() const { return JumpSpeed() * CharacterSizeSpeedMultiplier(); }
    int MaxAirJumps() const { return ModsApplied() ? Entry(MultiJumpValues, MultiJumpMode) : 0; }
    bool WallJumpsDisabled() const { return ModsApplied() && wallJumpsDisabled; }
    bool WallSlidesDisabled() const { return ModsApplied() && wallSlidesDisabled; }
    bool DanceInvincibility() const { return ModsApplied() && danceInvincibility; }
    bool MirrorControls() const { return ModsApplied() && mirrorControls; }
    bool JetpackMode() const { return ModsApplied() && jetpackMode; }
    bool PlayerPlayerCollisions() const { return ModsApplied() && playerPlayerCollisions; }
    bool Frictionless() const { return ModsApplied() && frictionless; }
    PostDeathBehaviors PostDeathBehavior() const { return Choice<PostDeathBehaviors>(PostDeathBehaviorMode); }
    bool InvisibleWhenMoving() const;
    bool InvisibleWhenStationary() const;

    /// The time scale. The modifier counts in the hub and while a match is in play, not while players build.
    float GameSpeed() const;
    float PlatformMoveSpeed() const { return Factor(PlatformMoveSpeedValues, PlatformSpeedMode); }
    float RotatorSpeed() const { return Factor(RotatorSpeedValues, PlatformSpeedMode); }
    float RateOfFire() const { return Factor(RateOfFireValues, RateOfFireMode); }
    float ProjectileSpeed() const { return Factor(ProjectileSpeedValues, ProjectileSpeedMode); }
    bool ProjectilesExplode() const { return ModsApplied() && ProjectileExplosionMode > 0; }

    float CharacterScale() const { return Applied(CharacterScales, CharacterSizeMode); }
    float CharacterRelativeScale() const { return CharacterScale() / CharacterScales.front(); }
    float CharacterSizeSpeedMultiplier() const { return Factor(CharacterSizeSpeedScales, CharacterSizeMode); }
    float CharacterSizeZoomMultiplier() const { return Factor(CharacterSizeZoomMultipliers, CharacterSizeMode); }
    float CharacterLightCellTriggerRadiusMultiplier() const {
        return Factor(CharacterLightCellTriggerRadiusMultipliers, CharacterSizeMode);
    }
    std::string CharacterScaleAudioStateString() const;

    CameraFlipModes CameraFlipping() const { return Choice<CameraFlipModes>(CameraFlipMode); }
    bool CameraFlippedOnX() const;
    bool CameraFlippedOnY() const;
    bool CameraFlippedOnSingleAxis() const { return CameraFlippedOnX() != CameraFlippedOnY(); }

    bool DoomsdayMeteorsEnabled() const { return ModsApplied() && DoomsdayMeteorsMode > 0; }
    bool DoomsdayLavaEnabled() const { return ModsApplied() && DoomsdayLavaMode > 0; }
    /// Null when the level has no settings of its own.
    const PerLevelLavaSettings* FindLavaSettingsForLevel(LevelName level) const;

    // These three follow their mode, applied or not.
    float ProjectileExplosionScale() const { return Entry(ProjectileExplosionScales, ProjectileExplosionMode); }
    int DoomsdayMeteorsDelay() const { return Entry(DoomsdayModifierTimes, DoomsdayMeteorsMode); }
    int DoomsdayLavaDelay() const { return Entry(DoomsdayModifierTimes, DoomsdayLavaMode); }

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
