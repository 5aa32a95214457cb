#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/frame/ui_window_base.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class Text;

struct UICommonTipWindowData {
    bool isImageOnly = false;
    std::string Text;                        // a term, or text that is translated already
    tarnwick::Color Color = colors::kClear;  // clear means white
    bool NeedBG = true;
    float tipTime = 0;  // seconds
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
    /// How opaque a tip shown for `tipTime` seconds is `timer` seconds after it opened.
    static float Opacity(float timer, float tipTime);
    static constexpr float kFadeSeconds = 0.6f;

private:
    Routine Fade(float tipTime, bool gradually);

    RoutineHandle fade;
};

}  // namespace tarnwick
