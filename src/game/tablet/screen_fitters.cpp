/*
 * Small independent components that fit a canvas, a content or a whole screen to the view. Some
 * act once at the start; the others check every frame and write a transform only when something
 * has changed.
 */
#include "game/tablet/screen_fitters.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"

namespace tarnwick {

void CanvasScalerTweaks::Awake() {
    if (target) target->dynamicPixelsPerUnit = nonSwitchDPPU;
}

void ContentScaler::LateUpdate() {
    const int width = static_cast<int>(std::ceil(contentRect->Width()));
    // Stores the new width and compares it with the old one in a single step. The initial -1 makes
    // the first frame count as a change.
    if (std::exchange(lastWidth, width) == width) return;
    const float room = UiRect::Of(SceneObject()).Width();
    // A content 400 wide in a room of 300 is scaled to 0.75; one that fits goes back to 1.
    contentRect->SceneObject().SetLocalScale(contentRect->Width() > room ? room / contentRect->Width() : 1.0f);
}

void AspectRatioScaler::Update() {
    // The share is 0 at 5:4 and 1 from 16:9 up. At 4:3 it is about 0.16, which gives a scale of
    // about 0.79 with the default values.
    const float share = std::min(1.0f, (Screen::Aspect() - 5.0f / 4) / (16.0f / 9 - 5.0f / 4));
    const Vec3 scale(scale5By4 + (scale16By9 - scale5By4) * share);
    if (scale != SceneObject().LocalScale()) SceneObject().SetLocalScale(scale);
}

void AutoCenterComputerScreen::Start() {
    const auto page = GetComponent<InventoryPage>();
    // A screen stands beside the book's pages, not among them, and may not have been told its book.
    book = page && page->inventoryBook ? page->inventoryBook
                                       : GetComponentInParent<InventoryBook>(Search::IncludeInactive);
}

void AutoCenterComputerScreen::LateUpdate() {
    if (!book || !book->uiCamera) return;
    const Vec2 position = SceneObject().Position2D();
    const float x = book->uiCamera->SceneObject().Position().x + offset;
    if (std::abs(position.x - x) > 0.001f) SceneObject().SetPosition(Vec2(x, position.y));
}

void TabletRepositioning::Update() {
    const auto camera = GetComponentInParent<Camera>();
    // The camera is tested first, so a new screen size is not marked as handled while there is no
    // camera to place the tablet by. After the exchange lastScreenSize holds the current size,
    // which the next line uses.
    if (!camera || std::exchange(lastScreenSize, Screen::Size()) == Screen::Size()) return;
    const float leftEdge = camera->ScreenToWorldPoint({0, lastScreenSize.y / 2, 250}).x;
    SceneObject().SetPosition(Vec2(leftEdge, SceneObject().Position().y));
}

void ZeroAnchoredPositionOnStart::Start() { UiRect::Of(SceneObject()).SetAnchoredPosition({0, 0}); }

}  // namespace tarnwick
