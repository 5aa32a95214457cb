// The moderators' side of the terminal: the panel, and the reports of the selected shared level.

#include "engine/audio/audio.h"
#include "engine/scene/game_object.h"
#include "game/browser/admin_panel_dialog.h"
#include "game/browser/admin_requests.h"
#include "game/browser/snapshot_entry.h"
#include "game/browser/level_terminal.h"
#include "game/browser/view_reports_dialog.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"
#include "game/tablet/scroll_arrow_controller.h"
#include "game/services/backend_instance.h"

namespace tarnwick {
namespace {

// True for the five dialog screens. Both openers in this part return early on them, so the screen
// they remember to go back to is never itself one of these dialogs, and the button to the panel
// stays hidden there.
bool OverADialog(BuildScreenStates screen) {
    using S = BuildScreenStates;
    return screen == S::ShareDialog || screen == S::ReportDialog || screen == S::ViewReportsDialog ||
           screen == S::AdminPanelDialog || screen == S::DeleteDialog;
}

}  // namespace

bool LevelTerminal::ModeratorSignedIn() { return BackendInstance::Instance().Player().moderator; }

void LevelTerminal::InitializeAdmin() {
    if (adminPanelDialog) adminPanelDialog->ResetDialog();
    if (viewReportsDialog) viewReportsDialog->OnClose();
    for (GameObject* part : {openAdminPanelButton.Get(), adminFlaggedLevelControls.Get(),
                             adminPanelDialog ? &adminPanelDialog->SceneObject() : nullptr,
                             viewReportsDialog ? &viewReportsDialog->SceneObject() : nullptr}) {
        if (part) admin_requests::JoinBookPage(*part);
    }
    // A sign-in that answers later, or a moderator list that changed, shows or hides the way in.
    BackendInstance::Instance().PlayerChanged.Connect(*this, [self = Ref<LevelTerminal>(*this)](const BackendPlayer&) {
        if (!self) return;
        // When the player is no moderator, both closes are called without asking which dialog is
        // open: each returns at once unless its own is the current screen.
        if (!ModeratorSignedIn()) {
            self->CloseAdminDialog();
            self->CloseViewReportsDialog();
        }
        self->UpdateVisibility();
    });
}

// Works everything out afresh from the current screen and the sign-in, so it has to run after
// either has changed. A moderator on the host view with ShareDialog up, for example, gets the
// flagged-level controls but not the button to the panel.
void LevelTerminal::UpdateAdminVisibility() {
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    const bool moderator = ModeratorSignedIn() && HostView();
    // The book takes in only the buttons that were shown when it was built; these come and go with the sign-in.
    const auto show = [](GameObject* object, bool shown) {
        // An object already in the wanted state is left alone, so it joins the book page only when
        // it turns from hidden to shown, not at each update.
        if (!object || object->ActiveSelf() == shown) return;
        object->SetActive(shown);
        if (shown) admin_requests::JoinBookPage(*object);
    };
    show(openAdminPanelButton.Get(), moderator && !OverADialog(screen));
    show(adminFlaggedLevelControls.Get(), moderator);
    // The two dialogs follow the screen alone and not the moderator flag, so losing the sign-in
    // hides them only once the current screen has been set back.
    show(adminPanelDialog ? &adminPanelDialog->SceneObject() : nullptr, screen == BuildScreenStates::AdminPanelDialog);
    show(viewReportsDialog ? &viewReportsDialog->SceneObject() : nullptr, screen == BuildScreenStates::ViewReportsDialog);
}

void LevelTerminal::OnClickOpenAdminDialog() {
    // Only a moderator's terminal has a way in; the back end refuses anybody else's scripts all the same.
    if (!adminPanelDialog || !ModeratorSignedIn() || !HostView()) return;
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    if (screen == BuildScreenStates::AdminPanelDialog || OverADialog(screen)) return;
    // Remembered only after the guards, as CloseAdminDialog returns to this screen. The reports
    // dialog keeps its own in stateBeforeDialog.
    previousTab = screen;
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::AdminPanelDialog;
    Audio::PostEvent("UI_Admin_Open");
    UpdateVisibility();
    adminPanelDialog->Initialize(this);
}

void LevelTerminal::CloseAdminDialog() {
    if (!adminPanelDialog || PickableBuildButton::buildMenuCurrentState != BuildScreenStates::AdminPanelDialog) return;
    adminPanelDialog->OnClose();
    PickableBuildButton::buildMenuCurrentState = previousTab;
    Audio::PostEvent("UI_Admin_Close");
    UpdateVisibility();
}

void LevelTerminal::OpenViewReportsDialog(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    // The reports are shown by the shared code, so an entry without one is turned away before any
    // state changes.
    if (!entry || entry->Code().empty() || !viewReportsDialog || !ModeratorSignedIn()) return;
    if (OverADialog(PickableBuildButton::buildMenuCurrentState)) return;
    stateBeforeDialog = PickableBuildButton::buildMenuCurrentState;
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::ViewReportsDialog;
    Audio::PostEvent("UI_Admin_Open");
    UpdateVisibility();
    viewReportsDialog->DisplayLevelData(entry->Code(), entry->featuredLevelData.name);
}

void LevelTerminal::CloseViewReportsDialog() {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ViewReportsDialog) return;
    // The reports under way come first: their answer ends the wait that holds every button.
    if (viewReportsDialog && viewReportsDialog->Loading()) return;
    if (viewReportsDialog) viewReportsDialog->OnClose();
    PickableBuildButton::buildMenuCurrentState = stateBeforeDialog;
    UpdateVisibility();
}

// Returns whether the step back was used up here. It is for both admin screens, even when
// CloseViewReportsDialog holds the dialog open because reports are still loading.
bool LevelTerminal::BackOutOfAdmin() {
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    if (screen == BuildScreenStates::ViewReportsDialog) {
        CloseViewReportsDialog();
        return true;
    }
    if (screen != BuildScreenStates::AdminPanelDialog) return false;
    // The panel has pages of its own: from an inner page one step back goes through OnBack and
    // leaves the screen state as it is, and a step back from the index page closes the panel.
    if (!adminPanelDialog || adminPanelDialog->ShowingIndexPage()) {
        CloseAdminDialog();
    } else {
        adminPanelDialog->OnBack();
    }
    return true;
}

// While either admin screen is current the answer is true for any key and even without a cursor,
// so true does not mean that something scrolled. RotateRight scrolls minus and RotateLeft plus.
bool LevelTerminal::TakesWheelInAdmin(const InputEvent& e) {
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    if (screen != BuildScreenStates::AdminPanelDialog && screen != BuildScreenStates::ViewReportsDialog) return false;
    const bool down = e.Key == InputKey::RotateRight;
    if (!down && e.Key != InputKey::RotateLeft) return true;
    const Ref<PickCursor> cursor = e.Sender ? GetPickCursorForController(*e.Sender) : nullptr;
    if (!cursor) return true;
    if (screen == BuildScreenStates::AdminPanelDialog && adminPanelDialog) {
        down ? adminPanelDialog->OnScrollMinus(cursor) : adminPanelDialog->OnScrollPlus(cursor);
    } else if (viewReportsDialog && viewReportsDialog->scrollArrowContainer) {
        const auto& scroller = viewReportsDialog->scrollArrowContainer;
        down ? scroller->OnPickCursorScrollMinus(*cursor) : scroller->OnPickCursorScrollPlus(*cursor);
    }
    return true;
}

}  // namespace tarnwick
