#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace tarnwick {

class UiRect;

/// The base of what sits on an interface object.
class UiComponent : public Component {
public:
    /// Lets a walk over the tree tell the parts that matter to it apart with one cast.
    enum class Role { Other, Rect, Group, Mask, Graphic, Layout };

    virtual Role UiRole() const { return Role::Other; }
    /// The rectangle of this object; one of the default size is added when there is none.
    UiRect& Area() const;

private:
    mutable Ref<UiRect> area;
};

/// The rectangle of an interface object, whose origin is the rectangle's pivot. Every change shows at once in this
/// object's pose and in the rectangles below it. Moving the object by its pose moves the anchored position with it.
class UiRect final : public UiComponent {
public:
    /// Adds one when the object has none.
    static UiRect& Of(GameObject& object);

    Role UiRole() const override { return Role::Rect; }

    const Placement& GetPlacement() const;
    void SetPlacement(const Placement& value);

    Vec2 AnchoredPosition() const { return GetPlacement().position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    /// Like SetPivot, this keeps the anchored position, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return placement.pivot; }
    void SetPivot(Vec2 pivot);

    /// The real size, stretch included.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    /// Axis 0 is x.
    void SetSizeAlong(int axis, float length);
    void SetWidth(float width) { SetSizeAlong(0, width); }
    void SetHeight(float height) { SetSizeAlong(1, height); }

    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    /// The box around the world corners. On an overlay canvas, world units are screen pixels.
    Rect WorldRect() const;
    /// The same in screen pixels, through the canvas's camera.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    /// Catches up with a new parent or a moved pose. Every frame's layout does this.
    void Settle() const;

private:
    // A rectangle that comes, goes or changes parent has the frame lay out at once (Ui::NoteChange).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    // What the reads above answer from, without waiting for a due layout: for writes, and for the layouts.
    const Placement& Settled() const;
    Vec2 SizeNow() const;
    Rect LocalRectNow() const;
    Rect ParentRect() const;
    void SettleBelow() const;

    mutable Placement placement;
    // As of the last settling.
    mutable Ref<GameObject> settledParent;
    mutable Ref<UiRect> parentRect;
    mutable Vec2 settledAnchor{0, 0};
    mutable Vec2 settledPosition{0, 0};
};

/// Adds a child object that has a rectangle.
GameObject& AddRect(GameObject& parent, std::string name, const Placement& placement = Placement::Fill());

}  // namespace tarnwick
