#pragma once

#include <vector>

namespace tarnwick {

/// What is believed about a player's skill.
struct Rating {
    double mean = 25;
    double standardDeviation = 25.0 / 3;
};

/// The TrueSkill update for players who each play for themselves (Herbrich, Minka and Graepel, 2006).
struct SkillCalculator {
    struct Result {
        Rating rating;
        /// Lower is better, and equal ranks drew.
        int rank = 1;
    };

    /// How far one match's performance strays from the skill.
    double beta = 25.0 / 6;
    /// How far the skill drifts between matches.
    double dynamicsFactor = 25.0 / 300;
    double drawProbability = 0.1;

    /// In the order of the results. Throws std::domain_error for fewer than two, and for ratings that give no answer.
    std::vector<Rating> NewRatings(const std::vector<Result>& results) const;

    /// How likely these players are to draw, from 0 to 1: the closer their skills and the surer we are of them, the
    /// fairer the match. Throws std::domain_error for fewer than two.
    double MatchQuality(const std::vector<Rating>& players) const;
};

}  // namespace tarnwick
