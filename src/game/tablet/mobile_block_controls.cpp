#include "game/tablet/mobile_block_controls.h"

#include "engine/ui/ui_rect.h"
#include "game/tablet/tablet_block_list.h"

namespace tarnwick {

void MobileBlockControls::Update() {
    // Asked every frame, so that a drag measures from where the finger was in the frame before.
    const float moved = swipe.Delta();
    // The press is watched here rather than handed over by the interface: the tap-to-leave area lies over the
    // tablet and would take it.
    if (Input::TouchCount() != 1) {
        isDrag = false;
        return;
    }
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        isDrag = UiRect::Of(SceneObject()).ContainsScreenPoint(touch.position);
        turned = false;
    }
    if (!isDrag || turned || !tabletBlockList) return;
    if (moved < -kSwipePixelsPerFrame) {
        tabletBlockList->OnClickNextPage();
        turned = true;
    } else if (moved > kSwipePixelsPerFrame) {
        tabletBlockList->OnClickPreviousPage();
        turned = true;
    }
}

}  // namespace tarnwick
