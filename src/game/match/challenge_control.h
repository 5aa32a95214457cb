#pragma once

#include <string>

#include "game/match/game_control.h"

namespace tarnwick {

/// Runs a challenge.
// TODO(match): all of it.
class ChallengeControl : public GameControl {
    void OnPassLeaderboardData(const std::string& /*noCoinsListJson*/, const std::string& /*allCoinsListJson*/,
                               const std::string& /*metadataJson*/) {}

public:
    ClientCall<&ChallengeControl::OnPassLeaderboardData> RpcPassLeaderboardData{*this, "RpcPassLeaderboardData"};
};

}  // namespace tarnwick
