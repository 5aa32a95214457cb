#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class SpriteRenderer;
class Text;

namespace Util_GameObject {

/// At the end of the frame.
void DestroyAllChildren(GameObject& object);

}  // namespace Util_GameObject

namespace Util_Component {

/// Calls `onConditionMet` in the first frame in which `condition` holds, unless the component has gone by then.
RoutineHandle WaitForCondition(Component& component, std::function<bool()> condition,
                               std::function<void()> onConditionMet);

}  // namespace Util_Component

namespace Util_SpriteRenderer {

void SetAlpha(SpriteRenderer& sprite, float alpha);

}  // namespace Util_SpriteRenderer

namespace Util_Text {

/// The whole font size that best fit would give `text` in the element, or by default the element's own text.
int GetBestFitSize(Text& element, std::optional<std::string> text = std::nullopt);

}  // namespace Util_Text

}  // namespace tarnwick
