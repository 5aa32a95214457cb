#pragma once

#include "engine/core/ref.h"
#include "game/browser/pickable_build_button.h"

namespace tarnwick {

class AdminPanelDialog;
class GameObject;
class InputEvent;
class LevelTerminal;
class ViewReportsDialog;

/// The moderators' side of the terminal: the panel, and the reports of the selected shared level. Only a moderator's
/// terminal on the host's view shows a way in.
class TerminalModeration {
public:
    explicit TerminalModeration(LevelTerminal& terminal) : terminal(terminal) {}
    TerminalModeration(const TerminalModeration&) = delete;
    TerminalModeration& operator=(const TerminalModeration&) = delete;

    Ref<AdminPanelDialog> panel;
    Ref<ViewReportsDialog> levelReports;
    /// Opens the panel; shown over no dialog.
    Ref<GameObject> openButton;
    /// The moderators' controls for the selected shared level.
    Ref<GameObject> levelControls;

    /// Whether the back end took this device's player for a moderator at the last sign-in.
    static bool ModeratorSignedIn();
    void Initialize();
    void UpdateVisibility();
    void OpenPanel();
    void ClosePanel();
    void OpenLevelReports(Ref<PickableBuildButton> button);
    void CloseLevelReports();
    /// Back inside the panel or the level's reports; false on other screens.
    bool BackOut();
    /// The wheel over the panel or the level's reports scrolls their lists and turns no page beneath them.
    bool TakesWheel(const InputEvent& e);

private:
    LevelTerminal& terminal;
    /// The screen that the panel goes back to.
    BuildScreenStates beforePanel = BuildScreenStates::LevelCodesTab;
};

}  // namespace tarnwick
