/*
 * Keeps one timeline for the whole program and derives game, unscaled and real time from it.
 * BeginFrame reads the clock once and moves the timeline on; BeginStep then grants fixed steps
 * until they have caught up with game time, and EndStep closes each. Between those two calls the
 * getters for game time and the deltas answer for the step instead of the frame.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Kept as a double because 0.02f is about 4.5e-10 too small, an error that the growing step count
// would multiply.
constexpr double kPreciseStep = 0.02;
// After a longer stall the game loses time instead of running ever more steps to catch up.
constexpr double kLongestFrame = 1.0 / 3;
// Keeps a step that is due exactly at a frame's time from slipping to the next frame through rounding.
constexpr double kTolerance = 1e-7;

const SystemClock systemClock;

struct Timeline {
    const Clock* clock = &systemClock;
    // Has to stay below clock: members are initialized in order, and this reads the clock just
    // chosen, also when Restart replaces the timeline.
    double origin = clock->Now();
    double unscaled = 0;
    double game = 0;
    float unscaledDelta = 0;
    float delta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;

    double TimeOfLastStep() const { return static_cast<double>(steps) * kPreciseStep; }
} timeline;

}  // namespace

double SystemClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float Time::Delta() { return timeline.inStep ? kStep : timeline.delta; }

float Time::UnscaledDelta() {
    if (!timeline.inStep) return timeline.unscaledDelta;
    // At scale 2 a step of 0.02 game seconds takes 0.01 unscaled seconds; at scale 0 the plain
    // step avoids a division by zero.
    return timeline.scale > 0 ? kStep / timeline.scale : kStep;
}

double Time::PreciseNow() { return timeline.inStep ? timeline.TimeOfLastStep() : timeline.game; }
float Time::Unscaled() { return static_cast<float>(timeline.unscaled); }
double Time::PreciseReal() { return timeline.clock->Now() - timeline.origin; }
std::chrono::system_clock::time_point Time::Date() { return timeline.clock->Date(); }

float Time::Scale() { return timeline.scale; }
// Negative values and NaN fail the comparison and become 0.
void Time::SetScale(float scale) { timeline.scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

std::int64_t Time::FrameCount() { return timeline.frames; }
std::int64_t Time::StepCount() { return timeline.steps; }
bool Time::InStep() { return timeline.inStep; }

float Time::StepFraction() {
    // With game time 0.05 after two steps this gives 0.5. The clamp matters before a frame's steps
    // have run, when the quotient can pass 1, and after a step granted by the tolerance, when it
    // can fall just below 0.
    return static_cast<float>(std::clamp((timeline.game - timeline.TimeOfLastStep()) / kPreciseStep, 0.0, 1.0));
}

void Time::Restart(const Clock* clock) { timeline = {.clock = clock ? clock : &systemClock}; }

void Time::BeginFrame() {
    const double now = PreciseReal();
    const double passed = now - timeline.unscaled;
    // The cap comes before the scale and touches game time only: a stall of 1 s at scale 1 adds 1
    // to unscaled time but 1/3 to game time.
    const double scaled = std::min(passed, kLongestFrame) * timeline.scale;
    timeline.unscaled = now;
    timeline.unscaledDelta = static_cast<float>(passed);
    timeline.game += scaled;
    timeline.delta = static_cast<float>(scaled);
    ++timeline.frames;
}

bool Time::BeginStep() {
    // From zero, game time 0.05 grants steps at 0.02 and 0.04 and refuses 0.06; the remaining 0.01
    // carries over to the next frame.
    if (timeline.TimeOfLastStep() + kPreciseStep > timeline.game + kTolerance) return false;
    ++timeline.steps;
    timeline.inStep = true;
    return true;
}

void Time::EndStep() { timeline.inStep = false; }

}  // namespace tarnwick
