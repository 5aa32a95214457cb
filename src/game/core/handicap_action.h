/*
 * Names the actions on a handicap, with NONE for no action.
 */
#pragma once

namespace tarnwick {

enum class HandicapAction { ADD, REMOVE, RESET, NONE };

}  // namespace tarnwick
