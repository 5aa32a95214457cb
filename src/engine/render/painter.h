#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/paint.h"
#include "engine/render/projection.h"
#include "engine/render/sprite.h"

namespace tarnwick {

class Device;
class Texture;
struct AtlasRegion;

/// What a `Renderer` draws with. Coordinates are local to the current transform, with y up. Whatever lies outside the
/// view or the clip is skipped, and consecutive shapes, sprites and glyphs share one draw call.
class Painter {
public:
    struct StrokePoint {
        Vec2 position;
        float width;
        Color color;
    };

    Painter(Device& device, const Projection& projection);
    ~Painter();

    /// In the overlay pass, world units are screen pixels.
    void SetTransform(const Affine& localToWorld);
    /// For what sticks to the screen although a camera draws it.
    void SetScreenTransform(const Affine& localToPixels);
    Vec2 TargetSize() const { return projection.targetSize; }
    bool IsVisible(const Rect& rect) const;

    /// Limits drawing to the screen box around `rect`, within the clip that already holds.
    void PushClip(const Rect& rect);
    void PopClip();

    void DrawSprite(Sprite sprite, const Rect& rect, const Paint& paint = {});
    /// Stretches the middle only. `borderScale` is the local size of one art pixel; borders shrink if they do not fit.
    void DrawSliced(Sprite sprite, const Rect& rect, float borderScale, const Paint& paint = {});
    /// Repeats the sprite from the top left and cuts the last row and column.
    void DrawTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, const Paint& paint = {});
    /// Draws the part of a sprite within `fan`, a triangle fan given from (0, 0) to (1, 1) across `rect`.
    /// With no sprite the part is filled plainly.
    void DrawSpritePart(Sprite sprite, const Rect& rect, std::span<const Vec2> fan, const Paint& paint = {});
    void DrawTexture(const Texture& texture, const Rect& rect, Color color = {1, 1, 1, 1});

    /// `pen` lies on the baseline. With `outline` above 0, draws only a rim of that width around the glyph: draw the
    /// rims of a text first, then its glyphs.
    void DrawGlyph(char32_t character, Vec2 pen, float fontSize, Color color, float outline = 0);
    /// Pixels of a glyph's picture for each pixel that the glyph covers on the screen; a canvas sets it for its texts.
    float glyphDensity = 1;

    void FillRect(const Rect& rect, Color color);
    /// A polygon with smooth edges: one colour a point, and three indexes a triangle.
    void FillPolygon(std::span<const Vec2> points, std::span<const Color> colors, std::span<const int> triangles);
    void Stroke(std::span<const StrokePoint> points, bool closed);

    /// How light meets what is drawn already.
    enum class LightBlend {
        Add,       // adds each point's colour
        Multiply,  // scales by each point's colour; channels from 1 to 2 brighten
    };
    /// Triangles of light with a colour at each point, and no smoothed edge: a light fades out by its colours.
    void Light(std::span<const Vec2> points, std::span<const Color> colors, std::span<const int> triangles,
               LightBlend blend);

private:
    /// `artPixel` is the local size of one pixel of the art.
    AtlasRegion RegionFor(Sprite sprite, const Rect& rect, Vec2 artPixel, const Paint& paint);
    void AddFan(const AtlasRegion& region, const Rect& rect, const Rect& uv, std::span<const Vec2> fan,
                const Paint& paint);
    void AddQuad(const AtlasRegion& region, const Rect& rect, const Rect& uv, const Paint& paint);
    /// Joins each of `count` cross-sections of `across` vertices to the next.
    void AddStrips(int firstVertex, int count, int across, bool closed);

    Device& device;
    Projection projection;
    Affine localToScreen;
    bool inDepthRange = true;
    std::vector<Rect> clips;  // in pixels; the first is the whole target
    std::vector<Vec2> path;
};

}  // namespace tarnwick
