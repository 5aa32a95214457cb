#include "game/party/challenge_scoreboard.h"


namespace tarnwick {

std::string ChallengeScoreboard::JoinPlayerNames(const std::vector<std::string>& ids,
                                                 const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t first = 0; first < names.size();) {
        std::size_t run = 1;
        while (first + run < ids.size() && ids[first + run] == ids[first]) ++run;
        if (first > 0) joined += ", ";
        joined += names[first];
        if (run > 1) joined += fmt::format(" ({})", run);
        first += run;
    }
    return joined;
}

}  // namespace tarnwick
