/*
 * Brings the game up to the state a test starts from, either through the real start-up scenes or
 * by the short way into an empty one. Scenes are registered as functions that fill them, then
 * loaded, and a frame has to run before their objects are there.
 */
#include "support/game_fixture.h"

#include <thread>

#include "content/content.h"
#include "content/screens/startup_scenes.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/core/worker_thread_manager.h"
#include "game/net/scene_manager_wrapper.h"

namespace tarnwick {

GameTest::GameTest() {
    LocalizationManager::SetCurrentLanguage(LocalizationManager::kEnglish);
    RegisterContent();
}

void GameTest::BootToMainMenu() {
    Scenes::Load(kFirstScene);
    ASSERT_TRUE(RunUntil(SceneManagerWrapper::IsInMainMenu)) << "stuck in " << Scenes::ActiveName();
}

void GameTest::BootToEmptyScene() {
    WorkerThreadManager::Instance().Initialize();
    Scenes::Register("Empty", AddRunLongObjects);
    EnterScene("Empty");
    // The long-lived objects exist now, so loading "Empty" again must not add them a second time.
    Scenes::Register("Empty", [] {});
}

void GameTest::EnterScene(const std::string& name) {
    Scenes::Load(name);
    RunFrames();
}

void GameTest::FinishFileJobs() {
    // Jobs finish in order, so a marker shows when all before it have. No chain of the game's is longer than this.
    constexpr int kLongestChain = 3;
    // If job A adds B and B adds C, the first marker may come before B and the second before C,
    // but the third comes after C.
    for (int link = 0; link < kLongestChain; ++link) {
        // Shared with the job, so the flag outlives this function if the wait fails first.
        const auto reached = std::make_shared<bool>(false);
        WorkerThreadManager::Instance().AddFileOpJob({}, [reached] { *reached = true; });
        ASSERT_TRUE(RunUntil([&] {
            // The limit of RunUntil counts the test's clock only, so the worker thread is given
            // real time here.
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            return *reached;
        }));
    }
}

void GameTest::UseBlocks(std::vector<Template> numbered, std::vector<Template> variants) {
    Instantiate(Template("Blocks", [&](GameObject& root) {
        auto& table = root.AddComponent<PlaceableMetadataList>();
        table.allBlockTemplates = numbered;
        table.extraBlocks = variants;
    }));
}

}  // namespace tarnwick
