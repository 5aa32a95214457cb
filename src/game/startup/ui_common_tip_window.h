#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game/frame/ui_window_base.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class Text;

struct UICommonTipWindowData {
    bool isImageOnly = false;
    std::string text;                        // a term, or text that is translated already
    tarnwick::Color color = colors::kClear;  // clear means white
    bool needBg = true;
    float tipTime = 0;  // seconds
    /// Screen rectangles, in pixels from the bottom left, that the tip keeps clear of where it can: it then stands as
    /// far below the middle of the view as it stands above it otherwise.
    std::vector<Rect> keepClear;
};

/// A tip that fades away. The window itself stays open, unseen.
class UICommonTipWindow : public UIWindowBase {
public:
    Ref<GameObject> tipNode;
    Ref<Image> background;
    Ref<Text> tipText;
    Ref<GameObject> imageOnlyNode;
    Ref<CanvasGroup> canvasGroup;

    UIGroupId GroupId() const override { return UIGroupId::Tips; }
    UIWindowId WindowId() const override { return UIWindowId::UICommonTipWindow; }
    void OnOpen(const std::any& data) override;

private:
    Routine Fade(float tipTime, bool gradually);

    RoutineHandle fade;
    /// Where the tip stands when it is not low.
    std::optional<Vec2> highPlace;
};

}  // namespace tarnwick
