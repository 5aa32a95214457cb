/*
 * Divides the character's scale out: relativeScale 1 at a character scale of 2 gives 0.5, with
 * horizontal mirroring kept.
 */
#include "game/blocks/preserve_relative_scale.h"

#include "game/frame/modifiers.h"

namespace tarnwick {

void PreserveRelativeScale::LateUpdate() {
    const float scale = relativeScale / Modifiers::Instance().CharacterRelativeScale();
    if (std::exchange(lastScale, scale) == scale) return;
    SceneObject().SetLocalScale(Vec2(scale * Sign(SceneObject().LocalScale().x), scale));
}

}  // namespace tarnwick
