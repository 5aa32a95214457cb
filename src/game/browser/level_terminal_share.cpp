// A level's code leaves the terminal: copied, and its share counted.

#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/services/billboard_manager.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {

void LevelTerminal::Share() {
    const Ref<PickableBuildButton> selected = PickableBuildButton::SelectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    if (!entry || entry->Code().empty()) return;
    CopyCodeToClipboard(selected);
    if (!BillboardManager::Instance) return;
    // The statistics client shows the new count on the pane and lets go of the loading operation.
    AddLoadingOperation();
    BillboardManager::Instance->UploadMapData(false, R"(["share"])", nullptr, this, entry->Code());
}

void LevelTerminal::CopyCodeToClipboard(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    if (!entry || entry->Code().empty()) return;
    QuickSaver::CopyStringToClipboard(entry->Code());
    TerminalNotice("Snapshot/ShareableCodeClipboard", false);
}

}  // namespace tarnwick
