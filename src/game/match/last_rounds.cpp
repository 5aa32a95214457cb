/*
 * Works out after each round whether the match has entered its last rounds and how many are left,
 * against a limit of rounds or of time. The first call past the threshold sets the count, and
 * later ones take one off, so it must be called once per round.
 */
#include "game/match/last_rounds.h"

#include <algorithm>

#include "game/frame/game_tuning.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void LastRounds::OnRoundOver(const RoomRules& rules, int roundNumber, float secondsPlayed) {
    if (rules.gameLimitType == GameLimitType::ROUNDS) CountAgainstRounds(rules, roundNumber);
    if (rules.gameLimitType == GameLimitType::TIME) CountAgainstTime(rules, roundNumber, secondsPlayed);
}

void LastRounds::CountAgainstRounds(const RoomRules& rules, int roundNumber) {
    const int lastRounds = GameTuning::Instance().numLastRounds;
    // With 20 rounds and 3 last ones, the mode starts after round 17 with 3 to go. With only 2
    // rounds in all, it starts after round 1 with 1 to go.
    if (roundNumber < rules.MaxRounds() - lastRounds) return;
    if (std::exchange(lastRoundsMode, true)) {
        --lastRoundsToGo;
    } else if (rules.MaxRounds() > lastRounds) {
        lastRoundsToGo = lastRounds;
    } else {
        lastRoundsToGo = std::max(rules.MaxRounds() - roundNumber, 0);
    }
}

void LastRounds::CountAgainstTime(const RoomRules& rules, int roundNumber, float secondsPlayed) {
    const int lastRounds = GameTuning::Instance().numLastRounds;
    const float average = roundNumber > 0 ? secondsPlayed / static_cast<float>(roundNumber) : 0;
    const float placing = rules.usePlaceTimer ? rules.placeTime : lastRoundsPlaceTime;
    const float running = rules.runTimerLimit >= 1 ? static_cast<float>(rules.runTimerLimit) : minLastRoundsRunTime;
    const float left = static_cast<float>(rules.MaxTime()) - secondsPlayed;
    // If a round is reckoned at 50 seconds and there are 3 last rounds, the mode starts once less
    // than 200 seconds are left.
    if (left >= std::min(placing + running, average) * static_cast<float>(lastRounds + 1)) return;
    if (std::exchange(lastRoundsMode, true)) {
        --lastRoundsToGo;
        return;
    }

    const float picking = rules.gameMode == GameMode::PARTY ? lastRoundsPlaceTime : 0;
    const float roundLength = std::min(average, placing + running + picking);
    // At least one full round is granted, even when time has run out. With 50 second rounds, 190
    // seconds left give 3 rounds of about 63 seconds, and 30 left give one of 50.
    const float budget = std::max(left, roundLength);
    lastRoundsToGo = std::min(static_cast<int>(budget / roundLength), lastRounds);
    lastRoundsTimeLimit = budget / static_cast<float>(std::max(lastRoundsToGo, 1));
}

}  // namespace tarnwick
