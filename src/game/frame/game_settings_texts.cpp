/*
 * Turns settings into text for players: the lobby tag, the list of changed rules, the relay region
 * and the version. The rules list compares the current settings with the default preset row by
 * row, and leaves the wording to the rows and the translations.
 */
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "game/frame/game_settings.h"
#include "game/frame/modifiers.h"
#include "game/net/lobby_manager.h"
#include "game/rules/rule_rows.h"
#include "game/services/available_region.h"

namespace tarnwick {
namespace {

std::string FirstVersionParts(const std::string& version, std::size_t count) {
    auto parts = Split(version, '.');
    parts.resize(std::min(parts.size(), count));
    return Join(parts, ".");
}

}  // namespace

std::string GameSettings::ConvertLobbyTag(LobbyTags tag) {
    const bool known = tag >= LobbyTags::Fun && tag <= LobbyTags::CustomLevels;
    return known ? Translate("Network/Tag/" + EnumName(tag)) : "";
}

std::string GameSettings::GetRulesListString(bool /*inLobby*/) {
    const GameSettings& now = GetInstance();
    const GameRulePreset& usual = *now.DefaultRuleset;
    const bool inMatch = LobbyManager::instance && LobbyManager::instance->CurrentGameController;
    if (inMatch && now.gameMode != GameMode::PARTY && now.gameMode != GameMode::CREATIVE) return {};

    std::string summary;
    for (const RuleRow* row : RuleRow::InSummaryOrder()) {
        // A row tied to one mode is dropped only during a match in another mode; outside a match,
        // rows of every mode are compared.
        if (inMatch && row->onlyIn && *row->onlyIn != now.gameMode) continue;
        if (!row->Same(usual, now)) Modifiers::AddModString(summary, Translate(row->titleTerm), row->Line(now));
    }
    return summary;
}

std::string GameSettings::CurrentRelayRegionName() const {
    return SelectedRegion ? SelectedRegion->LocalizedName() : "";
}

std::string GameSettings::VersionNumberProd() const { return FirstVersionParts(versionNumber, 3); }

std::string GameSettings::VersionNumberToShow() const { return FirstVersionParts(versionNumber, 4); }

}  // namespace tarnwick
