/*
 * Compares the sprite's bounds with the camera's rectangle each frame and fires a sound and a
 * signal on the change from out of view to in view.
 */
#include "game/blocks/become_visible_sound.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {

void BecomeVisibleSound::LateUpdate() {
    const bool wasVisible = std::exchange(visible, IsInView());
    if (wasVisible || !visible) return;
    if (!onVisibleString.empty())
        Audio::PostEvent(onVisibleString, targetGameobject ? targetGameobject : SceneObject());
    onVisible.Emit();
}

bool BecomeVisibleSound::IsInView() const {
    const auto camera = Camera::Main();
    const auto sprite = GetComponent<SpriteRenderer>();
    if (!camera || !sprite || !sprite->IsActiveAndEnabled()) return false;

    const float halfHeight = camera->HalfHeightAt(SceneObject().Position().z - camera->SceneObject().Position().z);
    // A half height of 5 and an aspect of 1.6 give a view 16 wide and 10 high.
    const Rect view =
        Rect::FromCenter(camera->SceneObject().Position2D(), Vec2(camera->Aspect(), 1) * 2.0f * halfHeight);
    return view.Overlaps(sprite->WorldBounds());
}

}  // namespace tarnwick
