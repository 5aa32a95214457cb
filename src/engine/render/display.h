#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace tarnwick {

/// The window and its graphics device. The dedicated host and most tests never open it, and then nothing is loaded.
class Display {
public:
    struct Options {
        std::string title = "Tarnwick";
        int width = 1280;
        int height = 720;
        bool offscreen = false;  // draws without a desktop, for the driver and tests
    };

    /// Answers why the window could not be opened, in one line; nothing on success.
    [[nodiscard]] static std::optional<std::string> Open(const Options& options);
    static void Close();
    static bool IsOpen();

    /// Copies the window's size to `Screen`. Call it after pumping events.
    static void SyncSize();
    /// Draws every camera, then the overlays, and shows the result.
    static void DrawFrame();
    /// Waits until the graphics driver has drawn every frame handed to it.
    static void FinishDrawing();
    /// Draws the same frame into a picture; empty with no window.
    static Bitmap Screenshot();
    /// Batches sent to the graphics device for the frame or picture drawn last.
    static int DrawCalls();
};

}  // namespace tarnwick
