#pragma once

#include <memory>

#include "engine/render/paint.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tarnwick {

class Texture;

/// Fills its rectangle with a texture, a sprite or, with neither, plain colour. Art that has borders is sliced.
class Image final : public Graphic {
public:
    enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    Sprite sprite;
    /// A picture made at run time; it is shown in place of the sprite.
    std::shared_ptr<Texture> texture;
    bool preserveAspect = false;
    bool tiled = false;
    /// The size of one pixel of the art in borders and tiles.
    float artScale = 1;
    ColorShift colorShift;
    /// Which part `fillAmount` leaves. The round ones start at the top.
    Fill fill = Fill::Whole;
    float fillAmount = 1;

    float PreferredLength(int axis) const override { return NativeSize()[axis]; }
    void Draw(Painter& painter, float opacity) override;

private:
    Vec2 NativeSize() const;
    Rect DrawnRect() const;
    /// `silhouette` draws the art's shape alone, flat in the tint, as an outline is.
    void DrawIn(Painter& painter, const Rect& rect, Color tint, bool silhouette = false) const;
};

Image& AddImage(GameObject& parent, std::string name, Sprite sprite, const Placement& placement = Placement::Fill(),
                Color color = colors::kWhite);
/// An unseen image on `object` that the hit test finds.
Image& AddHitArea(GameObject& object);

}  // namespace tarnwick
