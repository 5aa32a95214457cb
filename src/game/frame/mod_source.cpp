/*
 * Moves a set of modifier modes between the live Modifiers object, XML attributes and tuning data.
 * One list of names and member pointers drives every transfer, and each operation passes it a
 * visitor that uses the parts it needs. Numbers that come from XML or tuning are clamped right
 * after reading, while copies to and from the live object are taken as they are.
 */
#include "game/frame/mod_source.h"

#include <pugixml.hpp>

#include "game/core/game_xml.h"
#include "game/frame/modifiers.h"
#include "game/frame/tuning_reader.h"

namespace tarnwick {
namespace {

/// Calls `visit(name, field of ModSource, field of Modifiers)` for every modifier, in the order of the file format.
void ForEachModifier(auto&& visit) {
    // A new modifier needs a line here as well as a field in both types. Without it the field
    // would still count in the comparison of two sources, but would be neither copied, saved nor
    // loaded. The names are also the XML attributes and tuning keys, so renaming one cuts it off
    // from data already written.
    visit("GravityMode", &ModSource::gravityMode, &Modifiers::gravityMode);
    visit("JumpSpeedMode", &ModSource::jumpSpeedMode, &Modifiers::jumpSpeedMode);
    visit("SprintSpeedMode", &ModSource::sprintSpeedMode, &Modifiers::sprintSpeedMode);
    visit("WallJumpsDisabled", &ModSource::wallJumpsDisabled, &Modifiers::wallJumpsDisabled);
    visit("WallSlidesDisabled", &ModSource::wallSlidesDisabled, &Modifiers::wallSlidesDisabled);
    visit("GameSpeedMode", &ModSource::gameSpeedMode, &Modifiers::gameSpeedMode);
    visit("DanceInvincibility", &ModSource::danceInvincibility, &Modifiers::danceInvincibility);
    visit("InvisibilityMode", &ModSource::invisibilityMode, &Modifiers::invisibilityMode);
    visit("MirrorControls", &ModSource::mirrorControls, &Modifiers::mirrorControls);
    visit("PlatformSpeedMode", &ModSource::platformSpeedMode, &Modifiers::platformSpeedMode);
    visit("RateOfFireMode", &ModSource::rateOfFireMode, &Modifiers::rateOfFireMode);
    visit("MultiJumpMode", &ModSource::multiJumpMode, &Modifiers::multiJumpMode);
    visit("ProjectileExplosionMode", &ModSource::projectileExplosionMode, &Modifiers::projectileExplosionMode);
    visit("CharacterSizeMode", &ModSource::characterSizeMode, &Modifiers::characterSizeMode);
    visit("JetpackMode", &ModSource::jetpackMode, &Modifiers::jetpackMode);
    visit("PostDeathBehaviorMode", &ModSource::postDeathBehaviorMode, &Modifiers::postDeathBehaviorMode);
    visit("CameraFlipMode", &ModSource::cameraFlipMode, &Modifiers::cameraFlipMode);
    visit("DoomsdayMeteorsMode", &ModSource::doomsdayMeteorsMode, &Modifiers::doomsdayMeteorsMode);
    visit("DoomsdayLavaMode", &ModSource::doomsdayLavaMode, &Modifiers::doomsdayLavaMode);
    visit("PlayerPlayerCollisions", &ModSource::playerPlayerCollisions, &Modifiers::playerPlayerCollisions);
    visit("ProjectileSpeedMode", &ModSource::projectileSpeedMode, &Modifiers::projectileSpeedMode);
    // The one pair whose live field has a different name.
    visit("PreviewModsInTreehouse", &ModSource::previewModsInTreehouse, &Modifiers::modsPreview);
    visit("ForceLobbyModifiers", &ModSource::forceLobbyModifiers, &Modifiers::forceLobbyModifiers);
    visit("Frictionless", &ModSource::frictionless, &Modifiers::frictionless);
}

void ReadAttribute(const pugi::xml_node& element, const char* name, int& mode) {
    // The type of the field selects between the two overloads, so the visitor in ReadFromXmlNode
    // can treat numbers and flags alike.
    mode = GameXml::ParseAttrInt(element, name, 0);
}

void ReadAttribute(const pugi::xml_node& element, const char* name, bool& flag) {
    flag = GameXml::ParseAttrBool(element, name, false);
}

}  // namespace

void ModSource::ReadFromModSettings() {
    const Modifiers& modifiers = Modifiers::Instance();
    ForEachModifier([&](const char*, auto own, auto live) { this->*own = modifiers.*live; });
}

void ModSource::WriteToModSettings(bool includeTreehouseSettings) const {
    Modifiers& modifiers = Modifiers::Instance();
    // Works on a copy so that the list can be written whole: when the tree-house flags are
    // excluded, the copy takes their live values and writes them back unchanged.
    ModSource written = *this;
    if (!includeTreehouseSettings) {
        written.previewModsInTreehouse = modifiers.modsPreview;
        written.forceLobbyModifiers = modifiers.forceLobbyModifiers;
    }
    ForEachModifier([&](const char*, auto own, auto live) { modifiers.*live = written.*own; });
}

bool ModSource::IsCurrentlyApplied() const {
    // Compares the stored modes, unclamped and with the two tree-house flags. Whether the
    // modifiers are in effect, as ModsApplied() tells, plays no part.
    ModSource current;
    current.ReadFromModSettings();
    return *this == current;
}

void ModSource::WriteToXmlNode(pugi::xml_node element) const {
    ForEachModifier([&](const char* name, auto own, auto) { GameXml::AddAttribute(element, name, this->*own); });
}

void ModSource::ReadFromXmlNode(const pugi::xml_node& element) {
    // Overwrites every field, so nothing from before the call survives where an attribute is
    // missing.
    ForEachModifier([&](const char* name, auto own, auto) { ReadAttribute(element, name, this->*own); });
    ClampNumericValues();
}

void ModSource::ReadTuning(TuningReader& tuning) {
    ForEachModifier([&](const char* name, auto own, auto) { tuning.Read(name, this->*own); });
    ClampNumericValues();
}

void ModSource::ClampNumericValues() {
    // The tables come from the tuned instance, so the upper limits follow the tuning and not the
    // lengths written in the header.
    const Modifiers& tables = Modifiers::Instance();
    const auto clampTo = [](int& mode, const auto& table) { mode = Modifiers::ClampMode(mode, table.size()); };

    // With three gravity values, mode 7 becomes 2 and mode -1 becomes 0.
    clampTo(gravityMode, tables.gravityValues);
    clampTo(jumpSpeedMode, tables.jumpSpeedValues);
    clampTo(sprintSpeedMode, tables.sprintModifiers);
    clampTo(gameSpeedMode, tables.gameSpeedValues);
    // The same mode also selects the rotator speed; that accessor clamps again to its own table.
    clampTo(platformSpeedMode, tables.platformMoveSpeedValues);
    clampTo(rateOfFireMode, tables.rateOfFireValues);
    clampTo(multiJumpMode, tables.multiJumpValues);
    clampTo(projectileExplosionMode, tables.projectileExplosionScales);
    clampTo(characterSizeMode, tables.characterScales);
    // Meteors and lava share one table of delays. With its 14 default entries the highest mode is
    // 13, which stands for 300 seconds.
    clampTo(doomsdayMeteorsMode, tables.doomsdayModifierTimes);
    clampTo(doomsdayLavaMode, tables.doomsdayModifierTimes);
    clampTo(projectileSpeedMode, tables.projectileSpeedValues);
    // These three select an enum member and have no table, so they are held to 0 to 3 by the
    // member count.
    for (int* choice : {&invisibilityMode, &postDeathBehaviorMode, &cameraFlipMode}) {
        *choice = Modifiers::ClampMode(*choice, Modifiers::kChoiceCount);
    }
}

}  // namespace tarnwick
