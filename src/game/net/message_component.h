#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class CanvasGroup;
class Text;

/// One place for notices. It fades in while a notice has time left, and out afterwards.
class MessageComponent : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> mainText;  // optional

    /// The text replaces the last one, but a short notice does not cut the time of a longer one.
    void DisplayMessage(std::string text, float duration, bool tieToCurrentScene);

private:
    void Awake() override;
    void Update() override;

    float displayMessageTimer = 0;
    std::optional<std::string> associatedScene;
};

}  // namespace tarnwick
