/*
 * Starts the long-lived services one after another, a frame apart, while a second routine loads
 * the menu scene behind them. The two meet through flags: StartServices sets servicesStarted,
 * Update sets isLoaded, and LoadMenu lets the menu in once both are set and the smoke pool is
 * ready.
 */
#include "game/startup/start_game_state.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/character/smoke_pool.h"
#include "game/core/game_state.h"
#include "game/core/worker_thread_manager.h"
#include "game/net/session_supervisor.h"
#include "game/snapshots/level_thumbnail_cache.h"
#include "sdk/analytics_sdk.h"

namespace tarnwick {

Routine StartGameState::StartServices() {
    AnalyticsSdk::Init(AnalyticsSdk::AppKey(), AnalyticsSdk::kChannel);
    StartRoutine(LoadMenu());
    co_await NextFrame();

    Log::Info("Waiting to initialize: {}{}", waitingFor, loadMainMenu ? " then loading main menu" : "");
    SessionSupervisor::Instance().Initialize();
    co_await NextFrame();

    WorkerThreadManager::Instance().Initialize();
    co_await NextFrame();

    LevelThumbnailCache::Instance().Initialize();
    servicesStarted = true;
}

void StartGameState::Update() {
    // The isLoaded test makes the step below happen once. With loadMainMenu off the flag stays
    // false, and LoadMenu goes on waiting.
    if (waitingFor > 0 || !loadMainMenu || isLoaded) return;

    Log::Info("Done waiting for initialization, loading main menu.");
    Log::Info("Loading the scene MainMenu");
    isLoaded = true;
}

Routine StartGameState::LoadMenu() {
    loadText->SetActive(true);
    co_await NextFrame();

    const auto load = Scenes::LoadAsync(GameState::kMainMenuScene);
    // Holds the menu back until the loop below ends, which asks for a progress of 0.9 and not 1.
    load->allowActivation = false;
    gameAnnouncement->SetActive(false);

    // The menu replaces this scene, and would cut StartServices short.
    while (load->Progress() < 0.9f || !isLoaded || !servicesStarted || !SmokePool::Instance().initialized) {
        co_await NextFrame();
    }
    load->allowActivation = true;
}

}  // namespace tarnwick
