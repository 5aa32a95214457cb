#include "game/hub/tree_house_render_control.h"

#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/browser/underground_trigger.h"
#include "game/hub/party_mode_toggle.h"

namespace tarnwick {
namespace {

/// The theme's colour group of the front grass.
constexpr std::size_t kFrontGrass = 2;

}  // namespace

void TreeHouseRenderControl::LateUpdate() {
    if (!overlayEnabled) return;
    const float cover = GroundHider ? 1 - GroundHider->alpha : 1;
    const bool themed = ColourReference && ColourReference->cs.size() > kFrontGrass;
    for (const auto& shape : turf) {
        if (!shape) continue;
        const Color grass = themed ? ColourReference->cs[kFrontGrass].currentColor : shape->topColor;
        shape->SetColor(grass.WithAlpha(cover));
        shape->outlineColor.a = cover;
    }
    for (const auto& shape : earthShapes) {
        if (!shape) continue;
        shape->topColor.a = shape->bottomColor.a = shape->outlineColor.a = cover;
    }
    for (const auto& sprite : earth) {
        if (sprite) sprite->color.a = cover;
    }
}

}  // namespace tarnwick
