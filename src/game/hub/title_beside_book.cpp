/*
 * Slides and shrinks the title in step with `share`, which runs towards 1 while the book is open
 * and back to 0 otherwise. `LateUpdate` measures the book on the screen through one camera and
 * turns that into units in front of the other. `Start` has to store `home` first, as each position
 * is blended from it.
 */
#include "game/hub/title_beside_book.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/cursors/inventory_book.h"

namespace tarnwick {

void TitleBesideBook::Start() { home = SceneObject().LocalPosition(); }

float TitleBesideBook::BookReach() const {
    float reach = 0;
    // The binding and its pages; the screen that the book raises lies elsewhere.
    const Ref<GameObject> binding = book->SceneObject().FindChild("Binding");
    if (!binding) return 0;
    for (const Ref<SpriteRenderer>& sprite : binding->GetComponentsInChildren<SpriteRenderer>()) {
        if (!sprite->IsEnabled()) continue;
        const Rect bounds = sprite->WorldBounds();
        reach = std::max(reach, bookCamera->WorldToScreenPoint({bounds.max.x, bounds.max.y, 0}).x);
    }
    return std::clamp(reach / static_cast<float>(Screen::Size().x), 0.0f, 1.0f);
}

void TitleBesideBook::LateUpdate() {
    if (!book || !bookCamera || !titleCamera) return;
    const bool open = book->visible && !book->screenMode;
    // A `moveTime` of 0 gives a whole step, so the title jumps in one frame and nothing is divided
    // by zero.
    const float step = moveTime > 0 ? Time::UnscaledDelta() / moveTime : 1;
    share = std::clamp(share + (open ? step : -step), 0.0f, 1.0f);
    if (share <= 0) {
        SceneObject().SetLocalPosition(home);
        SceneObject().SetLocalScale(1.0f);
        return;
    }
    // The view's half width where the title stands, and the part of it right of the book, with a margin.
    constexpr float kDegToRad = 3.14159265f / 180;
    const float halfWidth = std::tan(titleCamera->fieldOfView * kDegToRad / 2) * home.z * Screen::Aspect();
    // With a reach of 0.5, a half width of 16 and a title 16 wide, `left` is 0, the scale is 16 *
    // 0.9 / 16 = 0.9 and the title's centre goes to 8.
    const float left = (2 * BookReach() - 1) * halfWidth, right = halfWidth;
    const float scale = std::min(1.0f, (right - left) * 0.9f / width);
    const Vec3 beside{(left + right) / 2, home.y, home.z};
    SceneObject().SetLocalPosition(home + (beside - home) * share);
    SceneObject().SetLocalScale(1 + (scale - 1) * share);
}

}  // namespace tarnwick
