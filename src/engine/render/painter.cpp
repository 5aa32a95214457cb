/*
 * Turns pictures, glyphs, fills, strokes and light into triangles in pixels and hands them to the
 * device. A transform set beforehand maps local units to pixels, and the last entry of the clip
 * stack decides what is worth drawing. Pictures and glyphs ask the atlas for a region at the
 * density the screen needs, then pass through AddQuad or straight to AddFan. Polygons and strokes
 * share the scratch `path`, build their own vertices and let AddStrips join them, with a clear rim
 * as the smooth edge.
 */
#include "engine/render/painter.h"

#include <array>

#include "engine/render/device.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace tarnwick {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

// Clamps before it multiplies: {2, 1, 0.5, 0.5} becomes {0.5, 0.5, 0.25, 0.5}. Whatever lies above
// 1 is lost here, so AddFan adds it in a second layer.
Color Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha};
}

// A rect whose max lies below its min mirrors the result, which DrawTexture uses to flip a
// picture.
Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// Where one axis of a sliced sprite is cut, in the drawn rectangle and in the picture.
struct Cuts {
    Cuts(float from, float to, float lowBorder, float highBorder, float artSize, float borderScale) {
        // Borders of 10 and 10 at scale 1 in a length of 10 get scale 0.5, so they meet at 5 and
        // leave no middle. The tiny lower limit keeps the division valid when there are no
        // borders.
        const float scale = std::min(borderScale, (to - from) / std::max(lowBorder + highBorder, 1e-6f));
        position = {from, from + lowBorder * scale, to - highBorder * scale, to};
        uv = {0, lowBorder / artSize, 1 - highBorder / artSize, 1};
    }

    std::array<float, 4> position;
    std::array<float, 4> uv;
};

/// The offset that moves both edges at a corner of a path one unit to their right. Sharp corners are cut short.
Vec2 Mitre(std::span<const Vec2> path, int index, bool closed) {
    const int count = static_cast<int>(path.size());
    // At the ends of an open path the point stands in for its missing neighbour, which keeps the
    // index in range.
    const Vec2 before = path[closed ? (index + count - 1) % count : std::max(index - 1, 0)];
    const Vec2 after = path[closed ? (index + 1) % count : std::min(index + 1, count - 1)];
    const Vec2 in = Normalized(path[index] - before);
    const Vec2 out = Normalized(after - path[index]);
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine of half the turn keeps both edges one unit away: from (1, 0) to (0,
    // 1) the offset is (1, -1), of length 1.41. The floor of 0.6 limits the length to about 1.67.
    return Vec2(along.y, -along.x) / std::max({Dot(along, in), Dot(along, out), 0.6f});
}

// Positive when the points run counterclockwise with y up: the unit square from (0, 0) by (1, 0)
// gives 1. Needs at least one point, because it starts from the last.
float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    Vec2 previous = polygon.back();
    for (const Vec2& point : polygon) {
        twice += previous.x * point.y - previous.y * point.x;
        previous = point;
    }
    return twice / 2;
}

}  // namespace

Painter::Painter(Device& device, const Projection& projection)
    : device(device), projection(projection), clips{{{0, 0}, projection.targetSize}} {}

Painter::~Painter() {
    // A clip that is still pushed would otherwise stay on the device after this painter is gone.
    if (clips.size() > 1) device.SetClip(clips.front());
}

void Painter::SetTransform(const Affine& localToWorld) {
    // Only the origin's z sets the distance, so everything drawn under one transform shares one
    // scale and one depth test.
    const float distance = projection.DistanceTo(localToWorld.origin.z);
    inDepthRange = projection.Sees(distance);
    localToScreen = projection.WorldToPixels(distance) * localToWorld;
}

void Painter::SetScreenTransform(const Affine& localToPixels) {
    inDepthRange = true;
    localToScreen = localToPixels;
}

bool Painter::IsVisible(const Rect& rect) const {
    const Rect& clip = clips.back();
    // A clip less than a pixel wide or high hides everything. So does a transform that flattens
    // its input, which also means that DrawTiled inverts only transforms that have an inverse.
    const bool open = clip.Width() >= 1 && clip.Height() >= 1;
    return inDepthRange && open && localToScreen.Determinant() != 0 && localToScreen.Bounds(rect).Overlaps(clip);
}

void Painter::PushClip(const Rect& rect) {
    // Each entry lies within the one below it, so testing the last is enough, and dropping it
    // brings back the former clip.
    clips.push_back(clips.back().Intersection(localToScreen.Bounds(rect)));
    device.SetClip(clips.back());
}

void Painter::PopClip() {
    // The whole target stays at the bottom, so `clips.back()` is valid even after a pop without a
    // push.
    if (clips.size() > 1) clips.pop_back();
    device.SetClip(clips.back());
}

// Returns a region without a sheet when there is nothing to draw; callers and AddFan take that as
// the sign to stop.
AtlasRegion Painter::RegionFor(Sprite sprite, const Rect& rect, Vec2 artPixel, const Paint& paint) {
    if (!sprite || paint.color.a <= 0 || !IsVisible(rect)) return {};
    // Screen pixels for each art pixel: 32 art pixels across 2 units, at 48 screen pixels a unit,
    // give 3. The larger axis wins, up to twice the smaller, so 12 across and 1 up ask for 2.
    const float across = Length(localToScreen.xAxis) * std::abs(artPixel.x);
    const float up = Length(localToScreen.yAxis) * std::abs(artPixel.y);
    // Art that is pulled far along one axis is a bar or a wash, and not worth a huge picture.
    const float density = std::min(std::max(across, up), 2 * std::max(std::min(across, up), 1.0f));
    // Each step of the limit halves the picture's area, not its side: a limit of 2 divides the
    // density by 2.
    const auto saving = std::sqrt(static_cast<float>(1 << Screen::TextureQualityLimit()));
    return device.atlas.SpriteRegion(*sprite.Art(), density / saving, paint.shift);
}

// `fan` holds shares of `rect`, and `uv` is the part of the whole picture that `rect` shows. The
// two are mapped separately, so one fan can cut a sprite, a slice or a tile.
void Painter::AddFan(const AtlasRegion& region, const Rect& rect, const Rect& uv, std::span<const Vec2> fan,
                     const Paint& paint) {
    if (!region.sheet) return;
    // `uv.Size()` is a divisor below, so a uv without width or height is left out of the trimming.
    const bool trimmed = region.kept != kWhole && uv.Width() != 0 && uv.Height() != 0;
    const auto addLayer = [&](Color color) {
        const int first = device.Begin(*region.sheet);
        for (Vec2 share : fan) {
            Vec2 inPicture = PointIn(uv, share);
            if (trimmed) {
                // The atlas holds only the `kept` part of the picture, so points outside are
                // pulled to its edge and the shape shrinks with them. With `kept` from x 0.25 to
                // 0.75, a corner at share 0 moves to share 0.25 and samples the region's own edge.
                const Vec2 kept = region.kept.ClosestPoint(inPicture);
                share = (kept - uv.min) / uv.Size();
                inPicture = (kept - region.kept.min) / region.kept.Size();
            }
            device.AddVertex(localToScreen.Point(PointIn(rect, share)), PointIn(region.uv, inPicture), color);
        }
        // Every triangle starts at the first point, so the square becomes (0, 1, 2) and (0, 2, 3).
        for (int i = 2; i < static_cast<int>(fan.size()); ++i) device.AddTriangle(first, first + i - 1, first + i);
    };
    const Color color = paint.color;
    addLayer(paint.additive ? Premultiplied(color).WithAlpha(0) : Premultiplied(color));
    // A vertex colour ends at 1, so the rest is added as light.
    if (std::max({color.r, color.g, color.b}) > 1.004f) {
        // For {1.5, 1, 0.8, 1} the first layer draws {1, 1, 0.8} and this one adds {0.5, 0, 0};
        // negative remainders are clamped to 0.
        addLayer(Premultiplied({color.r - 1, color.g - 1, color.b - 1, color.a}).WithAlpha(0));
    }
}

void Painter::AddQuad(const AtlasRegion& region, const Rect& rect, const Rect& uv, const Paint& paint) {
    static const std::array<Vec2, 4> square = Corners(kWhole);
    // Cells without size end here, so DrawSliced and DrawTiled need not check for missing borders
    // or empty cuts.
    if (rect.Width() != 0 && rect.Height() != 0) AddFan(region, rect, uv, square, paint);
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const Paint& paint) {
    AddQuad(RegionFor(sprite, rect, rect.Size() / sprite.PixelSize(), paint), rect, kWhole, paint);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, float borderScale, const Paint& paint) {
    // The density follows the borders, not the stretched middle, so a large panel asks for no
    // larger picture than a small one.
    const AtlasRegion region = RegionFor(sprite, rect, {borderScale, borderScale}, paint);
    if (!region.sheet || rect.Width() <= 0 || rect.Height() <= 0) return;
    const Sprite::Border border = sprite.Borders();
    const Cuts x(rect.min.x, rect.max.x, border.left, border.right, sprite.PixelSize().x, borderScale);
    const Cuts y(rect.min.y, rect.max.y, border.bottom, border.top, sprite.PixelSize().y, borderScale);
    // Cell i lies between cuts i and i + 1 on each axis. Corners keep their proportions, sides
    // stretch along one axis and the middle along both.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad(region, {{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}},
                    {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, paint);
        }
    }
}

void Painter::DrawTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, const Paint& paint) {
    if (tileSize.x <= 0 || tileSize.y <= 0) return;
    const AtlasRegion region = RegionFor(sprite, rect, tileSize / sprite.PixelSize(), paint);
    if (!region.sheet) return;

    // The clip, brought back to local units, limits the loops to tiles that can be seen, however
    // large `rect` is.
    const Rect seen = localToScreen.Inverse().Bounds(clips.back()).Intersection(rect);
    const Vec2 topLeft(rect.min.x, rect.max.y);
    // Rows count downwards from the top. For a fully visible rect of 10 by 4 and tiles of 3 by 3,
    // `end` is (3.33, 1.33), which gives columns 0 to 3 and rows 0 and 1.
    const Vec2 first = Vec2(seen.min.x - topLeft.x, topLeft.y - seen.max.y) / tileSize;
    const Vec2 end = first + seen.Size() / tileSize;
    const auto gridPoint = [&](int column, int row) { return topLeft + Vec2(column, -row) * tileSize; };
    for (int row = FloorToInt(first.y); row < CeilToInt(end.y); ++row) {
        for (int column = FloorToInt(first.x); column < CeilToInt(end.x); ++column) {
            // Tiles are cut by `rect` and not by `seen`: a cut by the clip could fall on the left
            // or top, where the uv below would be wrong.
            const Rect tile = Rect{gridPoint(column, row + 1), gridPoint(column + 1, row)}.Intersection(rect);
            const Vec2 share = tile.Size() / tileSize;
            // A cut tile keeps its left and top part. In the example the last column is 1 wide and
            // shows u from 0 to 1/3, and the last row shows v from 2/3 to 1.
            AddQuad(region, tile, {{0, Clamp01(1 - share.y)}, {Clamp01(share.x), 1}}, paint);
        }
    }
}

void Painter::DrawSpritePart(Sprite sprite, const Rect& rect, std::span<const Vec2> fan, const Paint& paint) {
    if (sprite) {
        AddFan(RegionFor(sprite, rect, rect.Size() / sprite.PixelSize(), paint), rect, kWhole, fan, paint);
    } else if (paint.color.a > 0 && IsVisible(rect)) {
        // Both corners of the uv are the same point, so all vertices sample one spot of the plain
        // sheet.
        AddFan({&device.PlainSheet(), {Device::kPlainUv, Device::kPlainUv}, {}}, rect, kWhole, fan, paint);
    }
}

void Painter::FillRect(const Rect& rect, Color color) { DrawSpritePart({}, rect, Corners(kWhole), color); }

void Painter::DrawTexture(const Texture& texture, const Rect& rect, Color color) {
    if (texture.Pixels().Empty() || color.a <= 0 || !IsVisible(rect)) return;
    // The texture holds its sheet weakly: once the sheet's owners let it go, the next draw uploads
    // the pixels again.
    std::shared_ptr<Sheet> sheet = texture.uploaded.lock();
    if (!sheet) {
        sheet = device.atlas.AddLooseSheet(texture.Pixels());
        texture.uploaded = sheet;
    }
    device.atlas.MarkUsed(*sheet);
    AddQuad({sheet.get(), {{0, 1}, {1, 0}}, {}}, rect, kWhole, color);
}

void Painter::DrawGlyph(char32_t character, Vec2 pen, float fontSize, Color color, float outline) {
    // The glyph's true box is known only after the atlas is asked, so a generous box around the
    // pen decides visibility first.
    const Rect reach = Rect{pen, pen}.Expanded(Vec2(fontSize + outline));
    // Ruling out a font size of 0 here also protects the division of `outline` below.
    if (character <= U' ' || color.a <= 0 || fontSize <= 0 || !IsVisible(reach)) return;
    // The larger axis sets the picture's size: font size 2 at 24 pixels a unit asks for 48. The
    // floor on `glyphDensity` keeps the size above 0.
    const float screenSize =
        fontSize * std::max(Length(localToScreen.xAxis), Length(localToScreen.yAxis)) * std::max(0.01f, glyphDensity);
    const AtlasRegion region = device.atlas.GlyphRegion(character, screenSize, outline / fontSize);
    AddQuad(region, {pen + region.glyphRect.min * fontSize, pen + region.glyphRect.max * fontSize}, kWhole, color);
}

void Painter::AddStrips(int firstVertex, int count, int across, bool closed) {
    for (int section = 0; section < (closed ? count : count - 1); ++section) {
        const int here = firstVertex + section * across;
        // The remainder applies before the multiplication, so the last section of a closed path
        // joins back to the first vertices. An open path stops one section earlier.
        const int next = firstVertex + (section + 1) % count * across;
        for (int i = 0; i + 1 < across; ++i) {
            device.AddTriangle(here + i, here + i + 1, next + i);
            device.AddTriangle(here + i + 1, next + i + 1, next + i);
        }
    }
}

void Painter::FillPolygon(std::span<const Vec2> points, std::span<const Color> colors, std::span<const int> triangles) {
    if (!inDepthRange || points.size() < 3) return;
    path.clear();
    // Working in pixels makes the rim one pixel wide at any scale.
    for (const Vec2& point : points) path.push_back(localToScreen.Point(point));
    // Mitre points to the right of the path, which is outside only for a counterclockwise one; the
    // sign turns it for the other.
    const float outwards = Sign(SignedArea(path));
    const int count = static_cast<int>(path.size());

    // Each point gets a clear twin one pixel further out, which smooths the edge.
    const int first = device.Begin(device.PlainSheet());
    for (int i = 0; i < count; ++i) {
        device.AddVertex(path[i], Device::kPlainUv, Premultiplied(colors[i]));
        device.AddVertex(path[i] + Mitre(path, i, true) * outwards, Device::kPlainUv, colors::kClear);
    }
    // Point i became vertices 2i and 2i + 1, so indexes are doubled to reach the solid ones. One
    // or two indexes left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        device.AddTriangle(first + 2 * triangles[i], first + 2 * triangles[i + 1], first + 2 * triangles[i + 2]);
    }
    AddStrips(first, count, 2, true);
}

void Painter::Light(std::span<const Vec2> points, std::span<const Color> colors, std::span<const int> triangles,
                    LightBlend blend) {
    if (!inDepthRange || points.size() < 3) return;
    const auto addMesh = [&](Sheet& sheet, auto colorOf) {
        const int first = device.Begin(sheet);
        for (std::size_t i = 0; i < points.size(); ++i) {
            device.AddVertex(localToScreen.Point(points[i]), Device::kPlainUv, colorOf(colors[i]));
        }
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            device.AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
        }
    };
    if (blend == LightBlend::Add) {
        // With no alpha a premultiplied colour adds itself, and stays in the batch of plain fills.
        addMesh(device.PlainSheet(), [](Color c) { return Color{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), 0}; });
        return;
    }
    // A vertex colour ends at 1: what lies above it is a second pass that adds the target times the rest.
    addMesh(device.MultiplySheet(), [](Color c) { return Color{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), 1}; });
    const bool brightens = std::any_of(colors.begin(), colors.end(), [](Color c) {
        return std::max({c.r, c.g, c.b}) > 1.004f;
    });
    // With a channel of 1.5 over a target of 0.4, the first pass keeps 0.4 and this one adds 0.2.
    // A channel of 0.5 has already halved the target and adds nothing here.
    if (brightens) {
        addMesh(device.BrightenSheet(), [](Color c) {
            return Color{Clamp01(c.r - 1), Clamp01(c.g - 1), Clamp01(c.b - 1), 1};
        });
    }
}

void Painter::Stroke(std::span<const StrokePoint> points, bool closed) {
    if (!inDepthRange || points.size() < 2) return;
    path.clear();
    for (const StrokePoint& point : points) path.push_back(localToScreen.Point(point.position));
    // The geometric mean of the scaling: 2 along one axis and 8 along the other widen a line by 4,
    // whatever its direction.
    const float scale = std::sqrt(std::abs(localToScreen.Determinant()));
    float presence = 0;  // a line thinner than a pixel is drawn fainter instead
    // The widest point decides for the whole line, so a stroke tapering from 4 pixels to 0 keeps
    // its full colour.
    for (const StrokePoint& point : points) presence = std::max(presence, Clamp01(point.width * scale));
    const int count = static_cast<int>(path.size());

    const int first = device.Begin(device.PlainSheet());
    for (int i = 0; i < count; ++i) {
        const float width = points[i].width * scale;
        const Color color = Premultiplied(points[i].color) * presence;
        // Half the solid core. Width 5 gives 2, and the fading pixel on each side adds about half
        // a pixel of cover, which makes 5 again. At width 1 or less the core vanishes and only the
        // two fades remain.
        const float solid = std::max(width - 1, 0.0f) / 2;
        const Vec2 side = Mitre(path, i, closed);
        // The four vertices run from the left rim to the right one, the order in which AddStrips
        // joins them into three bands.
        device.AddVertex(path[i] - side * (solid + 1), Device::kPlainUv, colors::kClear);
        device.AddVertex(path[i] - side * solid, Device::kPlainUv, color);
        device.AddVertex(path[i] + side * solid, Device::kPlainUv, color);
        device.AddVertex(path[i] + side * (solid + 1), Device::kPlainUv, colors::kClear);
    }
    AddStrips(first, count, 4, closed);
}

}  // namespace tarnwick
