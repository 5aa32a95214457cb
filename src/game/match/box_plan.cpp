/*
 * Decides the contents of a party box entirely within the constructor. The opening box of round
 * one gets a fixed mode, a first box after too many lost rounds goes to Rescue, and the rest go to
 * Adapt, which may pass on to AimAtDifficulty. Random variation and the additions for two players
 * come afterwards, and each decision leaves a line in reasons.
 */
#include "game/match/box_plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace tarnwick {

BoxPlan::BoxPlan(const Situation& match) : loseStreak(match.loseStreak) {
    reasons.push_back(
        fmt::format("Partybox Debug Info: Round ={} Box = {}", match.roundNumber, match.isFirstBox ? 1 : 2));
    // Counted at the first box of a round only, so the second box does not count the same loss
    // twice.
    if (match.isFirstBox) loseStreak = match.winners > 0 || match.roundNumber < 2 ? 0 : loseStreak + 1;

    if (match.isFirstBox && match.roundNumber == 1) {
        mode = BlockSelectionMode::ForceStartMostlyPlatforms;
        reasons.emplace_back("First Round box!  Should be lots of platforms and random other things.");
    } else {
        if (match.isFirstBox && loseStreak >= match.maxLoseStreak) {
            Rescue(match);
        } else {
            Adapt(match);
        }
        // Stops at 0: a draw of -2 on 1 extra item gives 0.
        extraItems = std::max(0, extraItems + Random::Range(-2, 3));
    }

    if (match.players != 2) return;
    if (Random::Value() < match.twoPlayerCoinProbability) {
        ++forcedCoins;
        reasons.emplace_back("Adding random coin for 2 players");
    }
    ++extraItems;
    reasons.emplace_back("Adding extra block for 2 players");
}

void BoxPlan::Adapt(const Situation& match) {
    if (!match.isFirstBox) return AimAtDifficulty(match);

    // The chance of a bomb is 1 - 2^-streak: a half after one lost round, three quarters after
    // two.
    if (loseStreak >= 1 && Random::Value() > std::exp2(static_cast<float>(-loseStreak))) {
        ++forcedBombs;
        reasons.emplace_back("Extra Bombs cause lose streak is starting.");
    }
    if (match.levelDensity > match.minDensity) return AimAtDifficulty(match);
    mode = BlockSelectionMode::ForcePlatforms;
    // Cancels the bomb that may have been added above.
    forcedBombs = 0;
    reasons.emplace_back("Level is too empty.  Add some platforms. Remove extra bombs");
}

void BoxPlan::AimAtDifficulty(const Situation& match) {
    // Winners offset deaths. With 4 players, 3 deaths, 1 winner and a weight of 0.5, the share is
    // 0.5 * 2 / 4 = 0.25.
    const auto netDeaths = static_cast<float>(match.blockDeaths + match.worldDeaths - match.winners);
    const float ofBlocks = match.blockWeight * match.averageChallenge;
    const float ofDeaths = match.deathWeight * netDeaths / static_cast<float>(std::max(match.players, 1));
    const float ofStreak = match.deathWeight * static_cast<float>(loseStreak) / static_cast<float>(match.maxLoseStreak);

    mode = BlockSelectionMode::Random;
    difficulty = 1 - std::clamp(ofBlocks + ofDeaths + ofStreak, 0.0f, 1.0f);
    // The fuller the level, the lower the target.
    density = 1 - std::clamp((match.levelDensity - match.minDensity) / match.maxDensity, 0.0f, 1.0f);
    reasons.emplace_back("Block + Death + LoseStreak = Inv Total Diff ");
    reasons.push_back(fmt::format("{:.2f}+{:.2f}+{:.2f}={:.2f}", ofBlocks, ofDeaths, ofStreak, difficulty));
    reasons.push_back(fmt::format("Target Density: {:.2f}", density));
}

void BoxPlan::Rescue(const Situation& match) {
    mode = BlockSelectionMode::ForcePlatforms;
    // Two more lost rounds bring the next rescue.
    loseStreak = match.maxLoseStreak - 2;
    if (match.blockDeaths == match.players) {
        // The 3 keeps the upper bound above the lower one for small groups.
        forcedBombs = Random::Range(2, std::max(match.players, 3));
        extraItems = 1;
        reasons.emplace_back("Blocks are killing everybody, you will get some bombs to destroy stuff with. ");
    } else if (match.worldDeaths == match.players) {
        forcedBombs = 1;
        reasons.emplace_back("Probably not enough blocks in the world to get through. ");
    } else {
        forcedBombs = Random::Range(0, match.players);
        extraItems = 2;
        reasons.emplace_back("Lose streak, but mixed reasons. Chance of bombs. Give players more choice.");
    }
}

}  // namespace tarnwick
