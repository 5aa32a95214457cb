/*
 * Parses a room's comma-separated skills text and derives a match quality and a readable list of
 * means from it. Both methods go through ReadSkills, which tells a malformed text (no value) from
 * a text without players (an empty list). The quality is -1 for both, whereas the readable form is
 * "fail" for the first and empty for the second.
 */
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "game/browser/pickable_network_button.h"
#include "game/core/parsing.h"
#include "game/net/skill_calculator.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

/// The players of a skills text, none for one of another form; a count below 1 gives no players.
std::optional<std::vector<Rating>> ReadSkills(const std::string& skills) {
    if (skills.empty()) return std::nullopt;
    const std::vector<std::string> parts = Split(skills, ',');
    const std::optional<int> count = ParseInt(parts.front());
    if (!count) return std::nullopt;
    if (*count < 1) return std::vector<Rating>{};
    // Each player needs a mean and a deviation: "2,25,8,30,7" has 5 parts, so (5 - 1) / 2 = 2
    // pairs meet the count of 2, and surplus parts are ignored. Checking before the vector is
    // sized also keeps an oversized count from allocating.
    if ((parts.size() - 1) / 2 < static_cast<std::size_t>(*count)) return std::nullopt;
    std::vector<Rating> players(static_cast<std::size_t>(*count));
    for (std::size_t p = 0; p < players.size(); ++p) {
        if (!Parsing::TryParseDouble(parts[2 * p + 1], players[p].mean) ||
            !Parsing::TryParseDouble(parts[2 * p + 2], players[p].standardDeviation) ||
            !std::isfinite(players[p].mean) || !std::isfinite(players[p].standardDeviation)) {
            return std::nullopt;
        }
    }
    return players;
}

}  // namespace

double PickableNetworkButton::CalcMatchQuality(const std::string& skills) {
    std::optional<std::vector<Rating>> players = ReadSkills(skills);
    if (!players || players->empty()) return -1;
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    // The main user counts as one more player, so a room of one is rated as a match of two.
    players->push_back({save.skillMean, save.skillStdDev});
    try {
        return SkillCalculator{}.MatchQuality(*players);
    } catch (const std::domain_error&) {
        return -1;
    }
}

std::string PickableNetworkButton::ReadableSkill(const std::string& skills) {
    const std::optional<std::vector<Rating>> players = ReadSkills(skills);
    if (!players) return "fail";
    std::string readable;
    // Halves go to the even neighbour, as everywhere else that the game rounds; adding 0 makes -0 plain 0.
    for (const Rating& player : *players) readable += fmt::format("{:.0f} ", std::nearbyint(player.mean) + 0.0);
    return readable;
}

}  // namespace tarnwick
