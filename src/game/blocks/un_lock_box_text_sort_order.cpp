#include "game/blocks/un_lock_box_text_sort_order.h"

#include "engine/ui/canvas.h"
#include "game/core/layers.h"

namespace tarnwick {

void UnLockBoxTextSortOrder::MoveToFrontSortOrder() { UnlockBoxTextAndImage->sortingOrder = kFrontOrder; }

void UnLockBoxTextSortOrder::MoveToEffectSortOrder() {
    UnlockBoxTextAndImage->sortingLayer = sorting::kEffects;
    UnlockBoxTextAndImage->sortingOrder = 0;
}

void UnLockBoxTextSortOrder::MoveToUISortOrder() {
    UnlockBoxTextAndImage->sortingLayer = sorting::kUI1;
    UnlockBoxTextAndImage->sortingOrder = kFrontOrder;
}

}  // namespace tarnwick
