#include "app/application.h"

#include <fmt/core.h>
#include <malloc.h>

#include <thread>

#include "content/content.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/event_pump.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "game/core/game_state.h"
#include "game/tablet/tablet_options_screen.h"
#include "game/tablet/ui_compatibility.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

int FrameRateLimit() {
    constexpr int kUsual = 60;
    constexpr int kWithoutVSync = 240;
    if (!Display::IsOpen()) return kUsual;
    if (!Screen::VSync()) return kWithoutVSync;

    // The monitor sets the pace, but a hidden window or a driver without vertical sync does not wait for it.
    constexpr int kMargin = 5;
    return std::max(Screen::CurrentResolution().refreshRate, kUsual) + kMargin;
}

}  // namespace

Application::~Application() {
    if (!started) return;
    Engine::Shutdown();
    EventPump::Close();
    Display::Close();
}

bool Application::Start(const Setup& setup) {
    const bool hasWindow = !LaunchOptions::Get().host;
    if (hasWindow) {
        // The allocator otherwise raises the size it maps by itself to that of each large block freed, up to 32 MB: a
        // screenshot, a texture's pixels in a software driver, an encoded picture then land in the main heap among
        // small blocks, and the heap's top stays wherever the busiest frame left it. A fixed size keeps them apart,
        // each mapped and given back when freed; a drawing client held 10 MB less and stopped growing by the match.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        if (const auto problem = Display::Open({.offscreen = setup.offscreen})) {
            fmt::print(stderr, "tarnwick: {}\n", *problem);
            return false;
        }
    }
    EventPump::Open(hasWindow, setup.signalsQuit);
    Engine::Startup(setup.clock);
    Ui::SetWatched(hasWindow);
    started = true;
    if (hasWindow && !setup.offscreen) Audio::OpenDevice();

    RegisterContent();
    if (hasWindow) TabletOptionsScreen::ApplyStoredDisplaySettings();
    UICompatibility::ApplyStoredSetting();
    // Somebody is waiting for a host, and nobody would see its slogan.
    Scenes::Load(hasWindow ? kFirstScene : GameState::kInitScene);
    return true;
}

void Application::Run() {
    while (!Engine::QuitRequested()) PlayFrame();
}

void Application::PlayFrame() {
    RunFrame();
    if (Display::IsOpen()) Display::DrawFrame();
    // Start-up spreads its work over frames, which a host need not wait out.
    if (Display::IsOpen() || Scenes::ActiveName() != GameState::kInitScene) Pace(FrameRateLimit());
}

void Application::RunFrame() {
    EventPump::Pump();
    if (Display::IsOpen()) Display::SyncSize();
    Engine::RunFrame();
}

void Application::Pace(int framesPerSecond) {
    // A late frame is not made up for by hurrying the next ones.
    const auto frameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    frameEnd = std::max(frameEnd + frameTime, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameEnd);
}

}  // namespace tarnwick
