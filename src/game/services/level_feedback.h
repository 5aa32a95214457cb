#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "sdk/ban_refusal.h"

namespace tarnwick {

/// What a player does about a shared level: likes it or takes the like back, keeps it as a favourite, reports it, or
/// deletes an own one. Each operation is a routine that the browser starts on itself, and that ends by calling `done`
/// with what the service confirmed. A call that fails changes nothing and confirms nothing, so the browser shows only
/// what is true.
class LevelFeedback {
public:
    struct Outcome {
        bool confirmed = false;
        std::string code;        // the level that the call was for, whichever is selected by the time it ends
        bool state = false;      // liked, or subscribed, after the call
        int count = 0;           // the level's likes or subscriptions after the call
        std::string error;       // why it failed
        std::optional<Ban> ban;  // when it failed because the player is banned
    };
    using Done = std::function<void(const Outcome&)>;

    /// What the service is told for a report reason (0 to 6, the last with the player's comment); empty for any other,
    /// and nothing is sent.
    static std::string ReasonText(int reason, const std::string& comment);

    /// A vote of 1 likes the level; any lower takes the like back.
    static Routine Vote(std::string code, int vote, Done done);
    /// `wasSubscribed` is the state before the change.
    static Routine Favourite(std::string code, bool wasSubscribed, Done done);
    static Routine Report(std::string code, int reason, std::string comment, Done done);
    /// Deletes an own level; once the service has, drops it from the main player's favourites. The browser then
    /// clears the portal slots that held it.
    static Routine Delete(std::string code, std::string name, Done done);

    /// A local level's favourite in the main player's save, toggled; answers the new state. A new one goes first.
    static bool ToggleLocalFavourite(const std::string& name);
};

}  // namespace tarnwick
