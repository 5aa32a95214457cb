/*
 * Declares the login window and the record that opens it. The record supplies the callbacks and
 * the first state, and the private flags hold what the next update will show.
 */
#pragma once

#include <functional>
#include <string>

#include "game/frame/ui_window_base.h"

namespace tarnwick {

class Button;
class Text;

struct UILoginWindowData {
    std::function<void()> loginCallback;
    std::function<void()> logoutCallback;
    std::string versionString = "1.0.0";
    // Set to open the window with the start button already showing, without a login first.
    bool isStartBtnShow = false;
};

/// Offers to sign in, and once that is done to start or to sign out.
class UILoginWindow : public UIWindowBase {
public:
    Ref<Button> loginButton;
    Ref<Button> logoutButton;
    Ref<Button> startButton;
    Ref<Text> versionText;
    Ref<GameObject> rightButtons;

    UIGroupId GroupId() const override { return UIGroupId::Loading; }
    UIWindowId WindowId() const override { return UIWindowId::UILoginWindow; }
    void OnOpen(const std::any& data) override;
    void OnClose() override;

    /// Takes effect in the next frame.
    void RefreshButton(bool start);

    static void OnQQClick();
    static void OnCommunityClick();
    static void OnStudioClick();

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnLoginClick();
    void OnLogoutClick();
    void OnStartClick();
    void ShowSignedIn(bool signedIn);

    UILoginWindowData openData;
    // A copy of the record's flag, so that signing out can clear it.
    bool isStartBtnShow = false;
    // Set by RefreshButton and cleared by the update that redraws the buttons.
    bool toRefresh = false;
    bool isStart = false;
};

}  // namespace tarnwick
