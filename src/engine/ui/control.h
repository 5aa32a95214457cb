#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

/// A widget for fingers and the mouse. It needs a graphic that takes the pointer on or below its object.
class Control : public UiComponent, public PointerHandler {
public:
    bool interactable = true;

    /// Its own flag and those of the groups above.
    bool IsInteractable() const;
    bool IsHovered() const { return pointersOver > 0; }
    bool IsPressed() const { return pointersDown > 0; }

    void OnPointerEnter() override { ++pointersOver; }
    void OnPointerExit() override { pointersOver = std::max(0, pointersOver - 1); }
    void OnPointerDown(const Pointer& /*pointer*/) override { ++pointersDown; }
    void OnPointerUp(const Pointer& /*pointer*/) override { pointersDown = std::max(0, pointersDown - 1); }

protected:
    void OnDisable() override { pointersOver = pointersDown = 0; }

private:
    int pointersOver = 0;
    int pointersDown = 0;
};

}  // namespace tarnwick
