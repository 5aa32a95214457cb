/*
 * Draws an image component as a texture, a sprite or a plain rectangle. Draw settles the
 * rectangle, lays down shifted copies for an outline and then the image on top, all through
 * DrawIn, which chooses the painter call. Partial fills are described as points in a unit square
 * with y pointing up, and do not depend on the image's size.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace tarnwick {
namespace {

constexpr int kOutlineCopies = 8;

/// The part of the unit square that a hand sweeps from the top, as a fan around the centre.
std::vector<Vec2> SweptFan(float amount, bool clockwise) {
    std::vector<Vec2> fan{align::kCenter};
    const auto addEdgePoint = [&](float degrees) {
        const Vec2 ray = Direction(90 + (clockwise ? -degrees : degrees));
        // Dividing by the longer component carries the ray to the square's edge: at 45 degrees
        // both are 0.707, and the point is the corner, 0.5 away on each axis.
        fan.push_back(align::kCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const float sweep = 360 * amount;
    // Steps of 45 degrees include the corners, which the fan would otherwise cut off. An amount of
    // 0.3 sweeps 108 degrees, with points at 0, 45, 90 and 108. The strict comparison keeps the
    // end point from being added twice.
    for (int degrees = 0; static_cast<float>(degrees) < sweep; degrees += 45) addEdgePoint(static_cast<float>(degrees));
    addEdgePoint(sweep);
    return fan;
}

std::vector<Vec2> FilledFan(Image::Fill fill, float amount) {
    Rect part{{0, 0}, {1, 1}};
    switch (fill) {
        case Image::Fill::Clockwise: return SweptFan(amount, true);
        case Image::Fill::Anticlockwise: return SweptFan(amount, false);
        case Image::Fill::FromLeft: part.max.x = amount; break;
        case Image::Fill::FromRight: part.min.x = 1 - amount; break;
        case Image::Fill::FromBottom: part.max.y = amount; break;
        case Image::Fill::FromTop: part.min.y = 1 - amount; break;
        case Image::Fill::Whole: break;
    }
    // Corners run anticlockwise from the bottom left: FromLeft at 0.25 gives (0, 0), (0.25, 0),
    // (0.25, 1), (0, 1).
    return {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
}

bool HasBorders(Sprite sprite) {
    const Sprite::Border border = sprite.Borders();
    return border.left + border.top + border.right + border.bottom > 0;
}

}  // namespace

Vec2 Image::NativeSize() const {
    // A texture goes before the sprite, as it does in DrawIn.
    if (texture) return Vec2(texture->Width(), texture->Height());
    return sprite ? sprite.PixelSize() : Vec2(0, 0);
}

Rect Image::DrawnRect() const {
    const Rect rect = Area().LocalRect();
    const Vec2 native = preserveAspect ? NativeSize() : Vec2(0, 0);
    // Covers both an aspect that is not to be kept and an image without a size, which would divide
    // by zero below.
    if (native.x <= 0 || native.y <= 0) return rect;
    // A picture of 50 by 50 in an area of 200 by 100 is scaled by 2, the smaller of 4 and 2, and
    // centred.
    return Rect::FromCenter(rect.Center(), native * std::min(rect.Width() / native.x, rect.Height() / native.y));
}

void Image::Draw(Painter& painter, float opacity) {
    const Rect rect = DrawnRect();
    if (color.a <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;

    if (outlineWidth > 0 && outlineColor.a > 0) {
        // The image's own alpha counts too, so the outline fades along with it.
        const Color rim = outlineColor.WithAlpha(outlineColor.a * color.a * opacity);
        for (int i = 0; i < kOutlineCopies; ++i) {
            const Vec2 shift = Direction(360.0f * static_cast<float>(i) / kOutlineCopies) * outlineWidth;
            // Flat, or the art's own rim would show within it as a second outline.
            DrawIn(painter, {rect.min + shift, rect.max + shift}, rim, true);
        }
    }
    DrawIn(painter, rect, color.WithAlpha(color.a * opacity));
}

void Image::DrawIn(Painter& painter, const Rect& rect, Color tint, bool silhouette) const {
    Paint paint(tint);
    paint.shift = silhouette ? ColorShift{.saturation = -1, .value = 1} : colorShift;
    if (texture) {
        painter.DrawTexture(*texture, rect, tint);
    } else if (fill != Fill::Whole && fillAmount < 1) {
        // An amount of 0 draws nothing, but must still end in this branch, as those below would
        // draw the sprite whole.
        if (fillAmount > 0) painter.DrawSpritePart(sprite, rect, FilledFan(fill, fillAmount), paint);
    } else if (!sprite) {
        painter.FillRect(rect, tint);
    } else if (tiled) {
        painter.DrawTiled(sprite, rect, sprite.PixelSize() * artScale, paint);
    } else if (fill == Fill::Whole && HasBorders(sprite)) {
        painter.DrawSliced(sprite, rect, artScale, paint);
    } else {
        // A completed fill of a kind other than Whole ends up here even when the sprite has
        // borders, so it is not sliced.
        painter.DrawSprite(sprite, rect, paint);
    }
}

Image& AddImage(GameObject& parent, std::string name, Sprite sprite, const Placement& placement, Color color) {
    auto& image = AddRect(parent, std::move(name), placement).AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

// The object can be hit without being seen: the hit test goes by takesPointer, whatever the
// colour.
Image& AddHitArea(GameObject& object) {
    UiRect::Of(object);
    auto& image = object.AddComponent<Image>();
    image.color = colors::kClear;
    image.takesPointer = true;
    return image;
}

}  // namespace tarnwick
