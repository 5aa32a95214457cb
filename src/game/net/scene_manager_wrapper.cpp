/*
 * Changes scenes through the engine and tells the touch panel and the session supervisor on the
 * way. A direct load does this in one call, while the gentle load spreads it over frames:
 * announce, wait, empty the old scene, let its frame end, load.
 */
#include "game/net/scene_manager_wrapper.h"

#include "engine/scene/scenes.h"
#include "game/core/game_state.h"
#include "game/frame/coroutine_component.h"
#include "game/input/touch_panel.h"
#include "game/net/session_supervisor.h"

namespace tarnwick {

namespace {

void ResetTouchPanelFor(const std::string& sceneName) {
    if (sceneName == GameState::kMainMenuScene && TouchPanel::Instance()) TouchPanel::Instance()->ResetButton();
}

void AnnounceIfLevel(const std::string& sceneName) {
    const bool isLevel = sceneName != GameState::kInitScene && sceneName != GameState::kHubScene &&
                         sceneName != GameState::kMainMenuScene;
    if (isLevel) SessionSupervisor::OnEnterGame();
}

}  // namespace

void SceneManagerWrapper::LoadScene(const std::string& sceneName) {
    ResetTouchPanelFor(sceneName);
    Scenes::Load(sceneName);
    AnnounceIfLevel(sceneName);
}

void SceneManagerWrapper::UnloadSceneAsync(const std::string& sceneName) {
    // The roots below are asked for without a name, so a request for another scene must stop here.
    if (sceneName != Scenes::ActiveName()) return;
    for (const auto& root : Scenes::RootObjects()) Destroy(root);
}

bool SceneManagerWrapper::IsInMainMenu() { return Scenes::ActiveName() == GameState::kMainMenuScene; }

// The name is taken by value because the routine outlives the caller's string across its waits.
Routine SceneManagerWrapper::DoGentleSceneLoad(std::string sceneName) {
    AnnounceIfLevel(sceneName);
    co_await Seconds(0.5f);

    // What the scene held is freed as its frame ends.
    UnloadSceneAsync(Scenes::ActiveName());
    co_await NextFrame();
    Log::Info("Unloading unused assets");
    Log::Info("Collecting Garbage");
    co_await NextFrame();

    Log::Info("Actually loading {}", sceneName);
    // Clears the lobby's network scene name before the hub starts to load.
    if (sceneName == GameState::kHubScene) SessionSupervisor::BeforeLoadingTreehouse();
    co_await GetAwaiter(Scenes::LoadAsync(sceneName));
}

}  // namespace tarnwick
