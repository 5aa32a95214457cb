/*
 * Keeps a library of vector art, filled as names are first asked for, and draws bitmaps from it. A
 * name is a file's, or a file's and a symbol's joined by '#'; loading a file registers all of its
 * art at once. A `Sprite` is a pointer to an entry of the library, where nothing is removed, so
 * copies stay valid and share the entry. Loading reads sizes and borders, and the document is
 * parsed again and kept once `Rasterise` needs it.
 */
#include "engine/render/sprite.h"

#include <charconv>
#include <map>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/image_library.h"
#include "engine/render/sprite_art.h"
#include "engine/render/surface.h"
#include "engine/render/svg_flattener.h"

namespace tarnwick {

struct ArtFile {
    std::string name;
    std::string madeByCode;
    std::vector<std::string> spriteNames;
    /// Kept only once something is drawn from it: sizes alone do not need it.
    std::unique_ptr<pugi::xml_document> document;

    // Returns an empty document for a missing file without logging it, since asking whether art
    // exists also ends up here. `Load` then finds nothing to register.
    std::unique_ptr<pugi::xml_document> Parse() const {
        auto parsed = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result result =
            madeByCode.empty() ? parsed->load_file((Paths::Assets() / "art" / (name + ".svg")).c_str())
                               : parsed->load_string(madeByCode.c_str());
        if (!result && result.status != pugi::status_file_not_found) {
            Log::Error("Art file \"{}\" is broken at byte {}: {}", name, result.offset, result.description());
        }
        return parsed;
    }
};

namespace {

// Sprites and their art hold pointers into these maps, which works because a `std::map` does not
// move its entries when it grows.
struct Library {
    std::map<std::string, ArtFile, std::less<>> files;
    std::map<std::string, SpriteArt, std::less<>> sprites;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// Skips whatever does not start a number one character at a time, so spaces and commas both
// separate: "0 0 64,32" gives four numbers.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc()) numbers.push_back(number);
        at = error == std::errc() ? next : at + 1;
    }
    return numbers;
}

void AddArt(ArtFile& file, pugi::xml_node node, const std::string& symbol) {
    const std::vector<float> box = Numbers(node.attribute("viewBox").value());
    // Art without a usable box has no size and is left out, which makes a later lookup of its name
    // fail.
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) return;

    SpriteArt art;
    art.name = symbol.empty() ? file.name : file.name + '#' + symbol;
    art.file = &file;
    art.symbol = symbol;
    art.viewBox = Rect::FromCorner({box[0], box[1]}, {box[2], box[3]});
    // The node's own unit wins, then the one on the file's root, then the default of `SpriteArt`.
    const float fileUnit = node.root().child("svg").attribute("data-unit").as_float(art.pixelsPerUnit);
    art.pixelsPerUnit = node.attribute("data-unit").as_float(fileUnit);
    const std::vector<float> border = Numbers(node.attribute("data-border").value());
    // One number serves all four sides; any count but one or four leaves the default border.
    if (border.size() == 1) art.border = {border[0], border[0], border[0], border[0]};
    if (border.size() == 4) art.border = {border[0], border[1], border[2], border[3]};

    file.spriteNames.push_back(art.name);
    TheLibrary().sprites[file.spriteNames.back()] = std::move(art);
}

const ArtFile& Load(std::string_view name, std::string_view madeByCode = {}) {
    // The entry is made before the file is read, so a missing file is tried once. The first load
    // of a name decides its content: later calls get the same entry, whatever `madeByCode` they
    // bring.
    const auto [entry, isNew] = TheLibrary().files.try_emplace(std::string(name));
    ArtFile& file = entry->second;
    if (!isNew) return file;

    file.name = name;
    file.madeByCode = madeByCode;
    const auto document = file.Parse();
    const pugi::xml_node root = document->child("svg");
    const pugi::xpath_node_set symbols = document->select_nodes("//symbol[@id]");
    AddArt(file, root, "");
    for (const pugi::xpath_node symbol : symbols) AddArt(file, symbol.node(), symbol.node().attribute("id").value());
    return file;
}

SpriteArt* Find(std::string_view name) {
    auto& sprites = TheLibrary().sprites;
    auto found = sprites.find(name);
    if (found == sprites.end()) {
        // For "tiles#grass" this loads "tiles", which registers every symbol in it; a name without
        // '#' is used whole.
        Load(name.substr(0, name.find('#')));
        found = sprites.find(name);
    }
    return found == sprites.end() ? nullptr : &found->second;
}

const SpriteArt& OrNothing(const SpriteArt* art) {
    static const SpriteArt nothing;
    return art ? *art : nothing;
}

Bitmap RasteriseNode(pugi::xml_node node, const Rect& viewBox, Int2 size) {
    const std::string svg = FlattenSvg(node, viewBox, size);
    // SDL reads straight from `svg` without copying it, so the string must outlive the load. The 1
    // has the loader close the stream.
    return ToBitmap(
        Surface(Img().LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG")));
}

// This runs in the frame that first shows the picture, so it walks plain pointers: checked spans make a debug build
// stutter.
void Combine(Bitmap& picture, const Bitmap& layer, bool erases) {
    // Sizes differ when a layer failed to draw or when there is no picture yet to erase from; the
    // picture then stays as it is.
    if (layer.Bytes().size() != picture.Bytes().size()) return;
    std::uint8_t* under = picture.Bytes().data();
    const std::uint8_t* over = layer.Bytes().data();
    for (const std::uint8_t* end = over + layer.Bytes().size(); over < end; over += 4, under += 4) {
        const int cover = over[3];
        if (cover == 0) continue;
        // Alpha is not premultiplied here, so colours are weighted by cover. A layer at 100 over
        // 200 leaves 200 * 155 / 255 = 121 of what was below, for a new alpha of 221. Erasing
        // lowers the alpha and leaves the colours alone.
        const int remains = under[3] * (255 - cover) / 255;
        under[3] = erases ? remains : remains + cover;
        if (erases) continue;
        for (int i = 0; i < 3; ++i) under[i] = (over[i] * cover + under[i] * remains) / (cover + remains);
    }
}

Bitmap RasteriseLayers(const std::vector<Sprite::Layer>& layers, const Rect& viewBox, Int2 size) {
    Bitmap picture;
    for (const Sprite::Layer& layer : layers) {
        pugi::xml_document document;
        // The added root lets a layer consist of several elements side by side.
        document.load_string(("<svg>" + layer.svg + "</svg>").c_str());
        Bitmap drawn = RasteriseNode(document.child("svg"), viewBox, size);
        // The first layer that paints becomes the picture itself; an erasing layer before it has
        // no effect.
        if (picture.Empty() && !layer.erases) {
            picture = std::move(drawn);
        } else {
            Combine(picture, drawn, layer.erases);
        }
    }
    return picture;
}

}  // namespace

Bitmap SpriteArt::Rasterise(int width, int height) const {
    // Layers come before a file; art with neither, such as the entry made for an unknown name,
    // gives an empty bitmap.
    if (compose) return RasteriseLayers(compose(), viewBox, {width, height});
    if (!file) return {};
    if (!file->document) file->document = file->Parse();
    const pugi::xml_node node = file->document->find_node([this](pugi::xml_node candidate) {
        const std::string_view tag = candidate.name();
        return symbol.empty() ? tag == "svg" : tag == "symbol" && symbol == candidate.attribute("id").value();
    });
    return RasteriseNode(node, viewBox, {width, height});
}

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    art = Find(name);
    if (art) return;
    Log::Error("There is no art \"{}\", or it has no viewBox", name);
    // An empty entry takes the missing name, so the error is logged once and the sprite can still
    // tell its name.
    art = &TheLibrary().sprites[std::string(name)];
    art->name = name;
}

Sprite Sprite::FromSvg(std::string_view name, std::string_view svg) {
    Load(name.substr(0, name.find('#')), svg);
    // The name turns into a `Sprite` by looking it up, which logs an error if the text had no such
    // art.
    return name;
}

Sprite Sprite::FromLayers(const std::string& name, const Rect& viewBox, float pixelsPerUnit,
                          std::function<std::vector<Layer>()> compose) {
    // An existing entry of that name is kept and the new one dropped. `compose` is not called
    // until the art is rasterised.
    TheLibrary().sprites.try_emplace(name,
                                     SpriteArt{name, nullptr, "", viewBox, pixelsPerUnit, {}, std::move(compose)});
    return name;
}

std::vector<Sprite> Sprite::AllIn(std::string_view file) {
    const std::vector<std::string>& names = Load(file).spriteNames;
    return {names.begin(), names.end()};
}

bool Sprite::Exists(std::string_view name) { return OrNothing(Find(name)).Exists(); }

const std::string& Sprite::Name() const { return OrNothing(art).name; }

Vec2 Sprite::PixelSize() const { return OrNothing(art).viewBox.Size(); }

float Sprite::PixelsPerUnit() const { return OrNothing(art).pixelsPerUnit; }

Vec2 Sprite::Size() const { return PixelSize() / PixelsPerUnit(); }

// The share of the size at which the local origin lies: a box "0 0 64 32" gives (0, 1), its top
// left corner. Art that does not exist gets the middle, without a division by its size.
Vec2 Sprite::Pivot() const { return OrNothing(art).Exists() ? -LocalRect().min / Size() : Vec2(0.5f, 0.5f); }

Rect Sprite::LocalRect() const {
    const Rect& box = OrNothing(art).viewBox;
    // SVG counts y downwards and the world upwards, so the box's largest y becomes the lower edge:
    // "0 0 64 32" at 100 pixels per unit spans y from -0.32 to 0.
    return {Vec2(box.min.x, -box.max.y) / PixelsPerUnit(), Vec2(box.max.x, -box.min.y) / PixelsPerUnit()};
}

Sprite::Border Sprite::Borders() const { return OrNothing(art).border; }

}  // namespace tarnwick
