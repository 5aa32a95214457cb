/*
 * Builds one table that says, for each listed modifier, how to read, store, name and compare it,
 * so that the tablet can treat them alike. Each row points at fields of Modifiers and ModSource
 * rather than at values, so the same row works on whichever object it is given. The table is made
 * on first use and then kept; Find looks a rule up in it, and Line and IsDefault read the fields
 * through the row.
 */
#include "game/tablet/modifier_rows.h"

#include <vector>

#include "game/rules/rule_presets.h"

namespace tarnwick {
namespace {

using Kind = ModifierRow::Kind;

int CountOf(const auto& table) { return static_cast<int>(table.size()); }

// The lengths of the value tables are copied into the rows here, so the tables of the shared
// Modifiers must be filled before the first use, and later changes to their length go unnoticed.
std::vector<ModifierRow> MakeRows() {
    using enum TabletRule;
    const Modifiers& m = Modifiers::Instance();
    // For modes whose number of choices does not come from the length of a value table.
    const int choices = Modifiers::kChoiceCount;
    const int doomsday = CountOf(m.doomsdayModifierTimes);
    const auto speed = &Modifiers::GetSprintSpeedValueString;
    // The three helpers fill ModifierRow by position, so they must follow the order of its
    // members. A row has either the two mode pointers or the two flag pointers, and the other two
    // are null; Get, Set and IsDefault tell them apart by whether mode is null.
    const auto mode = [](TabletRule rule, const char* title, const char* key, int Modifiers::*field,
                         int ModSource::*preset, int count, std::string (*text)(int)) {
        return ModifierRow{rule, title, key, Kind::Mode, field, nullptr, preset, nullptr, false, count, text};
    };
    // Only wall jumps pass inverted. A flag has no text function, because Line writes it as on or
    // off.
    const auto flag = [](TabletRule rule, const char* title, const char* key, bool Modifiers::*field,
                         bool ModSource::*preset, bool inverted = false) {
        return ModifierRow{rule, title, key, Kind::Flag, nullptr, field, nullptr, preset, inverted, 2, nullptr};
    };
    // Stored as a mode, an index into the times, but without a text function: Line needs the
    // seconds as well as the index.
    const auto delay = [doomsday](TabletRule rule, const char* title, const char* key, int Modifiers::*field,
                                  int ModSource::*preset) {
        return ModifierRow{rule, title, key, Kind::Doomsday, field, nullptr, preset, nullptr, false, doomsday, nullptr};
    };
    return {
        mode(ModifierGravity, "Modifiers/Gravity", "GravityMode", &Modifiers::gravityMode, &ModSource::gravityMode,
             CountOf(m.gravityValues), &Modifiers::GetGravityValueString),
        mode(ModifierJumpSpeed, "Modifiers/Jump Strength", "JumpSpeedMode", &Modifiers::jumpSpeedMode,
             &ModSource::jumpSpeedMode, CountOf(m.jumpSpeedValues), &Modifiers::GetJumpSpeedValueString),
        mode(ModifierSprintSpeed, "Modifiers/SprintSpeed", "SprintSpeedMode", &Modifiers::sprintSpeedMode,
             &ModSource::sprintSpeedMode, CountOf(m.sprintModifiers), speed),
        flag(ModifierWallJumpsDisabled, "Modifiers/Walljumps", "WallJumps", &Modifiers::wallJumpsDisabled,
             &ModSource::wallJumpsDisabled, true),
        flag(ModifierWallSlidesDisabled, "Modifiers/WallSlidesOff", "WallSlidesDisabled",
             &Modifiers::wallSlidesDisabled, &ModSource::wallSlidesDisabled),
        mode(ModifierGameSpeed, "Modifiers/GameSpeed", "GameSpeedMode", &Modifiers::gameSpeedMode,
             &ModSource::gameSpeedMode, CountOf(m.gameSpeedValues), speed),
        flag(ModifierDanceInvincibility, "Modifiers/DanceInvincibility", "DanceInvincibility",
             &Modifiers::danceInvincibility, &ModSource::danceInvincibility),
        mode(ModifierInvisibility, "Modifiers/Invisibility", "InvisibilityMode", &Modifiers::invisibilityMode,
             &ModSource::invisibilityMode, choices, &Modifiers::GetInvisibilityModeValueString),
        flag(ModifierMirrorControls, "Modifiers/MirrorControls", "MirrorControls", &Modifiers::mirrorControls,
             &ModSource::mirrorControls),
        mode(ModifierPlatformSpeed, "Modifiers/MoveBlockSpeed", "PlatformSpeedMode", &Modifiers::platformSpeedMode,
             &ModSource::platformSpeedMode, CountOf(m.platformMoveSpeedValues), speed),
        mode(ModifierRateOfFire, "Modifiers/ProjectileRateOfFire", "RateOfFireMode", &Modifiers::rateOfFireMode,
             &ModSource::rateOfFireMode, CountOf(m.rateOfFireValues), speed),
        mode(ModifierMultiJump, "Modifiers/MultiJump", "MultiJumpMode", &Modifiers::multiJumpMode,
             &ModSource::multiJumpMode, CountOf(m.multiJumpValues), &Modifiers::GetMultiJumpValueString),
        mode(ModifierProjectilesExplode, "Modifiers/ProjectileExplosions", "ProjectileExplosionMode",
             &Modifiers::projectileExplosionMode, &ModSource::projectileExplosionMode,
             CountOf(m.projectileExplosionScales), &Modifiers::GetProjectileExplosionValueString),
        mode(ModifierCharacterSize, "Modifiers/CharacterSize", "CharacterSizeMode", &Modifiers::characterSizeMode,
             &ModSource::characterSizeMode, CountOf(m.characterScales), &Modifiers::GetCharacterSizeValueString),
        flag(ModifierJetpackMode, "Modifiers/JetPacksExclamation", "JetpackMode", &Modifiers::jetpackMode,
             &ModSource::jetpackMode),
        mode(ModifierPostDeathBehaviorMode, "Modifiers/PostDeathBehaviour", "PostDeathBehaviorMode",
             &Modifiers::postDeathBehaviorMode, &ModSource::postDeathBehaviorMode, choices,
             &Modifiers::GetPostDeathBehaviorValueString),
        mode(ModifierMirrorLevel, "Modifiers/MirrorLevel", "CameraFlipMode", &Modifiers::cameraFlipMode,
             &ModSource::cameraFlipMode, choices, &Modifiers::GetCameraFlipValueString),
        delay(ModifierDoomsdayMeteors, "Modifiers/DoomsdayMeteors", "DoomsdayMeteorsMode",
              &Modifiers::doomsdayMeteorsMode, &ModSource::doomsdayMeteorsMode),
        delay(ModifierDoomsdayLava, "Modifiers/DoomsdayLava", "DoomsdayLavaMode", &Modifiers::doomsdayLavaMode,
              &ModSource::doomsdayLavaMode),
        flag(ModifierPlayerPlayerCollisions, "Modifiers/PlayerPlayerCollisions", "PlayerPlayerCollisions",
             &Modifiers::playerPlayerCollisions, &ModSource::playerPlayerCollisions),
        mode(ModifierProjectileSpeed, "Modifiers/ProjectileSpeed", "ProjectileSpeedMode",
             &Modifiers::projectileSpeedMode, &ModSource::projectileSpeedMode, CountOf(m.projectileSpeedValues), speed),
        flag(ModifierFrictionless, "Modifiers/Frictionless", "Frictionless", &Modifiers::frictionless,
             &ModSource::frictionless),
    };
}

}  // namespace

// Made once, on the first call, and never changed, so the span and the pointers from Find stay
// valid while the program runs.
std::span<const ModifierRow> ModifierRow::All() {
    static const std::vector<ModifierRow> rows = MakeRows();
    return rows;
}

// Gives null for a rule without a row, so callers must check.
const ModifierRow* ModifierRow::Find(TabletRule rule) {
    for (const ModifierRow& row : All()) {
        if (row.rule == rule) return &row;
    }
    return nullptr;
}

std::string ModifierRow::Line(const Modifiers& mods) const {
    switch (kind) {
        // Clamped here too, as the field may have been written without Set.
        case Kind::Mode: return text(Modifiers::ClampMode(mods.*mode, static_cast<std::size_t>(modeCount)));
        // Get turns an inverted flag round: with wallJumpsDisabled true it gives 0, and the line
        // for wall jumps says off.
        case Kind::Flag: return Modifiers::GetOnOffValueString(Get(mods) != 0);
        case Kind::Doomsday: {
            const int index = Modifiers::ClampMode(mods.*mode, static_cast<std::size_t>(modeCount));
            // The index was clamped to a length taken from the shared Modifiers, while the times
            // are read from mods, so both tables must be equally long.
            const int seconds = mods.doomsdayModifierTimes[static_cast<std::size_t>(index)];
            return rule == TabletRule::ModifierDoomsdayLava ? Modifiers::GetDoomsdayLavaValueString(index, seconds)
                                                            : Modifiers::GetDoomsdayMeteorsValueString(index, seconds);
        }
    }
    return {};
}

bool ModifierRow::IsDefault(const Modifiers& mods) const {
    const auto& preset = RulePresets::Instance().defaultRuleset;
    // Without a default ruleset, the initial values of ModSource count as the defaults.
    const ModSource usual = preset ? preset->mods : ModSource();
    // Both sides are compared as stored, so inverted plays no part.
    return mode ? mods.*mode == usual.*presetMode : mods.*flag == usual.*presetFlag;
}

}  // namespace tarnwick
