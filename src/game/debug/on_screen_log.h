#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log_tap.h"
#include "engine/core/resets.h"
#include "engine/render/renderer.h"

namespace tarnwick {

/// Debug text over the picture: a scrollback of chosen log lines, and labels. What the Draw... calls ask for is shown
/// for the frame in which they are made.
class OnScreenLog : public Renderer {
public:
    struct Label {
        std::string text;
        Vec2 position;  // of the text's lower left corner, in pixels from the bottom left
        Color color;
    };

    /// Rows shown besides the newest.
    static inline int numberOfTextRows = 0;
    static inline const bool forgetsRows = Resets::Add(Resets::Engine, [] { numberOfTextRows = 0; });

    /// Log lines that begin with one of these are kept.
    const std::vector<std::string> onscreenPrefixes{"[Net]"};
    int textheight = 20;           // pixels
    int opacityCutoffHeight = 20;  // rows over which the text fades out
    /// How far Page Up has scrolled back.
    int distanceFromPresent = 0;

    /// From any thread.
    void WriteOnline(std::string line);

    /// Shows the kept lines in view, the newest at the bottom.
    void DrawDebug();
    /// Shows a text in the current row, and moves one row down.
    void DrawDebugText(const std::string& text);
    const std::vector<Label>& Labels() const { return labels; }

    bool IsShownBy(const Camera* camera) const override { return camera == nullptr; }
    void Draw(Painter& painter) override;

private:
    int ExecutionOrder() const override { return kEngineOrder; }
    void OnEnable() override;
    void OnDisable() override { tap.reset(); }
    void Update() override;

    std::mutex linesMutex;
    std::vector<std::string> debugStringList;
    int debugTextRow = 1;
    std::vector<Label> labels;
    std::unique_ptr<LogTap> tap;
};

}  // namespace tarnwick
