/*
 * Owns the one graphics device and the screen settings that Display and Screen share. Open starts
 * SDL's video, creates the window and renderer, and then copies the window's real size into the
 * settings; Close undoes this in reverse. Each frame or screenshot takes its size from those
 * settings, so SyncSize has to run after the window changes. With no window the Screen functions
 * still answer from the settings, and drawing does nothing.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/render_pass.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"

namespace tarnwick {
namespace {

// Also the least size of a monitor mode that Resolutions offers. Offscreen windows may be smaller.
constexpr Int2 kSmallestWindow{640, 360};

struct Settings {
    Int2 size{1280, 720};
    bool fullScreen = false;
    bool vSync = true;
    int textureQualityLimit = 0;
};

Settings settings;
// A window keeps its settings until it closes; without one they are the engine run's, and a new run starts afresh.
const bool forgetsScreen = Resets::Add(Resets::Engine, [] {
    if (!Display::IsOpen()) settings = {};
});
std::unique_ptr<Device> device;
const bool forgetsScenesArt = Resets::Add(Resets::Scene, [] {
    if (device) device->atlas.SceneChanged();
});

/// With no desktop SDL falls back to drivers that show nothing, which is only right when it was asked to.
bool IsUnseenByAccident() {
    // Needs SDL's video to be running already: before that the driver's name is null, which a
    // string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An offscreen Open passes this test because it has set the hint to the very name that SDL
    // then reports.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!wanted || driver != wanted);
}

std::optional<std::string> CreateDevice(const Display::Options& options) {
    if (IsUnseenByAccident()) return "there is no display";
    // The renderer draws in order and never tests depth: a depth buffer would only hold the window's size again.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Device::WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                 options.width, options.height, SDL_WINDOW_RESIZABLE));
    if (!window) return SDL_GetError();
    if (!options.offscreen) SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);

    Device::RendererHandle renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    // The sheets' blend mode is tried here, so that a renderer without support for it fails at
    // opening and not while drawing.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), Sheet::BlendMode()) != 0) {
        return "OpenGL is not available";
    }
    // Stored before the font is checked, as the typeface is loaded by the device itself; on
    // failure Open has to let the device go again.
    device = std::make_unique<Device>(std::move(window), std::move(renderer));
    if (!device->typeface.IsLoaded()) return "the font Comic Neue is not installed";
    return std::nullopt;
}

void DrawEverything() {
    Ui::NoteFrameShown();
    device->Clear(colors::kBlack);
    for (const Ref<Camera>& camera : Camera::All()) {
        // The list was made before the first pass, so each reference is tested again when its turn
        // comes.
        if (camera) DrawPass(*device, camera.Get());
    }
    DrawPass(*device, nullptr);
}

int Monitor() { return SDL_GetWindowDisplayIndex(device->window.get()); }

}  // namespace

Device* Device::Current() { return device.get(); }

std::optional<std::string> Display::Open(const Options& options) {
    Close();
    // Override priority makes this win over a driver named in the environment. Close resets the
    // hint, so that a later Open can choose a desktop driver again.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With nowhere to look for its socket, the Wayland library would write a line of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fmt::format("Cannot open a window: there is no display ({})", SDL_GetError());
    }
    if (const std::optional<std::string> failure = CreateDevice(options)) {
        // The window and renderer have to go before the video subsystem that they belong to.
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "Cannot open a window: " + *failure;
    }
    // The renderer is new and knows nothing of the setting, so it is handed over here.
    Screen::SetVSync(settings.vSync);
    SyncSize();
    return std::nullopt;
}

void Display::Close() {
    // Comes before the early return, so the settings go back to their defaults even when no window
    // is open.
    settings = {};
    if (!device) return;
    device.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

bool Display::IsOpen() { return device != nullptr; }

void Display::SyncSize() {
    if (!device) return;
    Int2 size;
    SDL_GetWindowSize(device->window.get(), &size.x, &size.y);
    // A size of zero is ignored and the last one kept, which also keeps Aspect from dividing by
    // zero.
    if (size.x > 0 && size.y > 0) settings.size = size;
}

void Display::DrawFrame() {
    if (!device) return;
    device->BeginFrame(settings.size);
    DrawEverything();
    device->Present();
}

void Display::FinishDrawing() {
    if (device) device->Finish();
}

Bitmap Display::Screenshot() {
    if (!device) return {};
    // Sets the target size and restarts the count of draw calls, as for a shown frame, but nothing
    // is presented.
    device->BeginFrame(settings.size);
    return device->Capture(settings.size, DrawEverything);
}

int Display::DrawCalls() { return device ? device->drawCalls : 0; }

int Screen::Width() { return settings.size.x; }

int Screen::Height() { return settings.size.y; }

Vec2 Screen::Size() { return Vec2(settings.size); }

float Screen::Aspect() { return Size().x / Size().y; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    settings.size = {width, height};
    if (device) SDL_SetWindowSize(device->window.get(), width, height);
    // Ends in SyncSize, so with a window open the size requested above gives way to the one the
    // window really has. Without a window the requested size stands.
    SetFullScreen(fullScreen);
}

bool Screen::FullScreen() { return settings.fullScreen; }

// Full screen keeps the desktop's mode: the art is vector, so nothing is gained by switching the monitor.
void Screen::SetFullScreen(bool fullScreen) {
    settings.fullScreen = fullScreen;
    if (device) SDL_SetWindowFullscreen(device->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Display::SyncSize();
}

bool Screen::VSync() { return settings.vSync; }

void Screen::SetVSync(bool on) {
    settings.vSync = on;
    if (device) SDL_RenderSetVSync(device->renderer.get(), on);
}

Resolution Screen::CurrentResolution() {
    SDL_DisplayMode mode{};
    // With no window or no answer from SDL, the current size at 60 Hz stands in for the monitor's
    // mode.
    if (!device || SDL_GetCurrentDisplayMode(Monitor(), &mode) != 0) return {Width(), Height(), 60};
    return {mode.w, mode.h, mode.refresh_rate};
}

std::vector<Resolution> Screen::Resolutions() {
    std::vector<Resolution> resolutions;
    // SDL lists the largest modes first, so walking backwards puts the smallest first. With no
    // window the index starts at -1 and the loop is skipped.
    for (int index = device ? SDL_GetNumDisplayModes(Monitor()) - 1 : -1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        SDL_GetDisplayMode(Monitor(), index, &mode);
        const Resolution resolution{mode.w, mode.h, mode.refresh_rate};
        const bool fits = mode.w >= kSmallestWindow.x && mode.h >= kSmallestWindow.y;
        if (fits) AddUnique(resolutions, resolution);
    }
    // Callers thus get at least one entry, even if no mode reaches the smallest window's size.
    if (resolutions.empty()) resolutions.push_back(CurrentResolution());
    return resolutions;
}

int Screen::TextureQualityLimit() { return settings.textureQualityLimit; }

void Screen::SetTextureQualityLimit(int limit) { settings.textureQualityLimit = Clamp(limit, 0, 2); }

}  // namespace tarnwick
