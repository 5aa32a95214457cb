#include "engine/scene/routine_runner.h"

namespace tarnwick {

struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool ended = false;

    void Resume() {
        const Component& component = *owner;
        executing = true;
        try {
            if (!routine.Step()) ended = true;
        } catch (const std::exception& error) {
            Log::Caught(fmt::format("Exception in a routine of {} on {}: {}", TypeName(typeid(component)),
                                    component.SceneObject().Name(), error.what()));
            ended = true;
        }
        executing = false;
        wait = routine.CurrentWait();
        waitingSinceFrame = Time::FrameCount();
        if (ended || !owner) End();
    }

    void End() {
        ended = true;
        if (!executing) routine = {};
    }
};

namespace {

// A wait of 0.1f is slightly longer than six frames of 1/60 s, and should not take seven.
constexpr double kTolerance = 1e-6;

std::vector<std::shared_ptr<RunningRoutine>> routines;

bool IsDueAfterUpdate(const RunningRoutine& running) {
    if (running.waitingSinceFrame == Time::FrameCount()) return false;
    switch (running.wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameTime: return Time::PreciseNow() + kTolerance >= running.wait.until;
        case Wait::Kind::RealTime: return Time::PreciseReal() + kTolerance >= running.wait.until;
        default: return false;
    }
}

/// Routines that start during the pass have just run, and sit it out. Each of the three passes of a frame walks every
/// routine, so the test of each is inlined, and the list is closed up only where one has ended.
template <class IsDue>
void ResumeThose(IsDue isDue) {
    const std::size_t count = routines.size();
    bool anyEnded = false;
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.owner) running.End();
        if (!running.ended && isDue(running)) running.Resume();
        anyEnded |= running.ended;
    }
    if (anyEnded || routines.size() != count) {
        std::erase_if(routines, [](const auto& running) { return running->ended; });
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() {
    if (const auto routine = running.lock()) routine->End();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>());
    running->owner = owner;
    running->routine = std::move(routine);
    // The owner must know of it before it runs: its first stretch may already deactivate the object.
    std::erase_if(owner.life.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owner.life.routines.emplace_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void RoutineRunner::ResumeAfterStep() {
    ResumeThose([](const RunningRoutine& running) { return running.wait.kind == Wait::Kind::Step; });
}

void RoutineRunner::ResumeAfterUpdate() {
    ResumeThose([](const RunningRoutine& running) { return IsDueAfterUpdate(running); });
}

void RoutineRunner::ResumeAtEndOfFrame() {
    ResumeThose([](const RunningRoutine& running) { return running.wait.kind == Wait::Kind::EndOfFrame; });
}

void RoutineRunner::Clear() { routines.clear(); }

}  // namespace tarnwick
