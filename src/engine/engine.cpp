/*
 * Drives the other subsystems through a frame in a fixed order: time moves first, then network,
 * scene loads, starts and input, then as many physics steps as are due, then updates, routines,
 * layout and the end-of-frame work. Startup must come before the first frame, since it restarts
 * the timeline that RunFrame advances.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/resets.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/ui.h"

namespace tarnwick {
namespace {

bool quitRequested = false;

}  // namespace

void Engine::Startup(const Clock* clock) {
    quitRequested = false;
    Time::Restart(clock);
    Network::Startup();
}

void Engine::RunFrame() {
    Time::BeginFrame();
    Network::BeginFrame();
    Scenes::AdvanceLoads();
    World::RunStarts();
    Ui::DispatchInput();

    // Runs no step in a short frame and several after a long one.
    while (Time::BeginStep()) {
        RunStep();
        Time::EndStep();
    }

    Http::Poll();
    World::RunUpdates();
    RoutineRunner::ResumeAfterUpdate();
    World::RunLateUpdates();
    Ui::LayOutCanvases();

    RoutineRunner::ResumeAtEndOfFrame();
    World::FinishFrame();
    Network::EndFrame();
    // Unscaled, so that a time scale of 0 does not hold up the audio.
    Audio::Update(Time::UnscaledDelta());
}

void Engine::RunStep() {
    World::RunFixedUpdates();
    Physics::Step();
    RoutineRunner::ResumeAfterStep();
}

void Engine::Shutdown() {
    World::Clear();
    Ui::Reset();
    Network::Shutdown();
    Physics::Reset();
    RoutineRunner::Clear();
    Scenes::Reset();
    Templates::Clear();
    Http::Shutdown();
    Audio::Shutdown();
    // Saving has to come before Unload.
    StoredSettings::Save();
    StoredSettings::Unload();
    Resets::End(Resets::Engine);
    // Lets go of the caller's clock, which may be destroyed after this.
    Time::Restart(nullptr);
}

// Only sets a flag; the frame under way still runs to its end.
void Engine::RequestQuit() { quitRequested = true; }

bool Engine::QuitRequested() { return quitRequested; }

}  // namespace tarnwick
