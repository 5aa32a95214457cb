#pragma once

#include <chrono>
#include <cstdint>

namespace tarnwick {

/// Where all time comes from.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since some fixed moment; never goes back.
    virtual double Now() const = 0;
    virtual std::chrono::system_clock::time_point Date() const { return std::chrono::system_clock::now(); }
};

class SystemClock : public Clock {
public:
    double Now() const override;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    double Now() const override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0;
};

/// Game time follows the time scale; unscaled time does not, but like it stands still within a frame; real time reads
/// the clock at every call. All are in seconds since the start.
class Time {
public:
    /// The physics step, the same on every machine.
    static constexpr float kStep = 0.02f;

    /// Game time of this frame; inside a physics step, the step.
    static float Delta();
    static float UnscaledDelta();
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow();
    static float Unscaled();
    static float Real() { return static_cast<float>(PreciseReal()); }
    static double PreciseReal();
    static std::chrono::system_clock::time_point Date();

    static float Scale();
    static void SetScale(float scale);

    static std::int64_t FrameCount();
    static std::int64_t StepCount();
    static bool InStep();
    /// How far game time has come from the last physics step towards the next, from 0 to 1.
    static float StepFraction();

    /// Starts all times over, from `clock` or with null from the system's. The clock must outlive its use.
    static void Restart(const Clock* clock);

private:
    friend class Engine;
    static void BeginFrame();
    /// False when no further step is due in this frame.
    static bool BeginStep();
    static void EndStep();
};

}  // namespace tarnwick
