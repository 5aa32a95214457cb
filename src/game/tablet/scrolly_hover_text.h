#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class PickableButton;
class Text;
class UiRect;

/// Runs a line that is too long for its window through it, from right to left.
class ScrollyHoverText : public Component {
public:
    Ref<Text> scrollableText;
    /// What moves when there is no text.
    Ref<UiRect> scrollableElement;
    Ref<UiRect> containerTransform;
    /// The line runs while this is hovered.
    Ref<PickableButton> pickableButton;
    bool alwaysScroll = false;
    float scrollSpeed = 300;  // canvas units a second

private:
    void Awake() override;
    void Start() override { Recentre(); }
    void Update() override;

    void Recentre();
    void MoveTo(float x);

    Ref<UiRect> scrolledTransform;
    float scrollTimer = 0;
    bool scrolling = false;
    bool scrollOnce = false;
};

}  // namespace tarnwick
