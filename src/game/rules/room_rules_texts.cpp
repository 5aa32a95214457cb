#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "game/frame/modifiers.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"

namespace tarnwick {
namespace {

constexpr int kScorePerPoint = 50;

std::string SecondsText(const std::string& seconds) {
    return seconds + " " + Translate("RuleBook/secondsAbbreviation");
}

}  // namespace

std::string RoomRules::GetPointLimitValueString(int maxScore) { return std::to_string(maxScore / kScorePerPoint); }

std::string RoomRules::GetLengthLimitValueString(GameLimitType limitType, int maxRounds, int maxTime) {
    const int minutes = maxTime / 60;
    switch (limitType) {
        case GameLimitType::NONE: return Translate("RuleBook/NoLimit");
        case GameLimitType::TIME:
            return Translate(minutes == 1 ? "RuleBook/MinuteSingular" : "RuleBook/MinutePlural", minutes);
        case GameLimitType::ROUNDS:
            return Translate(maxRounds == 1 ? "RuleBook/RoundSingular" : "RuleBook/RoundPlural", maxRounds);
    }
    return {};
}

std::string RoomRules::GetPlacementTimerValueString(bool usePlaceTimer, float placeTime) {
    return usePlaceTimer ? SecondsText(FloatToText(placeTime)) : Translate("RuleBook/Off");
}

std::string RoomRules::GetRunTimerValueString(int runTimerLimit) {
    return runTimerLimit >= 1 ? SecondsText(std::to_string(runTimerLimit)) : Translate("RuleBook/Off");
}

std::string RoomRules::GetDoublePartyBoxValueString(tarnwick::DoublePartyBox value) {
    switch (value) {
        case DoublePartyBox::Off: return Translate("RuleBook/Off");
        case DoublePartyBox::TwoPlayers: return Translate("RuleBook/TwoPlayers");
        case DoublePartyBox::Always: return Translate("RuleBook/Always");
    }
    return {};
}

std::string RoomRules::GetRespawnModeValueString(RespawnMode mode, int count) {
    const auto counted = [count](const char* term) { return fmt::format("{} {}", count, Translate(term)); };
    switch (mode) {
        case RespawnMode::Off: return Translate("RuleBook/Off");
        case RespawnMode::LivesPerRound: return counted("RuleBook/Presets/LivesPerRound");
        case RespawnMode::RespawnsPerRound: return counted("RuleBook/Presets/RespawnsPerRound");
        case RespawnMode::RespawnsPerMatch: return counted("RuleBook/Presets/RespawnsPermatch");
    }
    return {};
}

std::string RoomRules::GetPartyBoxModeValueString(PartyBoxMode mode) {
    switch (mode) {
        case PartyBoxMode::Standard: return Translate("RuleBook/Presets/Standard");
        case PartyBoxMode::Disabled: return Translate("RuleBook/Presets/Disabled");
        case PartyBoxMode::AutoRandom: return Translate("RuleBook/Presets/AutoPick");
    }
    return {};
}

std::string RoomRules::GetRulesListString(bool /*inLobby*/) {
    const RoomRules& now = Instance();
    const GameRulePreset& usual = *RulePresets::Instance().DefaultRuleset;
    const bool inMatch = LobbyManager::instance && LobbyManager::instance->CurrentGameController;
    const bool party = !inMatch || now.gameMode == GameMode::PARTY;
    const bool creative = !inMatch || now.gameMode == GameMode::CREATIVE;
    if (!party && !creative) return {};

    std::string summary;
    const auto line = [&](bool differs, const char* term, const std::string& value) {
        if (differs) Modifiers::AddModString(summary, Translate(term), value);
    };
    const bool otherRounds = now.gameLimitType == GameLimitType::ROUNDS && now.maxRounds != usual.MaxRounds;

    line(now.maxScore != usual.MaxScore, "RuleBook/Points to Win", GetPointLimitValueString(now.maxScore));
    line(now.gameLimitType != usual.GameLimitType || otherRounds, "RuleBook/Length Limit",
         GetLengthLimitValueString(now.gameLimitType, now.maxRounds, now.maxTime));
    line(now.UsePlaceTimer != usual.UsePlaceTimer || now.PlaceTime != usual.PlaceTime, "RuleBook/Placement Timer",
         GetPlacementTimerValueString(now.UsePlaceTimer, now.PlaceTime));
    line(now.RunTimerLimit != usual.RunTimerLimit, "RuleBook/RunTimerLimit", GetRunTimerValueString(now.RunTimerLimit));
    line(now.respawnMode != usual.respawnMode, "RuleBook/Presets/Respawn",
         GetRespawnModeValueString(now.respawnMode, now.numRespawns));
    line(party && now.partyBoxMode != usual.partyBoxMode, "RuleBook/Presets/PartyBoxMode",
         GetPartyBoxModeValueString(now.partyBoxMode));
    line(party && now.DoublePartyBox != usual.DoublePartyBox, "RuleBook/DoublePartyBoxText",
         GetDoublePartyBoxValueString(now.DoublePartyBox));
    line(creative && now.CreativePiecesPerRound != usual.CreativePiecesPerRound, "RuleBook/PiecePerRound",
         std::to_string(now.CreativePiecesPerRound));
    return summary;
}

}  // namespace tarnwick
