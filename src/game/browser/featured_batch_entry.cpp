/*
 * Keeps the state and colours of one row, which becomes a batch or a share code by the Initialize
 * method called on it. Both methods connect the row's button to the dialog and hand it this row.
 * The dirty flag and its marker are changed together, so the marker shows the flag's state.
 */
#include "game/browser/featured_batch_entry.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/admin_batch_management_dialog.h"
#include "game/cursors/pickable_button_kinds.h"

namespace tarnwick {

void FeaturedBatchEntry::Awake() {
    if (dirtyMarker) dirtyMarker->SceneObject().SetActive(dirty);
}

void FeaturedBatchEntry::InitializeBatch(const std::string& name, const std::string& id,
                                         AdminBatchManagementDialog& dialog) {
    isBatch = true;
    batchID = id;
    SetBatchName(name);
    // A row without a button is still filled in, but takes no clicks.
    if (const auto button = GetComponent<GenericButton>())
        button->onClickWithCursor.Connect(dialog, dialog.OnClickBatch(this));
}

void FeaturedBatchEntry::SetBatchName(const std::string& name) {
    batchName = name;
    if (label) label->text = name;
}

void FeaturedBatchEntry::InitializeCode(const std::string& levelCode, const std::string& name,
                                        AdminBatchManagementDialog& dialog) {
    // `isBatch` keeps its false here, which is how IsBatch tells a code row from a batch.
    code = levelCode;
    levelName = name;
    if (const auto button = GetComponent<GenericButton>())
        button->onClickWithCursor.Connect(dialog, dialog.OnClickCode(this));
}

void FeaturedBatchEntry::Colour(Color background, Color font) {
    if (bgImage) bgImage->color = background;
    if (label) label->color = font;
    if (dirtyMarker) dirtyMarker->color = font;
}

void FeaturedBatchEntry::OnSelect() { Colour(selectedBackgroundColor, selectedFontColor); }

void FeaturedBatchEntry::OnDeselect() { Colour(deselectedBackgroundColor, deselectedFontColor); }

void FeaturedBatchEntry::MarkDirty() {
    dirty = true;
    if (dirtyMarker) dirtyMarker->SceneObject().SetActive(true);
}

void FeaturedBatchEntry::ClearDirtyFlag() {
    dirty = false;
    if (dirtyMarker) dirtyMarker->SceneObject().SetActive(false);
}

void FeaturedBatchEntry::RefreshCodeList(GameObject& container) {
    // Built anew from the rows, so the codes of removed rows drop out and a new order of rows is
    // taken over.
    codeList.clear();
    for (const auto& child : container.Children()) {
        const auto row = child->GetComponent<FeaturedBatchEntry>();
        if (row && !row->code.empty()) codeList.push_back(row->code);
    }
    // The old list is not compared, so the batch counts as changed even when the codes come out
    // the same.
    MarkDirty();
}

}  // namespace tarnwick
