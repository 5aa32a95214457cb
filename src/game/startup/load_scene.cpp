/*
 * Loads the next scene in the background behind the opening screens.
 */
#include "game/startup/load_scene.h"

#include "engine/scene/scenes.h"
#include "game/core/game_state.h"

namespace tarnwick {

Routine LoadScene::LoadInit() {
    constexpr float kSloganSeconds = 3;

    slogan->SetActive(true);
    const auto load = Scenes::LoadAsync(GameState::kInitScene);
    // Held back so that a quick load cannot cut the slogan short.
    load->allowActivation = false;
    co_await RealSeconds(kSloganSeconds);

    slogan->SetActive(false);
    notice->SetActive(true);
    while (load->Progress() < 0.9f) co_await NextFrame();
    load->allowActivation = true;
}

}  // namespace tarnwick
