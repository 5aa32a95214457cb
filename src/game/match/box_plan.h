#pragma once

#include <string>
#include <vector>

#include "game/party/party_box.h"

namespace tarnwick {

/// What the next party box should hold, so that a level that nobody beats gets easier and an empty one gets filled.
struct BoxPlan {
    using BlockSelectionMode = PartyBox::BlockSelectionMode;

    /// Where the match stands.
    struct Situation {
        int roundNumber = 1;
        bool isFirstBox = true;
        int players = 0;
        // How the last run ended.
        int winners = 0;
        int blockDeaths = 0;
        int worldDeaths = 0;
        /// Rounds in a row that nobody finished, before the last run.
        int loseStreak = 0;
        int maxLoseStreak = 3;
        float levelDensity = 0;
        float minDensity = 0;
        float maxDensity = 1;
        float averageChallenge = 0;
        // They add up to 1.
        float blockWeight = 0.5f;
        float deathWeight = 0.5f;
        float twoPlayerCoinProbability = 0;
    };

    /// Draws from the game's stream of chance.
    explicit BoxPlan(const Situation& match);

    BlockSelectionMode mode = BlockSelectionMode::Random;
    // From 0 to 1, and only in the mode Random.
    float difficulty = 0;
    float density = 0;
    int forcedBombs = 0;
    int forcedCoins = 0;
    /// Beyond one for each player and one to spare.
    int extraItems = 0;
    /// To carry on to the next box.
    int loseStreak = 0;
    /// For the debug view.
    std::vector<std::string> reasons;

private:
    void Adapt(const Situation& match);
    void AimAtDifficulty(const Situation& match);
    void Rescue(const Situation& match);
};

}  // namespace tarnwick
