#pragma once

#include <string>
#include <vector>

#include "game/browser/user_info.h"
#include "game/party/base_scoreboard.h"

namespace tarnwick {

/// The board that follows a challenge run.
// TODO(party): the run's results, the leaderboard, its name popup and the buttons.
class ChallengeScoreboard : public BaseScoreboard {
public:
    /// "Ann (2), Bo": neighbours with the same id are written once.
    static std::string JoinPlayerNames(const std::vector<std::string>& ids, const std::vector<std::string>& names);

    void PopupNameOptions(const std::vector<UserInfo>& /*users*/) {}
};

}  // namespace tarnwick
