#pragma once

#include <functional>
#include <string>

#include "game/frame/ui_window_base.h"

namespace tarnwick {

class Button;
class Text;

struct UICommonConfirmData {
    // Each is a term, or text that is translated already.
    std::string title;
    std::string content;
    /// A button without an action is hidden, unless that would leave none.
    std::function<void()> yesAction;
    std::function<void()> noAction;
    bool onlyShowYes = false;
};

/// Asks a question. An action runs after the window has closed, so it may open it again.
class UICommonConfirmWindow : public UIWindowBase {
public:
    Ref<Text> titleText;
    Ref<Text> contentText;
    Ref<Button> yesButton;
    Ref<Button> noButton;

    UIGroupId GroupId() const override { return UIGroupId::Tips; }
    UIWindowId WindowId() const override { return UIWindowId::UICommonConfirmWindow; }
    void OnOpen(const std::any& data) override;

private:
    void OnAwake() override;
    void Answer(std::function<void()> action);

    UICommonConfirmData question;
};

}  // namespace tarnwick
