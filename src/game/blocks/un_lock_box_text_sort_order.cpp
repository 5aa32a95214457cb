/*
 * Sets the drawing layer and order of one canvas.
 */
#include "game/blocks/un_lock_box_text_sort_order.h"

#include "engine/ui/canvas.h"
#include "game/core/layers.h"

namespace tarnwick {

// Only the order changes: the layer stays as the last call left it, kUI1 after MoveToUISortOrder,
// for instance.
void UnLockBoxTextSortOrder::MoveToFrontSortOrder() { unlockBoxTextAndImage->sortingOrder = kFrontOrder; }

void UnLockBoxTextSortOrder::MoveToEffectSortOrder() {
    unlockBoxTextAndImage->sortingLayer = sorting::kEffects;
    unlockBoxTextAndImage->sortingOrder = 0;
}

void UnLockBoxTextSortOrder::MoveToUISortOrder() {
    unlockBoxTextAndImage->sortingLayer = sorting::kUI1;
    unlockBoxTextAndImage->sortingOrder = kFrontOrder;
}

}  // namespace tarnwick
