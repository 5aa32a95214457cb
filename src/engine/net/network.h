#pragma once

namespace tarnwick {

/// The multiplayer layer's part in the engine's frame.
class Network {
public:
    static void Startup();
    /// Handles what has arrived, before anything else runs in the frame.
    static void BeginFrame();
    /// Sends what the frame produced, after its destructions.
    static void EndFrame();
    static void Shutdown();
};

}  // namespace tarnwick
