/*
 * Compares each rule row's value in force with the default preset and gathers the lines of those
 * that differ into one text.
 */
#include "engine/text/localization.h"
#include "game/core/game_state.h"
#include "game/frame/modifiers.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/rules/rule_rows.h"

namespace tarnwick {

std::string RoomRules::GetRulesListString(bool /*inLobby*/) {
    const RoomRules& now = Instance();
    const GameRulePreset& usual = *RulePresets::Instance().defaultRuleset;
    const bool inMatch = GameState::Place().inMatch;
    if (inMatch && now.gameMode != GameMode::PARTY && now.gameMode != GameMode::CREATIVE) return {};

    std::string summary;
    for (const RuleRow* row : RuleRow::InSummaryOrder()) {
        // Outside a match this test is passed over, so rows tied to one mode are listed whatever
        // the mode.
        if (inMatch && row->onlyIn && *row->onlyIn != now.gameMode) continue;
        if (!row->Same(usual, now)) Modifiers::AddModString(summary, Translate(row->titleTerm), row->Line(now));
    }
    return summary;
}

}  // namespace tarnwick
