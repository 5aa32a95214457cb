#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace tarnwick {

class UiRect;

/// The area beside an open menu, where a tap leaves that menu.
class ClickToBack : public Component, public PointerHandler {
public:
    /// Stays in the screen's corner, and answers even where the menu lies below it.
    Ref<UiRect> cross;

    void OnPointerClick(const Pointer& pointer) override;

private:
    void Update() override;
    bool LiesOverMenu(Vec2 screenPoint) const;

    /// One touch began, and has not moved since.
    bool isClick = false;
};

}  // namespace tarnwick
