#pragma once

#include <functional>

namespace tarnwick {

/// Static state that lives as long as a scene, a session or the engine says here how it is forgotten, so that the next
/// one starts as the first did. Register from an initializer in the state's own file:
///
///     const bool forgetsTeleporters = Resets::Add(Resets::Scene, [] { Teleporter::AllTeleporters.clear(); });
///
/// Scenes end theirs when the old scene's objects are gone and before the next is built; the game ends a session when
/// it goes back to the main menu; Engine::Shutdown ends all three, which is what starts every test clean.
class Resets {
public:
    enum Span { Scene, Session, Engine };

    /// Always true, for the initializer. Resets run in the order they were added.
    static bool Add(Span span, std::function<void()> reset);
    /// Forgets what lives as long as `span`, and what lives shorter.
    static void End(Span span);
};

}  // namespace tarnwick
