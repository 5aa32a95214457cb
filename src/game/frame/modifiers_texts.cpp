/*
 * Builds the translated list of active modifiers and turns mode numbers into words.
 * GetCurrentModifierListString lets ActiveModifierLines read and clamp the settings, then adds a
 * preview line in the hub. Entries go through AddModString, which joins names and values into one
 * string. Most value getters are tables read by TextOfMode, so the order of terms in a table fixes
 * what each mode number says.
 */
#include <initializer_list>

#include "engine/text/localization.h"
#include "game/core/game_state.h"
#include "game/frame/mod_source.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

constexpr const char* kOff = "RuleBook/Off";

// The mode is an index checked at both ends, so an unknown one gives an empty string and not a
// read past the list. With the three gravity terms, mode 2 gives the text of "Modifiers/High",
// while 3 and -1 give "".
std::string TextOfMode(int mode, std::initializer_list<const char*> terms) {
    return mode >= 0 && mode < std::ssize(terms) ? Translate(terms.begin()[mode]) : "";
}

std::string ActiveModifierLines(const Modifiers& modifiers) {
    ModSource mods;
    mods.ReadFromModSettings();
    // Has to follow the read, because the clamped numbers are the ones that index the tables
    // below.
    mods.ClampNumericValues();

    std::string lines;
    // Without a value the name stands alone. Arguments are evaluated before the call, so value
    // texts are built even for modifiers that are off.
    const auto flag = [&](bool on, const char* term, const std::optional<std::string>& value = std::nullopt) {
        if (on) Modifiers::AddModString(lines, Translate(term), value);
    };
    // Zero is left out, so the first term of a table passed here does not appear in this list.
    const auto mode = [&](int value, const char* term, std::string (*text)(int)) {
        flag(value != 0, term, text(value));
    };
    // Five settings share this scale, so a change to its terms changes the lines of all five.
    const auto speed = &Modifiers::GetSprintSpeedValueString;

    mode(mods.gravityMode, "Modifiers/Gravity", &Modifiers::GetGravityValueString);
    mode(mods.jumpSpeedMode, "Modifiers/Jump Strength", &Modifiers::GetJumpSpeedValueString);
    mode(mods.multiJumpMode, "Modifiers/MultiJump", &Modifiers::GetMultiJumpValueString);
    flag(mods.playerPlayerCollisions, "Modifiers/PlayersCollide");
    // The setting is a negative one: when it is true, the line has to say that wall jumps are off.
    flag(mods.wallJumpsDisabled, "Modifiers/Walljumps", Modifiers::GetOnOffValueString(false));
    mode(mods.sprintSpeedMode, "Modifiers/SprintSpeed", speed);
    mode(mods.gameSpeedMode, "Modifiers/GameSpeed", speed);
    flag(mods.frictionless, "Modifiers/Frictionless", Modifiers::GetOnOffValueString(true));
    mode(mods.postDeathBehaviorMode, "Modifiers/PostDeathBehaviour", &Modifiers::GetPostDeathBehaviorValueString);
    mode(mods.characterSizeMode, "Modifiers/CharacterSize", &Modifiers::GetCharacterSizeValueString);
    flag(mods.jetpackMode, "Modifiers/JetPacksExclamation");
    mode(mods.invisibilityMode, "Modifiers/Invisible", &Modifiers::GetInvisibilityModeValueString);
    flag(mods.danceInvincibility, "Modifiers/DanceInvincibility");
    flag(mods.mirrorControls, "Modifiers/MirrorControls");
    mode(mods.platformSpeedMode, "Modifiers/MoveBlockSpeed", speed);
    mode(mods.rateOfFireMode, "Modifiers/ProjectileRateOfFire", speed);
    mode(mods.projectileSpeedMode, "Modifiers/ProjectileSpeed", speed);
    mode(mods.projectileExplosionMode, "Modifiers/ProjectileExplosions", &Modifiers::GetProjectileExplosionValueString);
    mode(mods.cameraFlipMode, "Modifiers/MirrorLevel", &Modifiers::GetCameraFlipValueString);
    // Goes through flag because the value text also needs the delay, which comes from the
    // Modifiers object and not from mods.
    flag(mods.doomsdayMeteorsMode != 0, "Modifiers/DoomsdayMeteors",
         Modifiers::GetDoomsdayMeteorsValueString(mods.doomsdayMeteorsMode, modifiers.DoomsdayMeteorsDelay()));
    flag(mods.doomsdayLavaMode != 0, "Modifiers/DoomsdayLava",
         Modifiers::GetDoomsdayLavaValueString(mods.doomsdayLavaMode, modifiers.DoomsdayLavaDelay()));
    return lines;
}

}  // namespace

std::string Modifiers::GetGravityValueString(int mode) {
    return TextOfMode(mode, {"Modifiers/Normal", "Modifiers/Low", "Modifiers/High"});
}

std::string Modifiers::GetJumpSpeedValueString(int mode) {
    return TextOfMode(mode, {"Modifiers/JumpNormal", "Modifiers/JumpLow", "Modifiers/JumpHigh", "Modifiers/Tiny Hop"});
}

std::string Modifiers::GetSprintSpeedValueString(int mode) {
    return TextOfMode(mode, {"Modifiers/SpeedNormal", "Modifiers/Slowest", "Modifiers/Slower", "Modifiers/Faster",
                             "Modifiers/Fastest"});
}

std::string Modifiers::GetMultiJumpValueString(int mode) {
    return TextOfMode(mode, {kOff, "Modifiers/Double", "Modifiers/Triple", "Modifiers/Unlimited"});
}

std::string Modifiers::GetOnOffValueString(bool on) { return Translate(on ? "RuleBook/On" : kOff); }

std::string Modifiers::GetProjectileExplosionValueString(int mode) {
    return TextOfMode(mode, {kOff, "Modifiers/Small", "Modifiers/Medium", "Modifiers/Big", "Modifiers/Huge"});
}

std::string Modifiers::GetCharacterSizeValueString(int mode) {
    return TextOfMode(mode, {"Modifiers/CharacterSizeNormal", "Modifiers/CharacterWayTiny", "Modifiers/CharacterTiny",
                             "Modifiers/CharacterBig", "Modifiers/CharacterHuge", "Modifiers/CharacterHuge"});
}

std::string Modifiers::GetPostDeathBehaviorValueString(int mode) {
    return TextOfMode(mode, {kOff, "Modifiers/Agony", "Modifiers/Ghost", "Modifiers/Zombie"});
}

std::string Modifiers::GetCameraFlipValueString(int mode) {
    return TextOfMode(mode, {kOff, "Modifiers/FlipLeftRight", "Modifiers/FlipUpDown", "Modifiers/FlipBoth"});
}

std::string Modifiers::GetInvisibilityModeValueString(int mode) {
    return TextOfMode(mode, {kOff, "Modifiers/WhenMoving", "Modifiers/WhenStationary", "RuleBook/Always"});
}

std::string Modifiers::GetDoomsdayMeteorsValueString(int mode, int delay) {
    // Any mode but zero shows the delay, whatever its number: a delay of 30 gives "30", the
    // seconds text and the delay text, parted by spaces.
    if (mode == 0) return Translate(kOff);
    return fmt::format("{} {} {}", delay, Translate("RuleBook/secondsAbbreviation"), Translate("RuleBook/Delay"));
}

std::string Modifiers::GetDoomsdayLavaValueString(int mode, int delay) {
    return GetDoomsdayMeteorsValueString(mode, delay);
}

void Modifiers::AddModString(std::string& summary, const std::string& name, const std::optional<std::string>& value) {
    // The break goes before an entry and only when something precedes it, so the list gains no
    // blank first line and no trailing break.
    if (!summary.empty()) summary += '\n';
    summary += name;
    if (value) summary += Translate("Modifiers/ColonSpace") + *value;
}

std::string Modifiers::GetCurrentModifierListString(bool forceModsApplied) const {
    std::string summary = forceModsApplied || ModsApplied() ? ActiveModifierLines(*this) : "";
    // This line is added even when no modifiers are applied, so the "Modifiers/None" text is for
    // an empty list outside the hub.
    if (GameState::Place().inHub) {
        AddModString(summary, Translate("Modifiers/PreviewInTreehouse"), GetOnOffValueString(modsPreview));
    }
    return summary.empty() ? Translate("Modifiers/None") : summary;
}

}  // namespace tarnwick
