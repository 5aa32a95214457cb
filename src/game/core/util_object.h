#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class SpriteRenderer;
class Text;

namespace Util_GameObject {}  // namespace Util_GameObject

namespace Util_Component {

/// Calls `onConditionMet` in the first frame in which `condition` holds, unless the component has gone by then.
RoutineHandle WaitForCondition(Component& component, std::function<bool()> condition,
                               std::function<void()> onConditionMet);

}  // namespace Util_Component

namespace Util_SpriteRenderer {

void SetAlpha(SpriteRenderer& sprite, float alpha);

}  // namespace Util_SpriteRenderer

namespace Util_Text {}  // namespace Util_Text

}  // namespace tarnwick
