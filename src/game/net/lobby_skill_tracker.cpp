/*
 * Holds one optional rating per lobby slot and replaces it after each match. A new lobby player
 * starts a routine that waits for the skill values and then fills the slot, and a leaving player
 * empties it. Match results go to RateMatch, which ranks the rated players, sends out the new
 * ratings and stores them for the next match.
 */
#include "game/net/lobby_skill_tracker.h"

#include "game/core/events/match_events.h"
#include "game/core/events/player_events.h"
#include "game/net/game_player.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"

namespace tarnwick {

void LobbySkillTracker::Awake() {
    GameEventManager::ChangeListener<LobbyPlayerCreatedEvent, LobbyPlayerRemovedEvent, GameResultsEvent>(*this, true);
}

void LobbySkillTracker::HandleEvent(GameEvent& e) {
    if (const auto* created = e.As<LobbyPlayerCreatedEvent>(); created && created->lobbyPlayerObj) {
        StartRoutine(WaitForSkill(created->lobbyPlayerObj->GetComponent<LobbyPlayer>()));
    }
    if (const auto* removed = e.As<LobbyPlayerRemovedEvent>(); removed && IsNetworkNumber(removed->playerNumber)) {
        ratings[removed->playerNumber - 1].reset();
    }
    // A ranking needs at least two scores.
    if (const auto* match = e.As<GameResultsEvent>(); match && match->playerScores.size() >= 2) {
        try {
            RateMatch(*match);
        } catch (const std::exception& error) {
            Log::Error("Exception while updating player skill: {}", error.what());
        }
    }
}

// A mean of 0 stands for a skill that has not arrived. The player may vanish during the wait, so
// both it and its number are checked afterwards.
Routine LobbySkillTracker::WaitForSkill(Ref<LobbyPlayer> player) {
    while (player && player->skillMean == 0) co_await NextFrame();
    if (player && IsNetworkNumber(player->networkNumber)) {
        ratings[player->networkNumber - 1] = Rating{player->skillMean, player->skillStdDev};
    }
}

// The scores come in turn order, so each is matched to its rating by network number.
void LobbySkillTracker::RateMatch(const GameResultsEvent& match) {
    const auto& scores = match.playerScores;
    std::vector<int> numbers;
    std::vector<SkillCalculator::Result> results;
    for (int number = 1; number <= kLobbySlots; ++number) {
        const auto own = std::find_if(scores.begin(), scores.end(), [&](const auto& entry) {
            return entry.first && entry.first->networkNumber == number;
        });
        // A player without a rating is left out of the results, yet their score still counts
        // below.
        if (own == scores.end() || !ratings[number - 1]) continue;
        // Rank is one more than the number of higher scores, so ties share it: 30, 20, 20, 10 give
        // 1, 2, 2, 4.
        const auto ahead =
            std::count_if(scores.begin(), scores.end(), [&](const auto& entry) { return entry.second > own->second; });
        numbers.push_back(number);
        results.push_back({*ratings[number - 1], static_cast<int>(ahead) + 1});
    }

    const std::vector<Rating> renewed = SkillCalculator{}.NewRatings(results);
    for (std::size_t i = 0; i < renewed.size(); ++i) {
        // The new ratings are matched to results and numbers by index.
        const Rating& before = results[i].rating;
        const Rating& after = renewed[i];
        Log::Info("Player {} skill updated: [{}, {}] => [{}, {}]", numbers[i], before.mean, before.standardDeviation,
                  after.mean, after.standardDeviation);
        SendToAll(MsgPlayerSkillUpdated{numbers[i], after.mean, after.standardDeviation});
        ratings[numbers[i] - 1] = after;
    }
}

}  // namespace tarnwick
