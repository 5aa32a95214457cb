/*
 * Implements small helpers on components and sprites.
 */
#include "game/core/util_object.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/async_command.h"

namespace tarnwick {

// The routine is started on `component` itself, which ties the wait to it; both functions are
// moved into the routine.
RoutineHandle Util_Component::WaitForCondition(Component& component, std::function<bool()> condition,
                                               std::function<void()> onConditionMet) {
    return component.StartRoutine(AsyncCommand::WaitForCondition(std::move(condition), std::move(onConditionMet)));
}

// Red, green and blue stay as they are.
void Util_SpriteRenderer::SetAlpha(SpriteRenderer& sprite, float alpha) { sprite.color.a = alpha; }

}  // namespace tarnwick
