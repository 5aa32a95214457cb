/*
 * Draws a sprite in one of three modes, with an optional shadow beneath it. `Draw` chooses the
 * pose and the colours, and `DrawWith` passes them to the painter call for the draw mode, so
 * shadow and sprite share one shape. `Flip` mirrors about the object's origin, and `WorldBounds`
 * applies the same mirroring, so that bounds and picture agree; the shadow is not part of those
 * bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace tarnwick {

Rect SpriteRenderer::LocalRect() const {
    // A pivot of (0.5, 0.5) with a `size` of (4, 2) puts the corner at (-2, -1).
    return drawMode == DrawMode::Simple ? sprite.LocalRect() : Rect::FromCorner(-sprite.Pivot() * size, size);
}

Affine SpriteRenderer::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, {}}; }

Rect SpriteRenderer::WorldBounds() const { return (SceneObject().WorldMatrix() * Flip()).Bounds(LocalRect()); }

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    const bool castsShadow = shadowOffset != Vec2(0, 0);
    // With neither a flip nor a shadow, the painter keeps the transform it came with.
    if (castsShadow || flipX || flipY) {
        const Affine pose = SceneObject().DrawnMatrix() * Flip();
        if (castsShadow) {
            // The offset is added to the origin after the axes are fixed, so turning or flipping
            // the sprite does not turn its shadow.
            painter.SetTransform({pose.xAxis, pose.yAxis, pose.origin + WithZ(shadowOffset)});
            DrawWith(painter, Paint(Color::Hex(0x33263f, 0.18f * color.a * materialColor.a)));
        }
        painter.SetTransform(pose);
    }
    // Doubling turns a `color` of 0.5 into 1; alpha is not doubled.
    Paint paint(color * materialColor * (greyIsNeutral ? Color{2, 2, 2, 1} : colors::kWhite));
    paint.additive = additive;
    paint.shift = colorShift;
    DrawWith(painter, paint);
}

void SpriteRenderer::DrawWith(Painter& painter, const Paint& paint) const {
    switch (drawMode) {
        case DrawMode::Simple: painter.DrawSprite(sprite, LocalRect(), paint); break;
        case DrawMode::Sliced: painter.DrawSliced(sprite, LocalRect(), 1 / sprite.PixelsPerUnit(), paint); break;
        case DrawMode::Tiled: painter.DrawTiled(sprite, LocalRect(), sprite.Size(), paint); break;
    }
}

SpriteRenderer& AddSprite(GameObject& parent, Sprite sprite, Vec2 position, SortingLayer layer, int order) {
    const std::string& name = sprite.Name();
    // "items/wood#plank" gives "plank". Without a separator, `npos + 1` wraps to 0 and the whole
    // name is kept.
    auto& renderer = parent.AddChild(name.substr(name.find_last_of("/#") + 1), position).AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace tarnwick
