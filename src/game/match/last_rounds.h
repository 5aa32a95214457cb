#pragma once

namespace tarnwick {

class RoomRules;

/// The closing stretch of a match that is limited in rounds or in time.
struct LastRounds {
    /// The most time for picking an item in the last rounds of a match limited in time.
    float lastRoundsPlaceTime = 30;
    /// What a run is taken to last when the rules do not limit it.
    float minLastRoundsRunTime = 60;

    /// The stretch has begun.
    bool lastRoundsMode = false;
    int lastRoundsToGo = 3;
    /// Each run's share of the time that was left; 0 in a match limited in rounds.
    float lastRoundsTimeLimit = 0;

    bool IsFinalRound() const { return lastRoundsMode && lastRoundsToGo <= 1; }
    /// Begins the stretch when it is due, or counts it down.
    void OnRoundOver(const RoomRules& rules, int roundNumber, float secondsPlayed);

private:
    void CountAgainstRounds(const RoomRules& rules, int roundNumber);
    void CountAgainstTime(const RoomRules& rules, int roundNumber, float secondsPlayed);
};

}  // namespace tarnwick
