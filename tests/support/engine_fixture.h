#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// A running engine with no window, a clock in the test's hands, a fixed seed and an empty data folder.
/// The test fails if the engine caught an exception that it did not announce with ExpectCaught.
class EngineTest : public testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1, double frameTime = 1.0 / 60);
    /// Frames as long as a physics step, so that at time scale 1 each holds exactly one.
    void RunSteps(int count = 1) { RunFrames(count, 0.02); }
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds; false if it still does not after `limit` seconds on the test's clock.
    bool RunUntil(const std::function<bool()>& done, double limit = 30);
    /// Runs frames paced to the wall clock until `done` holds, for answers that another thread or process sends.
    /// Fails the test, and answers false, if it still does not after `limit` real seconds.
    bool RunUntilInRealTime(const std::function<bool()>& done, double limit = 20);

    /// How many log lines so far contain `text`.
    int Logged(std::string_view text) const;
    void ExpectCaught(int count = 1) { expectedCaught += count; }

    /// A component on a new root object of its own.
    template <class T>
    T& Spawn(std::string name = "Object") {
        return GameObject::Create(std::move(name)).AddComponent<T>();
    }

    ManualClock clock;
    std::filesystem::path dataFolder;

private:
    std::vector<std::string> logLines;
    int expectedCaught = Log::CaughtCount();
};

}  // namespace tarnwick
