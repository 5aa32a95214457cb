/*
 * A pickable button that hands each press to its toggle group and lets the group set its
 * background color; it keeps no chosen state itself.
 */
#include "game/snapshots/get_code_toggle_button.h"

#include "engine/ui/image.h"
#include "game/cursors/inventory_book.h"
#include "game/snapshots/get_code_toggle_group.h"

namespace tarnwick {

void GetCodeToggleButton::Start() {
    // Outside a book there is no page to wait for.
    visible = visible || !GetComponentInParent<InventoryBook>(Search::IncludeInactive) || pageNumber <= 0;
    PickableButton::Start();
    Enable();
}

void GetCodeToggleButton::Update() {
    PickableButton::Update();
    // Follows the hovering cursors every frame: the tip shows while at least one is over the
    // button.
    if (tipContainer) ShowTip(!hoveredCursors.empty());
}

void GetCodeToggleButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    if (toggleGroup) toggleGroup->OnClickToggleButton(*this);
}

void GetCodeToggleButton::SetBGColor(Color color) {
    if (bgImage) bgImage->color = color;
}

}  // namespace tarnwick
