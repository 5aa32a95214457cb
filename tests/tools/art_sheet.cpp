// Draws every sprite of some art files into one picture, each with its name, its view box and its pivot.

#include <cstdio>
#include <fstream>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace tarnwick {
namespace {

constexpr float kSheetWidth = 1600;
constexpr float kGap = 14;
constexpr float kLabelSize = 14;

// Lays sprites out in rows from the top left, with y pointing up, so cells have negative y until
// Draw shifts them. All sprites must be added before the height is used to size the screen.
class ArtSheet : public Renderer {
public:
    void Add(Sprite sprite) {
        const Vec2 art = sprite.PixelSize();
        // Enlarges at most twice and keeps the longer side within 520: 100 x 50 becomes 200 x 100,
        // while 400 x 100 becomes 520 x 130.
        const Vec2 size = art * std::min(2.0f, 520 / std::max(art.x, art.y));
        // Keeps what follows the last slash or hash. With neither, npos + 1 wraps to 0 and the
        // whole name stays.
        const std::string label = sprite.Name().substr(sprite.Name().find_last_of("/#") + 1);
        // Allows half the label size per letter, so 20 letters reserve 140 and long names don't
        // run into the next cell.
        const float width = std::max(size.x, static_cast<float>(label.size()) * kLabelSize / 2);
        // A new row starts below the lowest cell so far, not just below the previous one.
        if (pen.x + width > kSheetWidth) pen = {kGap, -height};
        // The extra 18 leaves room for the label above the picture.
        cells.push_back({sprite, label, Rect::FromCorner(pen - Vec2(0, size.y + kLabelSize + 4), size)});
        // A first sprite drawn 100 high has its bottom at -14 - 118 = -132, giving a height of 146
        // with the gap below.
        height = std::max(height, kGap - cells.back().rect.min.y);
        pen.x += width + kGap;
    }

    float height = 2 * kGap;

private:
    struct Cell {
        Sprite sprite;
        std::string label;
        Rect rect;
    };

    // The sheet is drawn in the pass that has no camera.
    bool IsShownBy(const Camera* camera) const override { return camera == nullptr; }

    void Draw(Painter& painter) override {
        painter.FillRect({{0, 0}, Screen::Size()}, Color::Hex(0x8fb3bd));
        // Lifts the cells into view: a bottom at -132 with height 146 lands at 14. The background
        // is filled before this, in screen coordinates.
        painter.SetTransform({.origin = {0, height, 0}});
        for (const auto& [sprite, label, rect] : cells) {
            painter.FillRect(rect, colors::kWhite.WithAlpha(0.15f));
            painter.DrawSprite(sprite, rect);
            // The pivot is a fraction of the rectangle, so (0.5, 0.5) marks its centre.
            painter.FillRect(Rect::FromCenter(rect.min + rect.Size() * sprite.Pivot(), {3, 3}), colors::kRed);
            Vec2 labelPen(rect.min.x, rect.max.y + 5);
            for (const char letter : label) {
                painter.DrawGlyph(letter, labelPen, kLabelSize, colors::kBlack);
                labelPen.x += Font::Advance(letter) * kLabelSize;
            }
        }
    }

    std::vector<Cell> cells;
    Vec2 pen{kGap, -kGap};
};

bool WriteSheet(const char* output, std::span<char*> files) {
    if (const auto failure = Display::Open({.offscreen = true})) {
        Log::Error(*failure);
        return false;
    }
    Engine::Startup();
    auto& sheet = GameObject::Create("Sheet").AddComponent<ArtSheet>();
    for (const char* file : files) {
        for (const Sprite sprite : Sprite::AllIn(file)) sheet.Add(sprite);
    }
    // Must follow the loop, when the height is final, and precede the screenshot.
    Screen::SetResolution(CeilToInt(kSheetWidth), CeilToInt(sheet.height), false);
    const std::vector<std::uint8_t> png = Display::Screenshot().EncodePng();
    Engine::Shutdown();
    Display::Close();
    std::ofstream file(output, std::ios::binary);
    // If the file could not be opened, the write does nothing and good() is false.
    return file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).good();
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("Usage: tarnwick-art-sheet OUT.png effects/particles [more art files]\n", stderr);
        return 2;
    }
    // Exit code 1 means that drawing or writing failed, and 2 above means wrong usage.
    return tarnwick::WriteSheet(argv[1], {argv + 2, argv + argc}) ? 0 : 1;
}
