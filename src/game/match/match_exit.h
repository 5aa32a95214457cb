#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class GameControl;

/// The ways out of a match: to the hub once it is decided or given up, and to the main menu when the session ends
/// under it. Each is taken once. The loading screen covers the change, and what fades it outlives the match, since
/// the host may change the scene before a slow client has faded.
class MatchExit {
public:
    explicit MatchExit(GameControl& match) : m(match) {}

    /// On the host, takes everybody back to the hub; only the first call counts.
    void ToHub();
    /// Leaves for the hub before the match is decided.
    void GiveUp();
    void ToMainMenu(const std::string& abortReason);
    /// Lets go of the players' characters and cursors, which the hub takes back.
    void LetGoOfPlayers();
    void SendGameEnd(bool completed) const;
    /// A way out has begun, under whose loading screen the match stays.
    bool Leaving() const { return toHub || toMainMenu; }
    /// The loading screen is this way out's.
    bool Covering() const { return fading || toMainMenu; }

    // What the match's calls run.
    void OnStartFadingOut(const std::string& levelSceneName);

private:
    void PlayHubMusic() const;
    static Routine FadeOutStay(Ref<GameControl> match, std::string levelSceneName);
    static Routine FadeToMainMenu(Ref<GameControl> match, std::string abortReason);

    GameControl& m;
    bool toHub = false;
    bool fading = false;
    bool toMainMenu = false;
};

}  // namespace tarnwick
