#include "game/frame/mod_source.h"

#include <pugixml.hpp>

#include "game/core/game_xml.h"
#include "game/frame/modifiers.h"
#include "game/frame/tuning_reader.h"

namespace tarnwick {
namespace {

/// Calls `visit(name, field of ModSource, field of Modifiers)` for every modifier, in the order of the file format.
void ForEachModifier(auto&& visit) {
    visit("GravityMode", &ModSource::GravityMode, &Modifiers::GravityMode);
    visit("JumpSpeedMode", &ModSource::JumpSpeedMode, &Modifiers::JumpSpeedMode);
    visit("SprintSpeedMode", &ModSource::SprintSpeedMode, &Modifiers::SprintSpeedMode);
    visit("WallJumpsDisabled", &ModSource::WallJumpsDisabled, &Modifiers::wallJumpsDisabled);
    visit("WallSlidesDisabled", &ModSource::WallSlidesDisabled, &Modifiers::wallSlidesDisabled);
    visit("GameSpeedMode", &ModSource::GameSpeedMode, &Modifiers::GameSpeedMode);
    visit("DanceInvincibility", &ModSource::DanceInvincibility, &Modifiers::danceInvincibility);
    visit("InvisibilityMode", &ModSource::InvisibilityMode, &Modifiers::invisibilityMode);
    visit("MirrorControls", &ModSource::MirrorControls, &Modifiers::mirrorControls);
    visit("PlatformSpeedMode", &ModSource::PlatformSpeedMode, &Modifiers::PlatformSpeedMode);
    visit("RateOfFireMode", &ModSource::RateOfFireMode, &Modifiers::RateOfFireMode);
    visit("MultiJumpMode", &ModSource::MultiJumpMode, &Modifiers::MultiJumpMode);
    visit("ProjectileExplosionMode", &ModSource::ProjectileExplosionMode, &Modifiers::ProjectileExplosionMode);
    visit("CharacterSizeMode", &ModSource::CharacterSizeMode, &Modifiers::CharacterSizeMode);
    visit("JetpackMode", &ModSource::JetpackMode, &Modifiers::jetpackMode);
    visit("PostDeathBehaviorMode", &ModSource::PostDeathBehaviorMode, &Modifiers::PostDeathBehaviorMode);
    visit("CameraFlipMode", &ModSource::CameraFlipMode, &Modifiers::CameraFlipMode);
    visit("DoomsdayMeteorsMode", &ModSource::DoomsdayMeteorsMode, &Modifiers::DoomsdayMeteorsMode);
    visit("DoomsdayLavaMode", &ModSource::DoomsdayLavaMode, &Modifiers::DoomsdayLavaMode);
    visit("PlayerPlayerCollisions", &ModSource::PlayerPlayerCollisions, &Modifiers::playerPlayerCollisions);
    visit("ProjectileSpeedMode", &ModSource::ProjectileSpeedMode, &Modifiers::ProjectileSpeedMode);
    visit("PreviewModsInTreehouse", &ModSource::PreviewModsInTreehouse, &Modifiers::modsPreview);
    visit("ForceLobbyModifiers", &ModSource::ForceLobbyModifiers, &Modifiers::forceLobbyModifiers);
    visit("Frictionless", &ModSource::Frictionless, &Modifiers::frictionless);
}

void ReadAttribute(const pugi::xml_node& element, const char* name, int& mode) {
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
    ModSource written = *this;
    if (!includeTreehouseSettings) {
        written.PreviewModsInTreehouse = modifiers.modsPreview;
        written.ForceLobbyModifiers = modifiers.forceLobbyModifiers;
    }
    ForEachModifier([&](const char*, auto own, auto live) { modifiers.*live = written.*own; });
}

bool ModSource::IsCurrentlyApplied() const {
    ModSource current;
    current.ReadFromModSettings();
    return *this == current;
}

void ModSource::WriteToXmlNode(pugi::xml_node element) const {
    ForEachModifier([&](const char* name, auto own, auto) { GameXml::AddAttribute(element, name, this->*own); });
}

void ModSource::ReadFromXmlNode(const pugi::xml_node& element) {
    ForEachModifier([&](const char* name, auto own, auto) { ReadAttribute(element, name, this->*own); });
    ClampNumericValues();
}

void ModSource::ReadTuning(TuningReader& tuning) {
    ForEachModifier([&](const char* name, auto own, auto) { tuning.Read(name, this->*own); });
    ClampNumericValues();
}

void ModSource::ClampNumericValues() {
    const Modifiers& tables = Modifiers::Instance();
    const auto clampTo = [](int& mode, const auto& table) { mode = Modifiers::ClampMode(mode, table.size()); };

    clampTo(GravityMode, tables.GravityValues);
    clampTo(JumpSpeedMode, tables.JumpSpeedValues);
    clampTo(SprintSpeedMode, tables.SprintModifiers);
    clampTo(GameSpeedMode, tables.GameSpeedValues);
    clampTo(PlatformSpeedMode, tables.PlatformMoveSpeedValues);
    clampTo(RateOfFireMode, tables.RateOfFireValues);
    clampTo(MultiJumpMode, tables.MultiJumpValues);
    clampTo(ProjectileExplosionMode, tables.ProjectileExplosionScales);
    clampTo(CharacterSizeMode, tables.CharacterScales);
    clampTo(DoomsdayMeteorsMode, tables.DoomsdayModifierTimes);
    clampTo(DoomsdayLavaMode, tables.DoomsdayModifierTimes);
    clampTo(ProjectileSpeedMode, tables.ProjectileSpeedValues);
    for (int* choice : {&InvisibilityMode, &PostDeathBehaviorMode, &CameraFlipMode}) {
        *choice = Modifiers::ClampMode(*choice, Modifiers::kChoiceCount);
    }
}

}  // namespace tarnwick
