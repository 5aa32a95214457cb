#include "game/input/switch_controller.h"

namespace tarnwick {

void SwitchController::Reset() {
    Controller::Reset();
    GetAssociatedCharacters().fill(Animals::NONE);
}

}  // namespace tarnwick
