/*
 * Gives each test a running engine with its own data folder, a clock that moves only when frames
 * are run, and a record of the log. Tests advance it by frames, by seconds or until a condition
 * holds, then look into the log with Logged.
 */
#include "support/engine_fixture.h"

#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/engine.h"

namespace tarnwick {
namespace {

// The worker thread logs too.
std::mutex logMutex;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's in place, so the pattern doubles as the
    // result.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

EngineTest::EngineTest() : dataFolder(MakeTemporaryFolder()) {
    // The sink is set before start-up, so that the lines logged there are kept too.
    Log::SetSink([this](Log::Level, std::string_view line) {
        const std::lock_guard lock(logMutex);
        logLines.emplace_back(line);
    });
    Paths::SetData(dataFolder);
    Random::Seed(1);
    Engine::Startup(&clock);
}

EngineTest::~EngineTest() {
    Engine::Shutdown();
    // Checked after the shutdown, so whatever is caught during it counts as well.
    EXPECT_EQ(Log::CaughtCount(), expectedCaught) << "last caught: " << Log::LastCaught();
    // The sink holds this fixture and must go before the fixture's members do.
    Log::SetSink({});
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void EngineTest::RunFrames(int count, double frameTime) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(frameTime);
        Engine::RunFrame();
    }
}

// Counts 60 frames to the second, rounded: 0.25 gives 15.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

// The condition is asked before the first frame, and the limit is in game time.
bool EngineTest::RunUntil(const std::function<bool()>& done, double limit) {
    for (const double end = clock.Now() + limit; !done(); RunFrames()) {
        if (clock.Now() >= end) return false;
    }
    return true;
}

// For work that takes real time, such as another thread's. Unlike RunUntil, running out of time
// fails the test.
bool EngineTest::RunUntilInRealTime(const std::function<bool()>& done, double limit) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            ADD_FAILURE() << "what the test waits for never came, in " << limit << " real seconds";
            return false;
        }
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int EngineTest::Logged(std::string_view text) const {
    const std::lock_guard lock(logMutex);
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), holdsText));
}

}  // namespace tarnwick
