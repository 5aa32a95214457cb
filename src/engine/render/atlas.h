#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/paint.h"
#include "engine/render/sheet.h"
#include "engine/render/skyline.h"

namespace tarnwick {

class Device;
class Typeface;
struct SpriteArt;

struct AtlasRegion {
    Sheet* sheet = nullptr;     // null when there is nothing to draw
    Rect uv;                    // `min` is the picture's bottom left
    Rect glyphRect;             // around the pen, for font size 1
    Rect kept{{0, 0}, {1, 1}};  // the share of the picture that `uv` holds; the rest is empty
};

/// Rasterises sprites and glyphs when they are first drawn, at about the size they have on screen, and packs them
/// together so that a frame needs few draw calls. Regions are good until the next BeginFrame.
class Atlas {
public:
    Atlas(Device& device, SDL_Renderer& renderer, Typeface& typeface)
        : device(device), renderer(renderer), typeface(typeface) {}

    /// Drops what is no longer drawn.
    void BeginFrame(int screenHeight);

    /// `density` is the screen pixels that one pixel of the art covers.
    AtlasRegion SpriteRegion(const SpriteArt& art, float density, const ColorShift& shift);
    /// `outline` is a share of the size.
    AtlasRegion GlyphRegion(char32_t character, float screenSize, float outline);
    Sheet& AnyPage();
    /// A sheet for one picture, which lasts for as long as it is passed to MarkUsed now and then.
    std::shared_ptr<Sheet> AddLooseSheet(const Bitmap& picture);
    void MarkUsed(Sheet& sheet) const { sheet.lastUsedFrame = frame; }
    /// What was drawn until now belongs to another scene, so that needing more than a page then proves nothing.
    void SceneChanged();

private:
    struct Key {
        const SpriteArt* art = nullptr;
        char32_t character = 0;
        int size = 0;
        int outline = 0;
        ColorShift shift;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Page {
        std::unique_ptr<Sheet> sheet;
        Skyline skyline{{0, 0}};
    };

    AtlasRegion Add(const Bitmap& picture);
    AtlasRegion AddTrimmed(const Bitmap& picture);
    /// Of `pageSide` divided by `shrink`; the first page is a quarter as high until it grows.
    Page& AddPage(int shrink);
    std::unique_ptr<Sheet> MakePageSheet(Int2 size);
    /// Makes the first page twice as high, up to square, with what it holds where it was; false if it cannot grow.
    bool Lengthen(Page& first);
    /// Empty but for the white corner.
    static void StartPage(Page& page);
    void DropIdleLooseSheets();
    void RepackIfGrown();

    Device& device;
    SDL_Renderer& renderer;
    Typeface& typeface;
    std::unordered_map<Key, AtlasRegion, KeyHash> regions;
    std::vector<Page> pages;
    std::vector<std::shared_ptr<Sheet>> looseSheets;
    int pageSide = 2048;
    std::size_t pagesAllowed = 1;
    std::int64_t frame = 0;
    std::int64_t repackedInFrame = 0;
};

}  // namespace tarnwick
