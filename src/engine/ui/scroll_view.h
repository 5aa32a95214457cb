#pragma once

#include "engine/ui/control.h"

namespace tarnwick {

/// A window onto a larger child, moved by dragging and by the wheel. A flick coasts on.
class ScrollView final : public Control {
public:
    /// A child whose top left corner lies at this one's when its anchored position is zero.
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 60;
    /// Optional: spans the part of its parent's height that is in view, and hides when everything is.
    Ref<UiRect> thumb;

    /// How far the view has moved right and down.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// Clamps, and stops any coasting.
    void ScrollTo(Vec2 offset);

    void OnPointerDown(const Pointer& pointer) override;
    bool TakesDrags() const override { return IsInteractable(); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

private:
    int ExecutionOrder() const override { return kEngineOrder; }
    void OnDisable() override;
    void LateUpdate() override;
    void Move(Vec2 offset);
    void ShowThumb();

    bool dragging = false;
    Vec2 velocity{0, 0};
    Vec2 lastOffset{0, 0};
};

/// A masked, vertical view with an empty content as wide as itself.
ScrollView& AddScrollView(GameObject& parent, std::string name, const Placement& placement);

}  // namespace tarnwick
