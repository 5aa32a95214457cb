#include "game/tablet/modifier_rows.h"

#include <vector>

#include "game/rules/rule_presets.h"

namespace tarnwick {
namespace {

using Kind = ModifierRow::Kind;

int CountOf(const auto& table) { return static_cast<int>(table.size()); }

std::vector<ModifierRow> MakeRows() {
    using enum TabletRule;
    const Modifiers& m = Modifiers::Instance();
    const int choices = Modifiers::kChoiceCount;
    const int doomsday = CountOf(m.DoomsdayModifierTimes);
    const auto speed = &Modifiers::GetSprintSpeedValueString;
    const auto mode = [](TabletRule rule, const char* title, const char* key, int Modifiers::*field,
                         int ModSource::*preset, int count, std::string (*text)(int)) {
        return ModifierRow{rule, title, key, Kind::Mode, field, nullptr, preset, nullptr, false, count, text};
    };
    const auto flag = [](TabletRule rule, const char* title, const char* key, bool Modifiers::*field,
                         bool ModSource::*preset, bool inverted = false) {
        return ModifierRow{rule, title, key, Kind::Flag, nullptr, field, nullptr, preset, inverted, 2, nullptr};
    };
    const auto delay = [doomsday](TabletRule rule, const char* title, const char* key, int Modifiers::*field,
                                  int ModSource::*preset) {
        return ModifierRow{rule, title, key, Kind::Doomsday, field, nullptr, preset, nullptr, false, doomsday, nullptr};
    };
    return {
        mode(ModifierGravity, "Modifiers/Gravity", "GravityMode", &Modifiers::GravityMode, &ModSource::GravityMode,
             CountOf(m.GravityValues), &Modifiers::GetGravityValueString),
        mode(ModifierJumpSpeed, "Modifiers/Jump Strength", "JumpSpeedMode", &Modifiers::JumpSpeedMode,
             &ModSource::JumpSpeedMode, CountOf(m.JumpSpeedValues), &Modifiers::GetJumpSpeedValueString),
        mode(ModifierSprintSpeed, "Modifiers/SprintSpeed", "SprintSpeedMode", &Modifiers::SprintSpeedMode,
             &ModSource::SprintSpeedMode, CountOf(m.SprintModifiers), speed),
        flag(ModifierWallJumpsDisabled, "Modifiers/Walljumps", "WallJumps", &Modifiers::wallJumpsDisabled,
             &ModSource::WallJumpsDisabled, true),
        flag(ModifierWallSlidesDisabled, "Modifiers/WallSlidesOff", "WallSlidesDisabled",
             &Modifiers::wallSlidesDisabled, &ModSource::WallSlidesDisabled),
        mode(ModifierGameSpeed, "Modifiers/GameSpeed", "GameSpeedMode", &Modifiers::GameSpeedMode,
             &ModSource::GameSpeedMode, CountOf(m.GameSpeedValues), speed),
        flag(ModifierDanceInvincibility, "Modifiers/DanceInvincibility", "DanceInvincibility",
             &Modifiers::danceInvincibility, &ModSource::DanceInvincibility),
        mode(ModifierInvisibility, "Modifiers/Invisibility", "InvisibilityMode", &Modifiers::invisibilityMode,
             &ModSource::InvisibilityMode, choices, &Modifiers::GetInvisibilityModeValueString),
        flag(ModifierMirrorControls, "Modifiers/MirrorControls", "MirrorControls", &Modifiers::mirrorControls,
             &ModSource::MirrorControls),
        mode(ModifierPlatformSpeed, "Modifiers/MoveBlockSpeed", "PlatformSpeedMode", &Modifiers::PlatformSpeedMode,
             &ModSource::PlatformSpeedMode, CountOf(m.PlatformMoveSpeedValues), speed),
        mode(ModifierRateOfFire, "Modifiers/ProjectileRateOfFire", "RateOfFireMode", &Modifiers::RateOfFireMode,
             &ModSource::RateOfFireMode, CountOf(m.RateOfFireValues), speed),
        mode(ModifierMultiJump, "Modifiers/MultiJump", "MultiJumpMode", &Modifiers::MultiJumpMode,
             &ModSource::MultiJumpMode, CountOf(m.MultiJumpValues), &Modifiers::GetMultiJumpValueString),
        mode(ModifierProjectilesExplode, "Modifiers/ProjectileExplosions", "ProjectileExplosionMode",
             &Modifiers::ProjectileExplosionMode, &ModSource::ProjectileExplosionMode,
             CountOf(m.ProjectileExplosionScales), &Modifiers::GetProjectileExplosionValueString),
        mode(ModifierCharacterSize, "Modifiers/CharacterSize", "CharacterSizeMode", &Modifiers::CharacterSizeMode,
             &ModSource::CharacterSizeMode, CountOf(m.CharacterScales), &Modifiers::GetCharacterSizeValueString),
        flag(ModifierJetpackMode, "Modifiers/JetPacksExclamation", "JetpackMode", &Modifiers::jetpackMode,
             &ModSource::JetpackMode),
        mode(ModifierPostDeathBehaviorMode, "Modifiers/PostDeathBehaviour", "PostDeathBehaviorMode",
             &Modifiers::PostDeathBehaviorMode, &ModSource::PostDeathBehaviorMode, choices,
             &Modifiers::GetPostDeathBehaviorValueString),
        mode(ModifierMirrorLevel, "Modifiers/MirrorLevel", "CameraFlipMode", &Modifiers::CameraFlipMode,
             &ModSource::CameraFlipMode, choices, &Modifiers::GetCameraFlipValueString),
        delay(ModifierDoomsdayMeteors, "Modifiers/DoomsdayMeteors", "DoomsdayMeteorsMode",
              &Modifiers::DoomsdayMeteorsMode, &ModSource::DoomsdayMeteorsMode),
        delay(ModifierDoomsdayLava, "Modifiers/DoomsdayLava", "DoomsdayLavaMode", &Modifiers::DoomsdayLavaMode,
              &ModSource::DoomsdayLavaMode),
        flag(ModifierPlayerPlayerCollisions, "Modifiers/PlayerPlayerCollisions", "PlayerPlayerCollisions",
             &Modifiers::playerPlayerCollisions, &ModSource::PlayerPlayerCollisions),
        mode(ModifierProjectileSpeed, "Modifiers/ProjectileSpeed", "ProjectileSpeedMode",
             &Modifiers::ProjectileSpeedMode, &ModSource::ProjectileSpeedMode, CountOf(m.ProjectileSpeedValues), speed),
        flag(ModifierFrictionless, "Modifiers/Frictionless", "Frictionless", &Modifiers::frictionless,
             &ModSource::Frictionless),
    };
}

}  // namespace

std::span<const ModifierRow> ModifierRow::All() {
    static const std::vector<ModifierRow> rows = MakeRows();
    return rows;
}

const ModifierRow* ModifierRow::Find(TabletRule rule) {
    for (const ModifierRow& row : All()) {
        if (row.rule == rule) return &row;
    }
    return nullptr;
}

std::string ModifierRow::Line(const Modifiers& mods) const {
    switch (kind) {
        case Kind::Mode: return text(Modifiers::ClampMode(mods.*mode, static_cast<std::size_t>(modeCount)));
        case Kind::Flag: return Modifiers::GetOnOffValueString(Get(mods) != 0);
        case Kind::Doomsday: {
            const int index = Modifiers::ClampMode(mods.*mode, static_cast<std::size_t>(modeCount));
            const int seconds = mods.DoomsdayModifierTimes[static_cast<std::size_t>(index)];
            return rule == TabletRule::ModifierDoomsdayLava ? Modifiers::GetDoomsdayLavaValueString(index, seconds)
                                                            : Modifiers::GetDoomsdayMeteorsValueString(index, seconds);
        }
    }
    return {};
}

bool ModifierRow::IsDefault(const Modifiers& mods) const {
    const auto& preset = RulePresets::Instance().DefaultRuleset;
    const ModSource usual = preset ? preset->mods : ModSource();
    return mode ? mods.*mode == usual.*presetMode : mods.*flag == usual.*presetFlag;
}

}  // namespace tarnwick
