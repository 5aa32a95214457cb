/*
 * Decides what a signed-in moderator sees and can open at the terminal: the panel and the selected
 * level's reports. The current screen is the static `buildMenuCurrentState`; opening and closing
 * change it first and then have the terminal refresh, and `UpdateVisibility` works out from it
 * what shows. The panel keeps its own return screen in `beforePanel`, while the reports go through
 * the pane dialogs' `Enter` and `Leave`. `BackOut` and `TakesWheel` pass input on to whichever of
 * the two is up.
 */
#include "game/browser/terminal_moderation.h"

#include "engine/audio/audio.h"
#include "engine/scene/game_object.h"
#include "game/browser/admin_panel_dialog.h"
#include "game/browser/admin_requests.h"
#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/browser/terminal_pane_dialogs.h"
#include "game/browser/view_reports_dialog.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"
#include "game/services/backend_instance.h"
#include "game/tablet/scroll_arrow_controller.h"

namespace tarnwick {
namespace {

// Both ways of opening refuse these screens, so `beforePanel` never holds a dialog's screen and
// closing the panel cannot land on one.
bool OverADialog(BuildScreenStates screen) {
    using S = BuildScreenStates;
    return screen == S::ShareDialog || screen == S::ReportDialog || screen == S::ViewReportsDialog ||
           screen == S::AdminPanelDialog || screen == S::DeleteDialog;
}

}  // namespace

bool TerminalModeration::ModeratorSignedIn() { return BackendInstance::Instance().Player().moderator; }

void TerminalModeration::Initialize() {
    if (panel) panel->ResetDialog();
    if (levelReports) levelReports->OnClose();
    // Any of the four parts may be missing; a missing one becomes a null pointer here and is
    // skipped below.
    for (GameObject* part : {openButton.Get(), levelControls.Get(), panel ? &panel->SceneObject() : nullptr,
                             levelReports ? &levelReports->SceneObject() : nullptr}) {
        if (part) admin_requests::JoinBookPage(*part);
    }
    // A sign-in that answers later, or a moderator list that changed, shows or hides the way in.
    BackendInstance::Instance().playerChanged.Connect(terminal,
                                                      [self = Ref<LevelTerminal>(terminal)](const BackendPlayer&) {
                                                          // The signal can fire long after this call, so the
                                                          // handler tests its own `Ref` before it touches the
                                                          // terminal.
                                                          if (!self) return;
                                                          if (!ModeratorSignedIn()) {
                                                              // Each close does nothing unless its own screen is
                                                              // up, so both can be called without asking which one
                                                              // is open.
                                                              self->moderation.ClosePanel();
                                                              self->moderation.CloseLevelReports();
                                                          }
                                                          // Needed even when neither close did anything,
                                                          // because the open button and the level controls
                                                          // depend on the sign-in too.
                                                          self->UpdateVisibility();
                                                      });
}

void TerminalModeration::UpdateVisibility() {
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    const bool moderator = ModeratorSignedIn() && terminal.HostView();
    // The book takes in only the buttons that were shown when it was built; these come and go with the sign-in.
    const auto show = [](GameObject* object, bool shown) {
        // Comparing first means that an object joins the book's page only when it goes from hidden
        // to shown, not on every refresh.
        if (!object || object->ActiveSelf() == shown) return;
        object->SetActive(shown);
        if (shown) admin_requests::JoinBookPage(*object);
    };
    show(openButton.Get(), moderator && !OverADialog(screen));
    show(levelControls.Get(), moderator);
    // The two dialogs follow the screen alone, not the sign-in. Taking them down therefore means
    // changing the screen, which is why a lost sign-in goes through the close methods.
    show(panel ? &panel->SceneObject() : nullptr, screen == BuildScreenStates::AdminPanelDialog);
    show(levelReports ? &levelReports->SceneObject() : nullptr, screen == BuildScreenStates::ViewReportsDialog);
}

void TerminalModeration::OpenPanel() {
    // Only a moderator's terminal has a way in; the back end refuses anybody else's scripts all the same.
    if (!panel || !ModeratorSignedIn() || !terminal.HostView()) return;
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    // Opening again from the panel would store the panel as its own return screen, and
    // `ClosePanel` would then lead straight back to it.
    if (screen == BuildScreenStates::AdminPanelDialog || OverADialog(screen)) return;
    beforePanel = screen;
    // Set before the refresh below, because visibility is worked out from this value.
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::AdminPanelDialog;
    Audio::PostEvent("UI_Admin_Open");
    terminal.UpdateVisibility();
    panel->Initialize(&terminal);
}

void TerminalModeration::ClosePanel() {
    // On any other screen `beforePanel` may be long out of date, so restoring it there would throw
    // the player off the screen in use.
    if (!panel || PickableBuildButton::buildMenuCurrentState != BuildScreenStates::AdminPanelDialog) return;
    panel->OnClose();
    PickableBuildButton::buildMenuCurrentState = beforePanel;
    Audio::PostEvent("UI_Admin_Close");
    terminal.UpdateVisibility();
}

void TerminalModeration::OpenLevelReports(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    // Reports are asked for by code, so an entry without one has nothing to show.
    if (!entry || entry->Code().empty() || !levelReports || !ModeratorSignedIn()) return;
    // `Enter` would otherwise record the open dialog as the screen beneath the reports.
    if (OverADialog(PickableBuildButton::buildMenuCurrentState)) return;
    terminal.dialogs.Enter(BuildScreenStates::ViewReportsDialog);
    Audio::PostEvent("UI_Admin_Open");
    terminal.UpdateVisibility();
    levelReports->DisplayLevelData(entry->Code(), entry->featuredLevelData.name);
}

void TerminalModeration::CloseLevelReports() {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ViewReportsDialog) return;
    // The reports under way come first: their answer ends the wait that holds every button.
    if (levelReports && levelReports->Loading()) return;
    if (levelReports) levelReports->OnClose();
    terminal.dialogs.Leave();
}

// True means that the step back was used up here. That holds even when `CloseLevelReports` refuses
// because reports are still loading, so the caller does not go back on some other screen instead.
bool TerminalModeration::BackOut() {
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    if (screen == BuildScreenStates::ViewReportsDialog) {
        CloseLevelReports();
        return true;
    }
    if (screen != BuildScreenStates::AdminPanelDialog) return false;
    // On the index page, back leaves the panel; on any deeper page it is the panel's own step
    // back.
    if (!panel || panel->ShowingIndexPage()) {
        ClosePanel();
    } else {
        panel->OnBack();
    }
    return true;
}

bool TerminalModeration::TakesWheel(const InputEvent& e) {
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    if (screen != BuildScreenStates::AdminPanelDialog && screen != BuildScreenStates::ViewReportsDialog) return false;
    const bool down = e.key == InputKey::RotateRight;
    // While one of the two screens is up every event passed in counts as taken, including other
    // keys and a wheel turn whose sender has no cursor. Only the two rotate keys scroll.
    if (!down && e.key != InputKey::RotateLeft) return true;
    const Ref<PickCursor> cursor = e.sender ? terminal.GetPickCursorForController(*e.sender) : nullptr;
    if (!cursor) return true;
    if (screen == BuildScreenStates::AdminPanelDialog && panel) {
        // `RotateRight` scrolls towards minus and `RotateLeft` towards plus, the same way round
        // for both lists.
        down ? panel->OnScrollMinus(cursor) : panel->OnScrollPlus(cursor);
    } else if (levelReports && levelReports->scrollArrowContainer) {
        const auto& scroller = levelReports->scrollArrowContainer;
        down ? scroller->OnPickCursorScrollMinus(*cursor) : scroller->OnPickCursorScrollPlus(*cursor);
    }
    return true;
}

}  // namespace tarnwick
