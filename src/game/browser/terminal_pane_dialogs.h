#pragma once

#include "engine/core/ref.h"
#include "game/browser/pickable_build_button.h"

namespace tarnwick {

class DeleteDialog;
class ReportDialog;
class ShareDialog;
class LevelTerminal;

/// The dialogs that stand over the terminal's info pane: sharing a level, deleting one of the player's own, and
/// reporting one that somebody shared. A dialog opens over the screen that was shown and closes back onto it.
class TerminalPaneDialogs {
public:
    explicit TerminalPaneDialogs(LevelTerminal& terminal) : terminal(terminal) {}
    TerminalPaneDialogs(const TerminalPaneDialogs&) = delete;
    TerminalPaneDialogs& operator=(const TerminalPaneDialogs&) = delete;

    Ref<ShareDialog> share;
    Ref<DeleteDialog> deletion;
    Ref<ReportDialog> report;

    void OpenShare(Ref<PickableBuildButton> button);
    void CloseShare();
    void OpenDelete(Ref<PickableBuildButton> button);
    void CloseDelete();
    void OpenReport(Ref<PickableBuildButton> button);
    void CloseReport();

    /// Shows `dialog`'s screen, and keeps the screen beneath unless that is `dialog`'s own already.
    void Enter(BuildScreenStates dialog);
    /// Back to the screen beneath the dialog.
    void Leave();
    /// The screen that a dialog goes back to.
    BuildScreenStates Beneath() const { return beneath; }
    /// Each dialog shows on its own screen alone.
    void UpdateVisibility(BuildScreenStates screen);

private:
    LevelTerminal& terminal;
    BuildScreenStates beneath = BuildScreenStates::FeaturedLevelTab;
};

/// A dialog's frame shows the selected level's picture, once that has come.
void ShowSelectedLevelPicture(const Ref<Image>& image);

}  // namespace tarnwick
