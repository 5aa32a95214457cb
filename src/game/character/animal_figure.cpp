#include "game/character/animal_figure.h"

#include "engine/render/sprite_renderer.h"

namespace tarnwick {
namespace {

// Clothes are drawn 1 above the body and hats 3.
constexpr int kScarfLayerNumber = 2;
constexpr int kGhostLayerNumber = 4;

}  // namespace

void AnimalFigure::LateUpdate() {
    const bool shown = animationSet && (body->IsEnabled() || bodyReplaced);
    body->sprite = animationSet ? animationSet->body.at(frame) : Sprite();
    Follow(*scarf, shown ? animationSet->scarf.at(frame) : Sprite(), kScarfLayerNumber, scarfColor);
    Follow(*ghost, shown && ghostly ? animationSet->ghost.at(frame) : Sprite(), kGhostLayerNumber, colors::kWhite);
    // The halo stays brighter than the ghost beneath it.
    ghost->color.a = std::min(2 * body->color.a, 1.0f);
}

void AnimalFigure::Follow(SpriteRenderer& layer, Sprite sprite, int orderAboveBody, Color color) const {
    layer.sprite = sprite;
    layer.sortingLayer = body->sortingLayer;
    layer.sortingOrder = body->sortingOrder + orderAboveBody;
    layer.color = color.WithAlpha(body->color.a);
}

}  // namespace tarnwick
