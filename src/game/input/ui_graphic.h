#pragma once

#include "game/input/ui_element.h"

namespace tarnwick {

class CanvasGroup;
class MultiControllerButton;

/// Switches the sprites, images and texts that were on and below its object when it woke. With a canvas group it
/// starts unseen, and fades in real time. An override of any operation or hook calls this class's too.
class UIGraphic : public UIElement {
public:
    Ref<CanvasGroup> canvasGroup;  // optional
    float canvasFadeTime = 1;      // seconds for a whole fade

    /// Whether it is meant to be seen, however far the fade has come.
    bool Visible() const { return visible; }
    void Show() override;
    void Hide(bool forceQuickHide) override;

protected:
    void Awake() override;
    void Update() override;
    /// For a widget whose animator does the showing: switches nothing.
    void SetVisible(bool value) { visible = value; }

private:
    void SetPiecesEnabled(bool enabled);

    std::vector<Ref<Component>> pieces;
    std::vector<Ref<MultiControllerButton>> controllerButtons;
    bool visible = false;
};

}  // namespace tarnwick
