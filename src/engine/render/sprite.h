#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tarnwick {

struct SpriteArt;

/// A cheap name for a piece of vector art: "items/saw" is all of assets/art/items/saw.svg, and "items/wood#plank" is
/// the `<symbol id="plank">` in items/wood.svg. The view box gives the size, and the origin of its coordinates is the
/// pivot. Art that cannot be found is logged once and has no size.
class Sprite {
public:
    /// The edges that keep their size when a sprite is sliced, in art pixels.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// SVG elements that are painted over the layers before them, or cut out of those.
    struct Layer {
        std::string svg;
        bool erases = false;
    };

    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    /// Art made by code. `name` must be new or stand for the same art as before.
    static Sprite FromSvg(std::string_view name, std::string_view svg);
    /// Art that `compose` makes only when it is drawn. Its empty margins take no atlas space, so the view box may be
    /// generous. A name that is known already gives the earlier sprite.
    static Sprite FromLayers(const std::string& name, const Rect& viewBox, float pixelsPerUnit,
                             std::function<std::vector<Layer>()> compose);
    /// The sprites of one file, in the file's order.
    static std::vector<Sprite> AllIn(std::string_view file);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return art != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In art pixels, as the view box gives it.
    Vec2 PixelSize() const;
    /// 48, unless the file or symbol has a `data-unit`.
    float PixelsPerUnit() const;
    /// In world units.
    Vec2 Size() const;
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const;
    /// The sprite's extent around its pivot, in world units.
    Rect LocalRect() const;
    /// From `data-border="left top right bottom"`, or one number for all four.
    Border Borders() const;

    const SpriteArt* Art() const { return art; }

private:
    SpriteArt* art = nullptr;
};

}  // namespace tarnwick
