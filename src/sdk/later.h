#pragma once

#include <functional>

namespace tarnwick {

/// Runs `action` in the next frame, whatever becomes of the scene. Callers of an outside service expect their answer
/// after they have returned, also where we can give it at once.
void AnswerLater(std::function<void()> action);

}  // namespace tarnwick
