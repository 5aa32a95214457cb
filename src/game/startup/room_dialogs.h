#pragma once

#include <functional>
#include <string>

#include "game/core/game_mode.h"
#include "game/core/lobby_tags.h"
#include "game/frame/ui_window_base.h"

namespace tarnwick {

class InputField;
class Text;

// The room list's three questions. Each closes before its callback runs.

struct UICreateRoomWindowData {
    /// An empty password means none.
    std::function<void(GameMode, LobbyTags, const std::string& password)> okCallback;
    std::function<void()> noCallback;
};

class UICreateRoomWindow : public UIWindowBase {
public:
    Ref<Text> modeLabel;
    Ref<Text> tagLabel;
    Ref<InputField> passwordField;

    UIGroupId GroupId() const override { return UIGroupId::Third; }
    UIWindowId WindowId() const override { return UIWindowId::UICreateRoomWindow; }
    void OnOpen(const std::any& data) override;

    /// `step` is 1 or -1.
    void StepMode(int step);
    void StepTag(int step);
    void OnOk();
    void OnCancel();

private:
    void ShowSelection();

    UICreateRoomWindowData openData;
    GameMode selectMode = GameMode::PARTY;
    LobbyTags selectTag = LobbyTags::Fun;
};

struct TextQuestion {
    std::function<void(const std::string&)> okCallback;
    std::function<void()> noCallback;
};
using UIJoinRoomWindowData = TextQuestion;
using UILobbyCodeWindowData = TextQuestion;

/// Asks for one line of text.
class TextQuestionWindow : public UIWindowBase {
public:
    Ref<InputField> field;

    UIGroupId GroupId() const override { return UIGroupId::Third; }
    void OnOpen(const std::any& data) override;
    virtual void OnOk();
    void OnCancel();

private:
    TextQuestion question;
};

/// Asks for a room's password.
class UIJoinRoomWindow : public TextQuestionWindow {
public:
    UIWindowId WindowId() const override { return UIWindowId::UIJoinRoomWindow; }
};

/// Asks for a room's code, and takes no empty one.
class UILobbyCodeWindow : public TextQuestionWindow {
public:
    UIWindowId WindowId() const override { return UIWindowId::UILobbyCodeWindow; }
    void OnOk() override;
};

}  // namespace tarnwick
