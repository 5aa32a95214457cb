#include "engine/render/device.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace tarnwick {
namespace {

// Frames that the game may hand to the graphics driver before the driver has drawn them. A software driver holds all
// of them: unbounded, a client at 1280 x 720 held 240 to 500 MB at the main menu. One frame ahead held 10 MB less in
// a run than two, in the same time a frame; none ahead (waiting for each frame) doubled the frame's time.
constexpr std::size_t kFramesAhead = 1;

void Unpremultiply(Bitmap& picture) {
    const std::span<std::uint8_t> bytes = picture.Bytes();
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        const int alpha = bytes[at + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t& channel : bytes.subspan(at, 3)) channel = std::min(channel * 255 / alpha, 255);
    }
}

}  // namespace

Device::Device(WindowHandle window, RendererHandle renderer)
    : window(std::move(window)), renderer(std::move(renderer)), atlas(*this, *this->renderer, typeface) {}

void Device::BeginFrame(Int2 size) {
    // A camera's effects, such as a slow motion's, come seldom: a whole screen's target is not kept between them.
    if (!std::exchange(scratchUsed, false)) scratch.reset();
    targetSize = size;
    drawCalls = 0;
    atlas.BeginFrame(size.y);
}

void Device::Present() {
    Flush();
    SDL_RenderPresent(renderer.get());
    fences.Mark(kFramesAhead);
}

// A target starts unclipped, and going back to an outer target that is a sheet leaves it unclipped too: so its clip is
// put back, for what comes after in a clipped part of the screen.
void Device::DrawInto(Sheet& target, const std::function<void()>& draw) {
    Flush();
    SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer.get());
    const bool clipped = SDL_RenderIsClipEnabled(renderer.get()) == SDL_TRUE;
    SDL_Rect outerClip{};
    SDL_RenderGetClipRect(renderer.get(), &outerClip);
    const Int2 outerSize = std::exchange(targetSize, target.Size());
    SDL_SetRenderTarget(renderer.get(), target.Get());
    draw();
    Flush();
    SDL_SetRenderTarget(renderer.get(), outerTarget);
    SDL_RenderSetClipRect(renderer.get(), clipped ? &outerClip : nullptr);
    targetSize = outerSize;
}

namespace {

constexpr unsigned kTexture2d = 0x0DE1;         // GL_TEXTURE_2D
constexpr unsigned kTextureBinding2d = 0x8069;  // GL_TEXTURE_BINDING_2D

}  // namespace

// Copying image to image is core in OpenGL 4.3 and an extension before it; the software driver has it. Where it is
// missing, nothing is copied and the atlas rasterises its art again instead.
bool Device::CanCopy() {
    if (copyLooked) return copyImage != nullptr;
    copyLooked = true;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) != 0 || !info.name || std::string_view(info.name) != "opengl") {
        return false;
    }
    SDL_RenderFlush(renderer.get());  // which makes the renderer's context the current one
    if (SDL_GL_ExtensionSupported("GL_ARB_copy_image") != SDL_TRUE) return false;
    copyImage = reinterpret_cast<CopyImage>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    getInteger = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (!getInteger) copyImage = nullptr;
    return copyImage != nullptr;
}

unsigned Device::TextureName(Sheet& sheet) {
    if (!sheet.Get() || SDL_GL_BindTexture(sheet.Get(), nullptr, nullptr) != 0) return 0;
    int name = 0;
    getInteger(kTextureBinding2d, &name);
    SDL_GL_UnbindTexture(sheet.Get());
    return static_cast<unsigned>(name);
}

// Inside the driver: reading the pixels back through the processor held about 10 MB more of the game as played, and
// drawing one sheet into the other had the software driver build a shader for it first.
bool Device::Copy(Sheet& from, Sheet& to) {
    if (!CanCopy()) return false;
    Flush();  // what was batched from `from` is drawn before it goes
    SDL_RenderFlush(renderer.get());
    const unsigned source = TextureName(from);
    const unsigned destination = TextureName(to);
    if (source == 0 || destination == 0) return false;
    const int width = std::min(from.Size().x, to.Size().x);
    const int height = std::min(from.Size().y, to.Size().y);
    copyImage(source, kTexture2d, 0, 0, 0, 0, destination, kTexture2d, 0, 0, 0, 0, width, height, 1);
    return true;
}

Bitmap Device::Capture(Int2 size, const std::function<void()>& draw) {
    if (size.x <= 0 || size.y <= 0) return {};
    // One target serves every picture of a size. The graphics driver keeps a little of each target it has drawn
    // into for as long as the window lives (about 60 KB with the software one), and each target freed is a block
    // the size of the picture that the allocator keeps: a target for each picture grew the process at every one.
    if (!captureTarget || captureTarget->Size() != size) {
        captureTarget = std::make_unique<Sheet>(*renderer, size, Sheet::Use::Target);
    }
    if (!captureTarget->Get()) return {size.x, size.y};
    DrawInto(*captureTarget, [&] {
        Clear(colors::kClear);  // of the last picture
        draw();
        Flush();
        // Only once the driver has drawn it: while the frame is drawn its art is rasterised, the driver builds its
        // shaders and holds the frame's work sorted into tiles, the moment when the process holds the most.
        fences.Finish();
    });
    // What the frame left, in the driver and in the batches' buffers (about a megabyte for a level's screen), goes
    // before the picture comes: pictures are seldom taken, and the next frame that draws grows the buffers again.
    FinishAnEmptyFrame();
    std::vector<SDL_Vertex>().swap(vertices);
    std::vector<int>().swap(indices);
    Bitmap picture(size.x, size.y);
    DrawInto(*captureTarget, [&] { ReadPixels(picture); });
    Unpremultiply(picture);
    return picture;
}

// In strips: the renderer reads into a buffer of its own the size of what it is asked for, and then copies it.
void Device::ReadPixels(Bitmap& picture) {
    constexpr int kStripRows = 32;
    const int width = picture.Width();
    const int pitch = width * 4;
    for (int top = 0; top < picture.Height(); top += kStripRows) {
        const SDL_Rect strip{0, top, width, std::min(kStripRows, picture.Height() - top)};
        SDL_RenderReadPixels(renderer.get(), &strip, SDL_PIXELFORMAT_RGBA32, picture.Bytes().data() + top * pitch,
                             pitch);
    }
}

// A software rasteriser keeps the work it sorted into tiles for a frame until it starts on another: 8 to 11 MB for a
// level's screen. A picture can be the last frame for a long while (a level's picture; a client whose window nobody
// shows draws nothing else), and what it left grew with every match as more of the art was already in the atlas. A
// frame of one cleared pixel, read back so that it has finished, lets that work go.
void Device::FinishAnEmptyFrame() {
    if (!spareTarget) spareTarget = std::make_unique<Sheet>(*renderer, Int2{1, 1}, Sheet::Use::Target);
    if (!spareTarget->Get()) return;
    DrawInto(*spareTarget, [&] {
        Clear(colors::kClear);
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    });
}

Sheet& Device::Scratch() {
    Flush();
    scratchUsed = true;
    if (!scratch || scratch->Size() != targetSize) {
        scratch = std::make_unique<Sheet>(*renderer, targetSize, Sheet::Use::Target);
    }
    return *scratch;
}

void Device::Clear(Color color) {
    Flush();
    SDL_SetRenderDrawColor(renderer.get(), Color::ToByte(color.r * color.a), Color::ToByte(color.g * color.a),
                           Color::ToByte(color.b * color.a), Color::ToByte(color.a));
    SDL_RenderClear(renderer.get());
}

void Device::SetClip(const Rect& pixels) {
    Flush();
    const int left = RoundToInt(pixels.min.x);
    const int top = RoundToInt(pixels.max.y);
    const SDL_Rect clip{left, targetSize.y - top, RoundToInt(pixels.max.x) - left, top - RoundToInt(pixels.min.y)};
    SDL_RenderSetClipRect(renderer.get(), pixels.Size() == TargetSize() ? nullptr : &clip);
}

int Device::Begin(Sheet& sheet) {
    if (batchSheet != &sheet) Flush();
    batchSheet = &sheet;
    return static_cast<int>(vertices.size());
}

Sheet& Device::PlainSheet() { return batchSheet && batchSheet->isAtlasPage ? *batchSheet : atlas.AnyPage(); }

Sheet& Device::MultiplySheet() {
    if (!multiply) {
        multiply = Sheet::Plain(*renderer, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR,
                                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD));
    }
    return *multiply;
}

Sheet& Device::BrightenSheet() {
    if (!brighten) {
        brighten = Sheet::Plain(*renderer, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE,
                                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD));
    }
    return *brighten;
}

void Device::AddVertex(Vec2 position, Vec2 uv, Color color) {
    vertices.push_back(
        {{position.x, static_cast<float>(targetSize.y) - position.y},
         {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)},
         {uv.x, uv.y}});
}

void Device::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// SDL copies each batch's triangles into a queue of its own, whose buffer keeps the size of the most it ever held, and
// the graphics driver copies them once more as it draws them: a level's screen full of pieces held 3 MB in the two.
// Run in slices, with the queue emptied after each, they hold one slice.
void Device::Flush() {
    constexpr std::size_t kSlice = 3 * 4096;  // indices
    for (std::size_t first = 0; first < indices.size(); first += kSlice) {
        const std::size_t count = std::min(kSlice, indices.size() - first);
        if (queuedIndices + count > kSlice) {
            SDL_RenderFlush(renderer.get());
            queuedIndices = 0;
        }
        SDL_RenderGeometry(renderer.get(), batchSheet->Get(), vertices.data(), static_cast<int>(vertices.size()),
                           indices.data() + first, static_cast<int>(count));
        queuedIndices += count;
        ++drawCalls;
    }
    vertices.clear();
    indices.clear();
    batchSheet = nullptr;
}

}  // namespace tarnwick
