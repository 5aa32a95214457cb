/*
 * Ties pointer access to the input lock, asked anew on each call.
 */
#include "game/input/keyboard_only_input_module.h"

#include "game/input/controller.h"

namespace tarnwick {

bool KeyboardOnlyInputModule::LetsPointersThrough() const { return Controller::InputFieldIsActive(); }

}  // namespace tarnwick
