#include "engine/engine.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

bool quitRequested = false;

}  // namespace

void Engine::Startup(const Clock* clock) {
    quitRequested = false;
    Time::Restart(clock);
}

void Engine::RunFrame() {
    Time::BeginFrame();
    Scenes::AdvanceLoads();
    World::RunStarts();

    while (Time::BeginStep()) {
        RunStep();
        Time::EndStep();
    }

    World::RunUpdates();
    RoutineRunner::ResumeAfterUpdate();
    World::RunLateUpdates();

    RoutineRunner::ResumeAtEndOfFrame();
    World::FinishFrame();
}

void Engine::RunStep() {
    World::RunFixedUpdates();
    Physics::Step();
    RoutineRunner::ResumeAfterStep();
}

void Engine::Shutdown() {
    World::Clear();
    Physics::Reset();
    RoutineRunner::Clear();
    Scenes::Reset();
    Templates::Clear();
    Time::Restart(nullptr);
}

void Engine::RequestQuit() { quitRequested = true; }

bool Engine::QuitRequested() { return quitRequested; }

}  // namespace tarnwick
