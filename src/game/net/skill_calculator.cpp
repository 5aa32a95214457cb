// Each player's performance is their skill plus noise. The ranking says of each two neighbours that one performed
// better by more than the draw margin, or that they lie within it. Expectation propagation passes Gaussian messages
// along that chain until they settle.

#include "game/net/skill_calculator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tarnwick {
namespace {

constexpr int kMaxSweeps = 100;
constexpr double kSettledChange = 1e-9;

/// In the form in which a product is a sum. The default says nothing.
struct Gaussian {
    double precision = 0;
    double precisionMean = 0;

    static Gaussian Of(double mean, double variance) { return {1 / variance, mean / variance}; }
    double Mean() const { return precisionMean / precision; }
    double Variance() const { return 1 / precision; }

    Gaussian operator*(Gaussian other) const {
        return {precision + other.precision, precisionMean + other.precisionMean};
    }
    Gaussian operator/(Gaussian other) const {
        return {precision - other.precision, precisionMean - other.precisionMean};
    }
    Gaussian Negated() const { return {precision, -precisionMean}; }
    /// The sum with an independent variable. It never divides by the precision, which may be 0.
    Gaussian Plus(double mean, double variance) const {
        const double kept = 1 / (1 + precision * variance);
        return {precision * kept, (precisionMean + precision * mean) * kept};
    }
};

double NormalDensity(double x) { return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi); }

double NormalCumulative(double x) { return std::erfc(-x / std::numbers::sqrt2) / 2; }

double NormalQuantile(double probability) {
    double x = 0;
    for (int step = 0; step < 50; ++step) x -= (NormalCumulative(x) - probability) / NormalDensity(x);
    return x;
}

/// The Gaussian with the mean and variance that the lead of one performance over the next has, given the outcome.
Gaussian LeadGivenOutcome(Gaussian lead, bool drew, double drawMargin) {
    const double deviation = std::sqrt(lead.Variance());
    // A draw is symmetric, and the lower tail is the one that keeps its digits.
    const double side = drew && lead.Mean() < 0 ? -1 : 1;
    const double t = side * lead.Mean() / deviation;
    const double margin = drawMargin / deviation;

    double v = 0;  // the shift of the mean
    double w = 0;  // the share of the variance that goes
    if (drew) {
        const double upper = margin - t;
        const double lower = -margin - t;
        const double mass = NormalCumulative(upper) - NormalCumulative(lower);
        v = (NormalDensity(lower) - NormalDensity(upper)) / mass;
        w = v * v + (upper * NormalDensity(upper) - lower * NormalDensity(lower)) / mass;
    } else {
        v = NormalDensity(t - margin) / NormalCumulative(t - margin);
        w = v * (v + t - margin);
    }
    return Gaussian::Of(lead.Mean() + side * deviation * v, lead.Variance() * (1 - w));
}

struct RankedPlayer {
    std::size_t resultIndex = 0;
    int rank = 0;
    Gaussian skill;
    Gaussian performance;
    // What the comparisons with the neighbours say about the performance.
    Gaussian fromBetter;
    Gaussian fromWorse;
};

/// Renews the messages of one comparison, and answers how much they changed.
double CompareNeighbours(RankedPlayer& better, RankedPlayer& worse, double drawMargin) {
    const Gaussian first = better.performance * better.fromBetter;
    const Gaussian second = worse.performance * worse.fromWorse;
    const Gaussian lead = first.Plus(-second.Mean(), second.Variance());
    const Gaussian evidence = LeadGivenOutcome(lead, better.rank == worse.rank, drawMargin) / lead;

    const Gaussian before = better.fromWorse;
    better.fromWorse = evidence.Plus(second.Mean(), second.Variance());
    worse.fromBetter = evidence.Negated().Plus(first.Mean(), first.Variance());
    const Gaussian change = better.fromWorse / before;
    return std::max(std::abs(change.precision), std::abs(change.precisionMean));
}

}  // namespace

std::vector<Rating> SkillCalculator::NewRatings(const std::vector<Result>& results) const {
    if (results.size() < 2) throw std::domain_error("a ranking needs two rated players");

    std::vector<RankedPlayer> chain;
    for (const Result& result : results) {
        const double variance = std::pow(result.rating.standardDeviation, 2) + dynamicsFactor * dynamicsFactor;
        const Gaussian skill = Gaussian::Of(result.rating.mean, variance);
        chain.push_back({chain.size(), result.rank, skill, skill.Plus(0, beta * beta), {}, {}});
    }
    std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });

    const double drawMargin = NormalQuantile((drawProbability + 1) / 2) * std::numbers::sqrt2 * beta;
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        double change = 0;
        for (std::size_t i = 1; i < chain.size(); ++i) {
            change = std::max(change, CompareNeighbours(chain[i - 1], chain[i], drawMargin));
        }
        if (change < kSettledChange) break;
    }

    std::vector<Rating> ratings(results.size());
    for (const RankedPlayer& player : chain) {
        const Gaussian skill = player.skill * (player.fromBetter * player.fromWorse).Plus(0, beta * beta);
        const Rating rating{skill.Mean(), std::sqrt(skill.Variance())};
        if (!std::isfinite(rating.mean) || !std::isfinite(rating.standardDeviation)) {
            throw std::domain_error("the ratings are out of range");
        }
        ratings[player.resultIndex] = rating;
    }
    return ratings;
}

}  // namespace tarnwick

namespace tarnwick {
namespace {

using SkillMatrix = std::vector<std::vector<double>>;

/// The determinant of a square matrix, and the matrix turned into its inverse, by elimination with partial pivoting.
double InvertSkillMatrix(SkillMatrix& m) {
    const std::size_t n = m.size();
    SkillMatrix inverse(n, std::vector<double>(n, 0));
    for (std::size_t i = 0; i < n; ++i) inverse[i][i] = 1;
    double determinant = 1;
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row) {
            if (std::abs(m[row][column]) > std::abs(m[pivot][column])) pivot = row;
        }
        if (m[pivot][column] == 0) throw std::domain_error("the players' ratings give no match quality");
        if (pivot != column) {
            std::swap(m[pivot], m[column]);
            std::swap(inverse[pivot], inverse[column]);
            determinant = -determinant;
        }
        const double lead = m[column][column];
        determinant *= lead;
        for (std::size_t k = 0; k < n; ++k) {
            m[column][k] /= lead;
            inverse[column][k] /= lead;
        }
        for (std::size_t row = 0; row < n; ++row) {
            const double factor = m[row][column];
            if (row == column || factor == 0) continue;
            for (std::size_t k = 0; k < n; ++k) {
                m[row][k] -= factor * m[column][k];
                inverse[row][k] -= factor * inverse[column][k];
            }
        }
    }
    m = std::move(inverse);
    return determinant;
}

}  // namespace

// Each neighbouring pair's difference in performance is a Gaussian; the quality is the density of all of them at 0,
// relative to what it would be if every skill were known exactly. Column j of the comparison matrix A takes player j
// minus player j + 1, so A^T A is tridiagonal with 2 on its diagonal and -1 beside it.
double SkillCalculator::MatchQuality(const std::vector<Rating>& players) const {
    if (players.size() < 2) throw std::domain_error("a match needs two players");
    const std::size_t pairs = players.size() - 1;
    const double betaSquared = beta * beta;
    const auto variance = [&](std::size_t i) { return players[i].standardDeviation * players[i].standardDeviation; };
    SkillMatrix noise(pairs, std::vector<double>(pairs, 0));   // beta^2 A^T A
    SkillMatrix spread(pairs, std::vector<double>(pairs, 0));  // beta^2 A^T A + A^T Sigma A
    std::vector<double> gaps(pairs);                           // A^T mu
    for (std::size_t j = 0; j < pairs; ++j) {
        noise[j][j] = 2 * betaSquared;
        spread[j][j] = noise[j][j] + variance(j) + variance(j + 1);
        if (j + 1 < pairs) {
            noise[j][j + 1] = noise[j + 1][j] = -betaSquared;
            spread[j][j + 1] = spread[j + 1][j] = -betaSquared - variance(j + 1);
        }
        gaps[j] = players[j].mean - players[j + 1].mean;
    }
    const double noiseDeterminant = InvertSkillMatrix(noise);
    const double spreadDeterminant = InvertSkillMatrix(spread);
    double exponent = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        for (std::size_t j = 0; j < pairs; ++j) exponent += gaps[i] * spread[i][j] * gaps[j];
    }
    return std::exp(-0.5 * exponent) * std::sqrt(noiseDeterminant / spreadDeterminant);
}

}  // namespace tarnwick
