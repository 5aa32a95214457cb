#include "game/core/util_object.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/async_command.h"

namespace tarnwick {

void Util_GameObject::DestroyAllChildren(GameObject& object) {
    for (const auto& child : object.Children()) Destroy(child);
}

RoutineHandle Util_Component::WaitForCondition(Component& component, std::function<bool()> condition,
                                               std::function<void()> onConditionMet) {
    return component.StartRoutine(AsyncCommand::WaitForCondition(std::move(condition), std::move(onConditionMet)));
}

void Util_SpriteRenderer::SetAlpha(SpriteRenderer& sprite, float alpha) { sprite.color.a = alpha; }

int Util_Text::GetBestFitSize(Text& element, std::optional<std::string> text) {
    if (!element.bestFit) {
        Log::Error("Error: Best fit is disabled on {}!", element.SceneObject().Name());
        return FloorToInt(element.fontSize);
    }
    const std::string shown = std::exchange(element.text, text.value_or(element.text));
    const int size = FloorToInt(element.DrawnFontSize());
    element.text = shown;
    return size;
}

}  // namespace tarnwick
