/*
 * Fills in and sends the book's form for reporting a player. Initialize clears the previous
 * entries and starts a report from the two players, OnClickSubmit completes it with the chosen
 * reason and comment and hands it to UserReports, and both buttons close the form through the
 * panel system. Typing narrows the pressable buttons to submit and cancel, so leaving the form has
 * to lift that mask; OnDialogClosed does so.
 */
#include "game/browser/report_user_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/online_player_ui_system.h"
#include "game/character/name_tag.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/input/controller.h"
#include "game/net/lobby_player.h"
#include "game/net/user_message_manager.h"
#include "game/tablet/dropdown_menu.h"

namespace tarnwick {
namespace {

constexpr float kNoticeTime = 3;  // seconds

void Notice(const char* term, UserMessageManager::UserMsgPriority priority) {
    if (const auto notices = UserMessageManager::Instance()) notices->UserMessage(term, kNoticeTime, priority, true);
}

/// Typing ends with the form, whichever way it is left.
void StopTyping() {
    // The lock is released only where a field holds it, while the masks are reset in either case.
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    PickableButton::ResetMasks();
}

}  // namespace

void ReportUserDialog::SetInventoryPage(InventoryPage& bookPage) {
    page = bookPage;
    // The form shows and fades with its page.
    bookPage.AddInstantiatedElements(SceneObject());
    if (reasonDropdown) {
        // Inactive entries are included, so entries hidden at this moment get the page's number
        // too.
        for (const auto& entry : reasonDropdown->GetComponentsInChildren<DropdownEntry>(Search::IncludeInactive)) {
            entry->pageNumber = bookPage.pageNumber;
        }
    }
}

void ReportUserDialog::Initialize(LobbyPlayer& reporter, LobbyPlayer& reported) {
    NameTag::UpdateIcons(reported, twkNetIcon, psnVerifiedIcon, false);
    if (reportedUserName) reportedUserName->text = reported.playerName;
    if (commentInputField) commentInputField->SetValue("", false);
    if (reasonDropdown) {
        // A missing selection is what OnClickSubmit takes for "no reason yet", so the last
        // report's choice must not survive here.
        reasonDropdown->selectedDropdownEntry = nullptr;
        if (reasonDropdown->mainLabel) reasonDropdown->mainLabel->text.clear();
    }
    reportInformation = UserReports::NewReport(reporter, reported);
}

void ReportUserDialog::ActivateCommentInputField(Ref<PickCursor>) {
    if (!commentInputField) return;
    PickableButton::AllowOnlyButtons(
        {Ref<PickableButton>(submitButton.Get()), Ref<PickableButton>(cancelButton.Get())});
    Controller::LockInputField(commentInputField, [](const std::string&) { PickableButton::ResetMasks(); });
}

void ReportUserDialog::OnClickSubmit() {
    const Ref<DropdownEntry> reason = reasonDropdown ? reasonDropdown->selectedDropdownEntry : nullptr;
    // Leaves the form open with its comment intact, as nothing has been hidden or sent yet.
    if (!reason) return Notice("Network/ReportPlayerSelectReason", UserMessageManager::UserMsgPriority::Hi);
    if (reportInformation) {
        // The entry's number is cast straight to the enum, so the dropdown's values have to match
        // it.
        reportInformation->reportReason = static_cast<UserReports::ReportReason>(reason->entryValue);
        reportInformation->reportComments = commentInputField ? commentInputField->Value() : "";
        UserReports::Submit(*reportInformation);
    }
    if (onlinePlayerUISystem) onlinePlayerUISystem->HideReportDialog();
    Notice("Network/ReportSubmitted", UserMessageManager::UserMsgPriority::Lo);
}

void ReportUserDialog::OnClickCancel() {
    if (onlinePlayerUISystem) onlinePlayerUISystem->HideReportDialog();
}

void ReportUserDialog::OnDialogClosed() {
    StopTyping();
    GameEventManager::SendEvent(PickCursorClickedBackgroundEvent());
}

}  // namespace tarnwick
