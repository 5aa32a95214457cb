#include "content/screens/main_menu_scene.h"

#include "content/screens/main_menu_backdrop.h"
#include "engine/scene/scenes.h"

namespace tarnwick {

void RegisterMainMenuScene() {
    Scenes::Register("MainMenu", [] {
        AddMainMenuBackdrop();
        // TODO(hub): add MainMenuControl with its book, prompts and splashes.
    });
}

}  // namespace tarnwick
