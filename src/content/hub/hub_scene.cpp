#include "content/hub/hub_scene.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/frame/game_state.h"

namespace tarnwick {
namespace {

// TODO(hub): the tree house and its controller.
void BuildHub() { Instantiate(Templates::Get("LobbyManager")); }

}  // namespace

void RegisterHubScene() { Scenes::Register(GameState::kHubScene, BuildHub); }

}  // namespace tarnwick
