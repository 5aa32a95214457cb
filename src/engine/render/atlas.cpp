#include "engine/render/atlas.h"

#include "engine/render/device.h"
#include "engine/render/sprite_art.h"
#include "engine/render/typeface.h"

namespace tarnwick {
namespace {

constexpr int kIdleFrames = 300;
constexpr float kMaxSpriteSide = 4096;
constexpr int kSmallestLevel = -3;
constexpr int kLargestLevel = 4;

Color Shifted(Color color, const ColorShift& shift) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    float hue = 0;
    if (chroma > 0 && !shift.colorize) {
        if (value == color.r) {
            hue = (color.g - color.b) / chroma / 6;
        } else if (value == color.g) {
            hue = ((color.b - color.r) / chroma + 2) / 6;
        } else {
            hue = ((color.r - color.g) / chroma + 4) / 6;
        }
    }
    const float saturation = value > 0 ? chroma / value : 0;
    return Color::FromHsv(Repeat(hue + shift.hue, 1), Clamp01(saturation + shift.saturation),
                          Clamp01((value + shift.value - 0.5f) * shift.contrast + 0.5f));
}

void Recolour(Bitmap& picture, const ColorShift& shift) {
    const std::span<std::uint8_t> bytes = picture.Bytes();
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        const Color color = Shifted(Color::Hex(bytes[at] << 16 | bytes[at + 1] << 8 | bytes[at + 2]), shift);
        bytes[at] = RoundToInt(color.r * 255);
        bytes[at + 1] = RoundToInt(color.g * 255);
        bytes[at + 2] = RoundToInt(color.b * 255);
    }
}

AtlasRegion RegionOf(Sheet& sheet, Int2 corner, Int2 size) {
    const Vec2 whole(sheet.Size());
    return {&sheet, {Vec2(corner.x, corner.y + size.y) / whole, Vec2(corner.x + size.x, corner.y) / whole}, {}};
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.art) ^ std::size_t{key.character} << 16 ^ key.size * 31 ^ key.outline << 10;
}

void Atlas::BeginFrame(int screenHeight) {
    ++frame;
    pageSide = screenHeight > 900 ? 4096 : 2048;
    DropIdleLooseSheets();
    RepackIfGrown();
}

void Atlas::DropIdleLooseSheets() {
    std::erase_if(looseSheets, [this](const std::shared_ptr<Sheet>& sheet) {
        if (frame - sheet->lastUsedFrame < kIdleFrames) return false;
        std::erase_if(regions, [&](const auto& entry) { return entry.second.sheet == sheet.get(); });
        return true;
    });
}

// A further page usually means that the old ones hold earlier scenes and zoom levels, and art spread over pages breaks
// batches: so start afresh. If that was done only just now, in the same scene, the page is really needed.
void Atlas::RepackIfGrown() {
    if (pages.size() <= pagesAllowed) return;
    if (frame - repackedInFrame < kIdleFrames) {
        pagesAllowed = pages.size();
        return;
    }
    std::erase_if(regions, [](const auto& entry) { return entry.second.sheet && entry.second.sheet->isAtlasPage; });
    // The first page's texture serves again: a new one would cost its 16 MB afresh, zeroed. A first page that is not
    // yet square (it could not grow) gives way to a square one, since it did not hold what is drawn.
    const bool keepsFirst = pages.front().sheet->Size().x == pageSide;
    pages.erase(pages.begin() + (keepsFirst ? 1 : 0), pages.end());
    if (keepsFirst) {
        Page& first = pages.front();
        if (first.sheet->Size().y < pageSide) {
            first.sheet.reset();  // before its successor is made, which would otherwise be held beside it
            first.sheet = MakePageSheet(Int2(pageSide));
        }
        StartPage(first);
    }
    pagesAllowed = 1;
    repackedInFrame = frame;
}

AtlasRegion Atlas::SpriteRegion(const SpriteArt& art, float density, const ColorShift& shift) {
    if (!art.Exists()) return {};
    // Sizes go in half octaves: filtering shrinks cleanly by up to 0.7, and a zoom rasterises little. In whole octaves
    // art drawn at 1.15 times its size was rasterised at twice it, and the menu's animals alone filled most of a page.
    const Vec2 artSize = art.viewBox.Size();
    const int fitting = FloorToInt(2 * std::log2(kMaxSpriteSide / std::max(artSize.x, artSize.y)));
    const int level =
        std::min(Clamp(CeilToInt(2 * std::log2(density / 1.1f)), 2 * kSmallestLevel, 2 * kLargestLevel), fitting);

    const auto [entry, isNew] = regions.try_emplace({.art = &art, .size = level, .shift = shift});
    if (isNew) {
        const Vec2 size = artSize * std::exp2(static_cast<float>(level) / 2);
        Bitmap picture = art.Rasterise(CeilToInt(size.x), CeilToInt(size.y));
        if (shift != ColorShift{}) Recolour(picture, shift);
        entry->second = art.compose ? AddTrimmed(picture) : Add(picture);
    }
    if (entry->second.sheet) MarkUsed(*entry->second.sheet);
    return entry->second;
}

AtlasRegion Atlas::GlyphRegion(char32_t character, float screenSize, float outline) {
    // Glyphs are rasterised 1.4 to 2 times too large, which keeps them sharp wherever they fall between pixels.
    const float halfOctaves = std::floor(2 * std::log2(Clamp(2 * screenSize, 12, 256)));
    const int size = RoundToInt(std::exp2(halfOctaves / 2));
    const int rim = outline > 0 ? Clamp(RoundToInt(outline * static_cast<float>(size)), 1, size) : 0;

    const auto [entry, isNew] =
        regions.try_emplace({.character = character, .size = size, .outline = rim, .shift = {}});
    if (isNew) {
        const Typeface::Glyph glyph = typeface.Rasterise(character, size, rim);
        const Vec2 extent(glyph.pixels.Width(), glyph.pixels.Height());
        entry->second = Add(glyph.pixels);
        entry->second.glyphRect = Rect::FromCorner(glyph.corner / Vec2(size, size), extent / Vec2(size, size));
    }
    return entry->second;
}

Sheet& Atlas::AnyPage() { return *(pages.empty() ? AddPage(1) : pages.back()).sheet; }

void Atlas::SceneChanged() {
    pagesAllowed = 1;
    repackedInFrame = frame - kIdleFrames;
}

std::shared_ptr<Sheet> Atlas::AddLooseSheet(const Bitmap& picture) {
    auto sheet = std::make_shared<Sheet>(renderer, Int2(picture.Width(), picture.Height()), Sheet::Use::Pictures);
    sheet->Upload(picture, {0, 0}, false);
    MarkUsed(*sheet);
    looseSheets.push_back(sheet);
    return sheet;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    if (picture.Empty()) return {};
    const Int2 size(picture.Width(), picture.Height());
    const bool large = std::max(size.x, size.y) > pageSide / 2 || size.x * size.y > pageSide * pageSide / 16;
    if (large) return RegionOf(*AddLooseSheet(picture), {0, 0}, size);

    for (std::size_t index = 0;; ++index) {
        // A page after the first is smaller: it mostly catches what is left of an earlier scene until the next
        // repack, and costs a quarter as much while it lasts.
        // It has to hold the picture with its rim beside or below the white corner.
        const bool fitsSmaller = std::max(size.x, size.y) + 2 + 8 <= pageSide / 2;
        Page& page = index < pages.size() ? pages[index] : AddPage(pages.empty() || !fitsSmaller ? 1 : 2);
        do {
            if (const std::optional<Int2> corner = page.skyline.Reserve(size + 2)) {
                page.sheet->Upload(picture, *corner + 1, true);
                return RegionOf(*page.sheet, *corner + 1, size);
            }
        } while (index == 0 && Lengthen(page));
    }
}

// A further page in the middle of a frame costs far more than its pixels: batches alternate between pages, and each
// picture put on a page that a waiting batch draws from has the graphics driver finish all it was handed first. So the
// first page grows instead, with what it holds copied over: nothing is rasterised again, and each region keeps its
// place.
bool Atlas::Lengthen(Page& first) {
    const Int2 size = first.sheet->Size();
    if (size.y >= size.x || !device.CanCopy()) return false;
    std::unique_ptr<Sheet> grown = MakePageSheet({size.x, std::min(2 * size.y, size.x)});
    if (!grown->Get()) return false;
    if (!device.Copy(*first.sheet, *grown)) return false;  // which also draws what was batched from the old page
    // Heights are powers of two, so the texture coordinates scale exactly.
    const float shrink = static_cast<float>(size.y) / static_cast<float>(grown->Size().y);
    for (auto& [key, region] : regions) {
        if (region.sheet != first.sheet.get()) continue;
        region.sheet = grown.get();
        region.uv.min.y *= shrink;
        region.uv.max.y *= shrink;
    }
    first.sheet = std::move(grown);
    first.skyline.Lengthen(first.sheet->Size().y);
    return true;
}

AtlasRegion Atlas::AddTrimmed(const Bitmap& picture) {
    const Int2 size(picture.Width(), picture.Height());
    const auto pixelsFrom = [&](int x, int row) { return picture.Bytes().data() + 4 * (row * size.x + x); };
    Int2 first = size;
    Int2 end;
    for (int row = 0; row < size.y; ++row) {
        const std::uint8_t* alpha = pixelsFrom(0, row) + 3;
        int left = 0;
        int right = size.x - 1;
        while (left <= right && alpha[4 * left] == 0) ++left;
        while (left <= right && alpha[4 * right] == 0) --right;
        if (left > right) continue;
        // One empty pixel stays on each side, for filtering to fade into.
        first = {Clamp(left - 1, 0, first.x), Clamp(row - 1, 0, first.y)};
        end = {Clamp(right + 2, end.x, size.x), Clamp(row + 2, end.y, size.y)};
    }
    if (end.x == 0) return {};

    Bitmap trimmed(end.x - first.x, end.y - first.y);
    const int rowBytes = 4 * trimmed.Width();
    for (int row = first.y; row < end.y; ++row) {
        std::copy_n(pixelsFrom(first.x, row), rowBytes, trimmed.Bytes().begin() + (row - first.y) * rowBytes);
    }
    AtlasRegion region = Add(trimmed);
    region.kept = {Vec2(first.x, size.y - end.y) / Vec2(size), Vec2(end.x, size.y - first.y) / Vec2(size)};
    return region;
}

// The first page starts a quarter as high as it is wide: a page costs its whole size as soon as it is made (a
// software driver zeroes it), and a level's screen with all its pieces fills less than that. Heights stay powers of
// two, which every texture coordinate on the page divides exactly.
Atlas::Page& Atlas::AddPage(int shrink) {
    const Int2 size = pages.empty() ? Int2(pageSide, pageSide / 4) : Int2(pageSide / shrink);
    Page& page = pages.emplace_back();
    page.sheet = MakePageSheet(size);
    StartPage(page);
    return page;
}

std::unique_ptr<Sheet> Atlas::MakePageSheet(Int2 size) {
    auto sheet = std::make_unique<Sheet>(renderer, size, Sheet::Use::Pictures);
    sheet->isAtlasPage = true;
    return sheet;
}

void Atlas::StartPage(Page& page) {
    page.skyline = Skyline(page.sheet->Size());
    page.sheet->Upload(Bitmap(4, 4, colors::kWhite), *page.skyline.Reserve({4, 4}), false);
}

}  // namespace tarnwick
