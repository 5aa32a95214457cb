#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace tarnwick::AsyncCommand {

/// Tests `condition` at once and then once a frame, and calls `onConditionMet` the first time it holds.
inline Routine WaitForCondition(std::function<bool()> condition, std::function<void()> onConditionMet) {
    while (!condition()) co_await NextFrame();
    onConditionMet();
}

}  // namespace tarnwick::AsyncCommand
