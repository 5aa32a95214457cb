#pragma once

namespace tarnwick {

/// Turns the system's events into the state of `Input` and `Pad`, focus notices and quit requests.
class EventPump {
public:
    /// Without `devices` only a request to end the process is heard.
    static void Open(bool devices = true);
    /// Also forgets all keys, fingers and pads.
    static void Close();
    /// Once before each frame. An event that would undo an edge of this frame waits for the next, with all behind it,
    /// so that a press shorter than a frame is not lost.
    static void Pump();
};

}  // namespace tarnwick
