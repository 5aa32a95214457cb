/*
 * Runs the room dialogs, each of which copies its callbacks out of the open data, clears its text
 * field and later reports the answer through one of them. Mode and tag live in members that the
 * step methods change and redraw, while typed text stays in the field until OK reads it.
 */
#include "game/startup/room_dialogs.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_extension.h"

namespace tarnwick {

void UICreateRoomWindow::OnOpen(const std::any& data) {
    openData = RecordOf<UICreateRoomWindowData>(data);
    passwordField->SetValue("");
    selectMode = GameMode::PARTY;
    // The tag last chosen, on the book's online sheet or for the last room.
    selectTag = SessionStart::Instance().lobbyTag;
    ShowSelection();
}

void UICreateRoomWindow::ShowSelection() {
    modeLabel->text = GameState::GetLocalizedGameModeName(selectMode);
    tagLabel->text = GameState::GetLocalizedGameLobbyTagName(selectTag);
}

void UICreateRoomWindow::StepMode(int step) {
    // Only the sign of the step counts, so anything that is not positive goes back.
    selectMode = step > 0 ? GameState::NextMode(selectMode, true) : GameState::PreviousMode(selectMode, true);
    ShowSelection();
}

void UICreateRoomWindow::StepTag(int step) {
    selectTag = step > 0 ? GameState::NextLobbyTag(selectTag) : GameState::PreviousLobbyTag(selectTag);
    ShowSelection();
}

void UICreateRoomWindow::OnOk() {
    Close();
    // Calling a copy keeps the function alive even if it opens this window again and so replaces
    // openData.
    if (const auto callback = openData.okCallback) callback(selectMode, selectTag, passwordField->Value());
}

void UICreateRoomWindow::OnCancel() {
    Close();
    if (const auto callback = openData.noCallback) callback();
}

void TextQuestionWindow::OnOpen(const std::any& data) {
    question = RecordOf<TextQuestion>(data);
    field->SetValue("");
    field->Activate();
}

void TextQuestionWindow::OnOk() {
    Close();
    if (const auto callback = question.okCallback) callback(field->Value());
}

void TextQuestionWindow::OnCancel() {
    Close();
    if (const auto callback = question.noCallback) callback();
}

void UILobbyCodeWindow::OnOk() {
    // Returning before the base method leaves the window open, so the player can type a code after
    // the message.
    if (field->Value().empty()) return UIExtension::OpenConfirmWindow(*GameEntry::ui, "请输入分享码", [] {});
    TextQuestionWindow::OnOk();
}

}  // namespace tarnwick
