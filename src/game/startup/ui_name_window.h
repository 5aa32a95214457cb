#pragma once

#include <functional>
#include <string>

#include "game/frame/ui_window_base.h"

namespace tarnwick {

class Button;
class InputField;
class Text;

struct UINameWindowData {
    /// What the field offers, all selected.
    std::string current;
    /// A newcomer is asked before playing and may not put the question off.
    bool mayCancel = false;
    /// With the tidied name, once it passes every check.
    std::function<void(const std::string&)> okCallback;
};

/// Asks the player what the game should call them, and takes no name that the others could not read.
class UINameWindow : public UIWindowBase {
public:
    Ref<InputField> field;
    /// Says what is wrong with the last name tried.
    Ref<Text> problemText;
    Ref<Button> cancelButton;

    // Over the sign-in window, which asks first.
    UIGroupId GroupId() const override { return UIGroupId::Loading; }
    UIWindowId WindowId() const override { return UIWindowId::UINameWindow; }
    void OnOpen(const std::any& data) override;

    void OnOk();
    void OnCancel();

private:
    void OnAwake() override;

    UINameWindowData question;
};

}  // namespace tarnwick
