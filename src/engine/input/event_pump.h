#pragma once

namespace tarnwick {

/// Turns the system's events into the state of `Input` and `Pad`, focus notices and quit requests.
class EventPump {
public:
    /// Without `devices` only a request to end the process is heard, and SDL is never opened: that is the dedicated
    /// host. There, with `signalsQuit`, an interrupt or a termination signal asks the game to end as SDL's handlers
    /// would elsewhere; without, the signal ends the process at once.
    static void Open(bool devices = true, bool signalsQuit = true);
    /// Also forgets all keys, fingers and pads.
    static void Close();
    /// Once before each frame. An event that would undo an edge of this frame waits for the next, with all behind it,
    /// so that a press shorter than a frame is not lost.
    static void Pump();
};

}  // namespace tarnwick
