#pragma once

#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tarnwick {

/// Draws a sprite with its pivot at the object's origin.
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    Sprite sprite;
    Color color{1, 1, 1, 1};
    bool greyIsNeutral = false;  // a `color` of 0.5 leaves the art as drawn, and more brightens it
    bool additive = false;
    ColorShift colorShift;
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1, 1};    // when sliced or tiled
    Vec2 shadowOffset;  // in the world, however the sprite is turned; zero casts no shadow

    Rect WorldBounds() const;
    void Draw(Painter& painter) override;

private:
    void DrawWith(Painter& painter, const Paint& paint) const;
    Rect LocalRect() const;
    Affine Flip() const;
};

/// Adds a child of `parent` that shows `sprite`, named after the last part of the sprite's name.
SpriteRenderer& AddSprite(GameObject& parent, Sprite sprite, Vec2 position = {0, 0}, SortingLayer layer = {},
                          int order = 0);

}  // namespace tarnwick
