#include "fuzz/fuzz_boot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "content/content.h"
#include "content/screens/startup_scenes.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/core/worker_thread_manager.h"

namespace tarnwick::fuzz {
namespace {

ManualClock clock;

void StartEngine() {
    std::string folder = std::filesystem::temp_directory_path() / "tarnwick-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    Log::SetSink([](Log::Level, std::string_view) {});
    Paths::SetData(folder);
    Random::Seed(1);
    Engine::Startup(&clock);
}

void StartGame() {
    LocalizationManager::SetCurrentLanguage(LocalizationManager::kEnglish);
    RegisterContent();
    WorkerThreadManager::Instance().Initialize();
    Scenes::Register("Empty", AddRunLongObjects);
    Scenes::Load("Empty");
    RunFrame();
}

// libFuzzer leaves by exit(), whose destructors of statics would run under objects that still use them. The game's
// own main shuts the engine down first; here there is nothing left worth tidying but the data folder.
void Leave() {
    std::error_code ignored;
    std::filesystem::remove_all(Paths::Data(), ignored);
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

void RunFrame() {
    clock.Advance(1.0 / 60);
    Engine::RunFrame();
}

void Boot(Depth depth) {
    [[maybe_unused]] static const bool engine = (StartEngine(), true);
    if (depth == Depth::Game) {
        [[maybe_unused]] static const bool game = (StartGame(), true);
    }
    // Registered last, so that it runs before the destructors of what starting made.
    [[maybe_unused]] static const bool leaving = (std::atexit(Leave), true);
}

}  // namespace tarnwick::fuzz

// libFuzzer calls this before the first input. With TARNWICK_FUZZ_SEEDS set, the seeds go into that folder first.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("TARNWICK_FUZZ_SEEDS");
    if (!folder) return 0;
    int number = 0;
    for (const tarnwick::Bytes& seed : tarnwick::fuzz::Seeds()) {
        std::ofstream(std::filesystem::path(folder) / fmt::format("seed-{}", number++), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
    return 0;
}
