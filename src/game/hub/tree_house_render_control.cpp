/*
 * Once enabled, gives the earth's shapes and sprites one minus the hider's alpha in each late
 * update, so 0.25 there leaves 0.75 here; without a hider the earth is opaque.
 */
#include "game/hub/tree_house_render_control.h"

#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/hub/cellar_trigger.h"

namespace tarnwick {

void TreeHouseRenderControl::LateUpdate() {
    if (!overlayEnabled) return;
    const float cover = groundHider ? 1 - groundHider->alpha : 1;
    for (const auto& shape : earthShapes) {
        if (shape) shape->topColor.a = shape->bottomColor.a = shape->outlineColor.a = cover;
    }
    for (const auto& sprite : earth) {
        if (sprite) sprite->color.a = cover;
    }
}

}  // namespace tarnwick
