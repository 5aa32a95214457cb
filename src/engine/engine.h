#pragma once

namespace tarnwick {

class Clock;

/// The order of everything in a frame. A program starts it once, runs frames until a quit is asked for, and shuts it
/// down; a test may go through that many times.
class Engine {
public:
    /// With no clock, the system's is used.
    static void Startup(const Clock* clock = nullptr);
    /// Advances the world by the time that has passed on the clock. Drawing is the caller's business.
    static void RunFrame();
    /// Destroys every object and forgets every scene and template.
    static void Shutdown();

    static void RequestQuit();
    static bool QuitRequested();

private:
    static void RunStep();
};

}  // namespace tarnwick
