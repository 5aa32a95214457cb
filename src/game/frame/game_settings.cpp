/*
 * Creates the run's single settings object, guards access to its limits and point types, and
 * decides when modifiers reach the engine's time scale. Construction reads the tuning and the
 * presets from one asset and then applies the default preset. The object is built on the first
 * GetInstance call and dropped when the engine resets.
 */
#include "game/frame/game_settings.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/time.h"
#include "game/frame/modifiers.h"
#include "game/frame/tuning_reader.h"
#include "game/net/lobby_manager.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

// The rules of the run; a new engine reads them afresh.
std::unique_ptr<GameSettings> gameSettings;
// A reference from GetInstance dangles after this reset, so callers fetch it again instead of
// keeping it across engines.
const bool forgetsGameSettings = Resets::Add(Resets::Engine, [] { gameSettings.reset(); });

}  // namespace

GameSettings& GameSettings::GetInstance() {
    if (!gameSettings) gameSettings.reset(new GameSettings);
    return *gameSettings;
}

GameSettings::GameSettings() {
    TuningReader::ReadAsset("GameWideSettings", [this](TuningReader& tuning) {
        // Fills the fields inherited from GameTuning; the presets come from the same asset.
        ReadTuning(tuning);
        ReadPresetTuning(tuning);
    });
    rulePresetList = RulePresets;
    // Blocks are left out because ReadBlockSettings goes through EnsureItemFilterBuilt to
    // GetInstance, and `gameSettings` is still null here: the constructor would start again.
    ReadParts(*DefaultRuleset, true, true, /*blocks=*/false, true);
}

// With the default bounds of 1 and 100, a value of 250 is stored as 100 and 0 as 1.
void GameSettings::SetMaxScore(int value) { maxScore = Clamp(value, minMaxScore, maxMaxScore); }
void GameSettings::SetMaxTime(int value) { maxTime = Clamp(value, minMaxTime, maxMaxTime); }
void GameSettings::SetMaxRounds(int value) { maxRounds = Clamp(value, minMaxRounds, maxMaxRounds); }

bool GameSettings::HasPointType(pointBlockType type, const char* action) const {
    if (points.Contains(type)) return true;
    Log::Warning(
        "Cannot {} point type: {}. Type does not exist in dictionary. If this is not one of the unused types, verify "
        "that the points are being set up properly.",
        action, EnumName(type));
    return false;
}

bool GameSettings::PointTypeEnabled(pointBlockType type) const {
    // A missing type stops at the warning and counts as false, so At is not reached without an
    // entry.
    return HasPointType(type, "check") && points.At(type).Enabled;
}

bool GameSettings::AlwaysAwardPointType(pointBlockType type) const {
    return HasPointType(type, "check") && points.At(type).AlwaysAward;
}

int GameSettings::PointTypeValue(pointBlockType type) const {
    return HasPointType(type, "get value of") ? points.At(type).Value : minPointValue;
}

void GameSettings::SetPointTypeEnabled(pointBlockType type, bool enabled) {
    if (HasPointType(type, "enable")) points.At(type).Enabled = enabled;
}

void GameSettings::SetAlwaysAwardPointType(pointBlockType type, bool alwaysAward) {
    if (HasPointType(type, "modify")) points.At(type).AlwaysAward = alwaysAward;
}

void GameSettings::SetPointTypeValue(pointBlockType type, int value) {
    if (HasPointType(type, "change value of")) points.At(type).Value = value;
}

bool GameSettings::HaveNonDefaultRules() const {
    const bool inHub = LobbyManager::instance && LobbyManager::instance->CurrentLevelSelectController;
    const bool rulesMatter = inHub || gameMode == GameMode::CREATIVE || gameMode == GameMode::PARTY;
    return rulesMatter && !DefaultRuleset->IsCurrentlyApplied(true, false, false, false);
}

void GameSettings::OnGameStart() {
    Modifiers& modifiers = Modifiers::GetInstance();
    modifiers.modsApplied = true;
    Time::SetScale(modifiers.GameSpeed());
}

// With modified rules there is no current preset, and the modifiers stay as they are. The time
// scale comes last so that it follows the preset's game speed.
void GameSettings::OnTreehouseStart() {
    Modifiers& modifiers = Modifiers::GetInstance();
    modifiers.modsApplied = modifiers.modsPreview;
    if (const auto preset = GetCurrentRuleset()) ReadModifiers(*preset);
    Time::SetScale(modifiers.GameSpeed());
}

void GameSettings::ResetModsToDefaults() { ModSource().WriteToModSettings(true); }

void GameSettings::ApplySaveFileOverrides() {
    AFKAutoKickTime = StatTracker::Instance().GetSaveFileDataForMainUser().AFKAutoKickTime;
    CurrentLobbyAFKAutoKickTime = AFKAutoKickTime;
}

#ifdef NDEBUG
bool GameSettings::debugBuild = false;
#else
bool GameSettings::debugBuild = true;
#endif

}  // namespace tarnwick
