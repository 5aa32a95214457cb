/*
 * Counts, for each local player, the uses of sprint and rotate, and for all of them together the
 * run and build phases that have passed. Game events add and remove players and drive the phase
 * counts, `ReceiveInput` records the uses, and `AskForHint` compares both with the tuning values
 * without changing anything.
 */
#include "game/input/control_tip_data.h"

#include "engine/core/log.h"
#include "game/core/events/match_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_event_manager.h"
#include "game/frame/game_tuning.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

ControlTipData::ControlTipData() {
    GameEventManager::ChangeListener<StartPhaseEvent, LobbyPlayerCreatedEvent, LobbyPlayerRemovedEvent>(*this, true);
}

void ControlTipData::ReceiveInput(int networkNumber, KnowledgeType knowledgeType) {
    // Only local players are entered, so input under an unknown number is ignored.
    if (PlayerKnowledge* player = playerKnowledgeDictionary.Find(networkNumber)) {
        ++(knowledgeType == KnowledgeType::SPRINT ? player->usedSprint : player->usedRotate);
    }
}

bool ControlTipData::AskForHint(KnowledgeType type, bool debugMessageOn) const {
    const GameTuning& tuning = GameTuning::Instance();
    const bool sprint = type == KnowledgeType::SPRINT;
    // The comparison is strict: with a setting of 3, the tip becomes due in the fourth round.
    const bool isTime = sprint ? runRounds > tuning.roundsTillSprintTip : buildRounds > tuning.roundsTillRotateTip;

    bool isDue = false;
    for (const auto& [number, player] : playerKnowledgeDictionary) {
        // One player below the minimum is enough for a tip; those who have reached it are passed
        // over.
        if (sprint ? player.usedSprint >= tuning.minSprints : player.usedRotate >= tuning.minRotates) continue;
        isDue |= isTime;
        if (debugMessageOn)
            Log::Info("{} doesn't know {}{}", player.playerName, sprint ? "Sprint" : "Rotate",
                      isTime ? "" : " - but still not time");
    }
    if (!isDue && debugMessageOn) Log::Info("noHint");
    return isDue;
}

void ControlTipData::HandleEvent(GameEvent& e) {
    if (const auto* start = e.As<StartPhaseEvent>()) {
        CountPhase(start->phase);
    } else if (const auto* removed = e.As<LobbyPlayerRemovedEvent>()) {
        playerKnowledgeDictionary.Remove(removed->playerNumber);
    } else if (const auto* created = e.As<LobbyPlayerCreatedEvent>()) {
        if (created->local) AddLocalPlayer(created->networkNumber, created->playerName);
    }
}

void ControlTipData::AddLocalPlayer(int networkNumber, std::string name) {
    // A number that is already known keeps its uses and does not restart the counts.
    if (playerKnowledgeDictionary.Contains(networkNumber)) return;
    playerKnowledgeDictionary[networkNumber].playerName = std::move(name);
    buildRounds = runRounds = 0;
}

void ControlTipData::CountPhase(GamePhase phase) {
    // PLAY sent twice in a row counts as one run, or as two in a challenge, while PLACE, PLAY,
    // PLACE counts as two builds.
    const bool isRepeat = std::exchange(lastPhase, phase) == phase;
    // A challenge goes from one run straight to the next.
    if (phase == GamePhase::PLAY && (!isRepeat || RoomRules::Instance().gameMode == GameMode::CHALLENGE)) ++runRounds;
    if (phase == GamePhase::PLACE && !isRepeat) ++buildRounds;
}

}  // namespace tarnwick
