#pragma once

#include <chrono>

namespace tarnwick {

class Clock;

/// The game from its start to its end, for `tarnwick` and for the driver.
class Application {
public:
    struct Setup {
        /// Draws without a desktop, and makes no sound.
        bool offscreen = false;
        /// The system's, when null.
        const Clock* clock = nullptr;
        /// Without a window, an interrupt or a termination signal ends the game as closing a window does; otherwise
        /// the process. With one, SDL's hints decide.
        bool signalsQuit = true;
    };

    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Opens the devices and asks for the first scene. False, after one line that says why, when there is no display.
    [[nodiscard]] bool Start(const Setup& setup);
    /// Frames, drawn and paced, until a quit is asked for.
    void Run();
    /// One frame of `Run`.
    void PlayFrame();

    /// Reads input and advances the world; draws nothing.
    void RunFrame();
    /// Sleeps for what is left of a frame at that rate.
    void Pace(int framesPerSecond);

private:
    bool started = false;
    std::chrono::steady_clock::time_point frameEnd;
};

}  // namespace tarnwick
