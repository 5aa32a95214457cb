#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/frame/ui_window_base.h"

namespace tarnwick {

class Image;
class Text;

struct UICommonWindowData {
    std::string text;                        // a term, or text that is translated already
    tarnwick::Color color = colors::kClear;  // clear means white
    bool needBg = true;
    /// At the foot of the view in a level too: an open party box holds its items in the view's upper part.
    bool low = false;
};

/// A line of advice that stays until it is closed.
class UICommonWindow : public UIWindowBase {
public:
    Ref<Image> tipsBg;
    Ref<Text> tipsText;

    UIGroupId GroupId() const override { return UIGroupId::First; }
    UIWindowId WindowId() const override { return UIWindowId::UICommonWindow; }
    void OnOpen(const std::any& data) override;
};

/// Fills a banner of the window layer.
void ShowTipBanner(Text& label, Image& background, const UICommonWindowData& tip);

}  // namespace tarnwick
