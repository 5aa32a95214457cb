/*
 * Passes presses on a preset's row or its delete key to the overlay, with the row's index.
 */
#include "game/tablet/tablet_preset_entry.h"

#include "game/tablet/tablet_preset_select_overlay.h"

namespace tarnwick {

void TabletPresetEntry::OnClickPresetEntry(Ref<PickCursor> /*cursor*/) {
    if (overlay) overlay->OnSelectPreset(presetIdx);
}

void TabletPresetEntry::OnClickDeleteButton(Ref<PickCursor> /*cursor*/) {
    if (overlay) overlay->OnClickDeletePreset(presetIdx);
}

}  // namespace tarnwick
