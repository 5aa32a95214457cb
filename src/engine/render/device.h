#pragma once

#include <functional>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/frame_fences.h"
#include "engine/render/typeface.h"

namespace tarnwick {

/// The open window with everything that lives on its graphics device, and the batch of triangles on its way there.
/// Positions are pixels from the bottom left of the current target.
class Device {
public:
    using WindowHandle = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
    using RendererHandle = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;

    /// Null with no window.
    static Device* Current();

    Device(WindowHandle window, RendererHandle renderer);

    void BeginFrame(Int2 size);
    void Present();
    /// Waits until the graphics driver has drawn all that it was handed.
    void Finish() { fences.Finish(); }
    /// Has `draw` paint into `target` instead of the current one.
    void DrawInto(Sheet& target, const std::function<void()>& draw);
    /// Whether the graphics driver can copy one sheet's pixels into another by itself.
    bool CanCopy();
    /// Puts the pixels of `from` at the top left of `to`, exactly as they are; false if the driver cannot.
    bool Copy(Sheet& from, Sheet& to);
    /// What `draw` paints on a clear target of `size`.
    Bitmap Capture(Int2 size, const std::function<void()>& draw);
    /// A spare target of the current target's size. It is let go at the start of a frame after one that did not ask for
    /// it.
    Sheet& Scratch();
    bool HoldsScratch() const { return scratch != nullptr; }
    Vec2 TargetSize() const { return Vec2(targetSize); }

    void Clear(Color color);
    void SetClip(const Rect& pixels);

    /// Chooses the sheet for the vertices that follow, and answers the index of the first.
    int Begin(Sheet& sheet);
    /// A sheet that is white at `kPlainUv`; if possible, the one that the batch already uses.
    Sheet& PlainSheet();
    /// White sheets whose vertex colours multiply what lies under them, and add it to itself times the colour.
    Sheet& MultiplySheet();
    Sheet& BrightenSheet();
    /// `color` is premultiplied.
    void AddVertex(Vec2 position, Vec2 uv, Color color);
    void AddTriangle(int a, int b, int c);

    static constexpr Vec2 kPlainUv{0.0005f, 0.0005f};

    WindowHandle window;
    RendererHandle renderer;
    Typeface typeface;
    Atlas atlas;
    int drawCalls = 0;

private:
    FrameFences fences{*renderer};
    void Flush();
    /// The current target, into `picture` of its size.
    void ReadPixels(Bitmap& picture);
    void FinishAnEmptyFrame();
    /// The graphics driver's name of `sheet`'s texture; 0 if it has none that can be copied.
    unsigned TextureName(Sheet& sheet);

    using CopyImage = void (*)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int, int, int,
                               int);
    using GetInteger = void (*)(unsigned, int*);
    bool copyLooked = false;
    CopyImage copyImage = nullptr;
    GetInteger getInteger = nullptr;

    std::unique_ptr<Sheet> scratch;
    bool scratchUsed = false;              // in this frame
    std::unique_ptr<Sheet> captureTarget;  // kept for the next Capture
    std::unique_ptr<Sheet> spareTarget;    // of one pixel
    std::unique_ptr<Sheet> multiply, brighten;
    Int2 targetSize;
    Sheet* batchSheet = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::size_t queuedIndices = 0;  // handed to SDL since it last ran its queue
};

}  // namespace tarnwick
