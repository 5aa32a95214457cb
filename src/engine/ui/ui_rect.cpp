/*
 * Keeps an object's pose and its anchored placement in step. Settle does the work: it first takes
 * a pose moved from outside into the placement, then puts the object where the parent's rectangle
 * and the anchors say. The setters end in SetPlacement, which settles before and after the write
 * and passes a changed shape on to the rectangles below. Measurements such as Size and WorldRect
 * first run a layout that is due, while the setters work from the settled state without waiting
 * for one.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace tarnwick {

UiRect& UiComponent::Area() const {
    if (!area) area = UiRect::Of(SceneObject());
    return *area;
}

UiRect& UiRect::Of(GameObject& object) {
    if (const auto found = object.GetComponent<UiRect>()) return *found;
    auto& rect = object.AddComponent<UiRect>();
    // The pose the object already had is taken as its offset from the anchor: at (30, 0) with the
    // anchor at (100, 0), it ends at (130, 0).
    rect.SetAnchoredPosition(XY(object.LocalPosition()));
    return rect;
}

void UiRect::Awake() { WatchObject(); }

void UiRect::OnEnable() { Ui::NoteChange(); }

void UiRect::OnDisable() { Ui::NoteChange(); }

void UiRect::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Parent) Ui::NoteChange();
}

const Placement& UiRect::GetPlacement() const {
    Ui::LayOutIfDue();
    return Settled();
}

const Placement& UiRect::Settled() const {
    Settle();
    return placement;
}

void UiRect::SetPlacement(const Placement& value) {
    const Placement wanted = value;  // `value` may be our own, which settling changes
    // Settling first takes in a pose moved from outside. Otherwise the Settle after the write
    // would see that move and replace the wanted position with it.
    const Placement before = Settled();
    if (wanted == before || !IsFinite(wanted.position) || !IsFinite(wanted.size)) return;
    placement = wanted;
    Settle();
    Ui::NoteChange();

    Placement onlyMoved = before;
    onlyMoved.position = wanted.position;
    // The rectangles below depend on this one's size and pivot, not on its position, and their
    // poses are relative to it, so a mere move needs no walk.
    if (onlyMoved != wanted) SettleBelow();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Placement changed = Settled();
    changed.position = position;
    SetPlacement(changed);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Placement changed = Settled();
    changed.anchorMin = min;
    changed.anchorMax = max;
    SetPlacement(changed);
}

void UiRect::SetPivot(Vec2 pivot) {
    Placement changed = Settled();
    changed.pivot = pivot;
    SetPlacement(changed);
}

Vec2 UiRect::Size() const {
    Ui::LayOutIfDue();
    return SizeNow();
}

Vec2 UiRect::SizeNow() const {
    if (placement.anchorMin == placement.anchorMax) return placement.size;
    // On a parent 400 wide, anchors at 0 and 1 with a stored size of -20 give a width of 380.
    return placement.size + ParentRect().Size() * (placement.anchorMax - placement.anchorMin);
}

void UiRect::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void UiRect::SetSizeAlong(int axis, float length) {
    Placement changed = Settled();
    // The reverse of SizeNow: a length of 380 on a parent 400 wide is stored as -20 when stretched
    // across it, and as 380 when the anchors meet.
    changed.size[axis] = length - ParentRect().Size()[axis] * (changed.anchorMax - changed.anchorMin)[axis];
    SetPlacement(changed);
}

Rect UiRect::LocalRect() const {
    Ui::LayOutIfDue();
    return LocalRectNow();
}

Rect UiRect::LocalRectNow() const {
    const Vec2 size = SizeNow();
    return Rect::FromCorner(-size * placement.pivot, size);
}

Rect UiRect::WorldRect() const {
    Ui::LayOutIfDue();
    Settle();
    return SceneObject().WorldMatrix().Bounds(LocalRectNow());
}

Rect UiRect::ScreenRect() const {
    const Rect world = WorldRect();
    const Canvas* canvas = Canvas::RootOf(SceneObject());
    if (!canvas) return world;
    const float z = SceneObject().Position().z;
    // Starts as a point at one corner and grows to the other, so it does not matter which of them
    // is lower on the screen.
    Rect screen = Rect::FromCorner(canvas->WorldToScreen(WithZ(world.min, z)), {0, 0});
    screen.Encapsulate(canvas->WorldToScreen(WithZ(world.max, z)));
    return screen;
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    Ui::LayOutIfDue();
    Settle();
    const Canvas* canvas = Canvas::RootOf(SceneObject());
    return SceneObject().InverseTransformPoint(canvas ? XY(canvas->ScreenToWorld(screenPoint)) : screenPoint);
}

Rect UiRect::ParentRect() const {
    const Ref<GameObject> parent = SceneObject().Parent();
    if (!parent) return {};
    // The cached rectangle serves only while its object is still the parent.
    if (!parentRect || parent != &parentRect->SceneObject()) parentRect = parent->GetComponent<UiRect>();
    return parentRect ? parentRect->LocalRectNow() : Rect{};
}

// With the anchor at (200, 100) and a position of (-50, -20), the object goes to (150, 80). If its
// pose is then moved to (160, 80), the next call turns that into a position of (-40, -20).
void UiRect::Settle() const {
    GameObject& object = SceneObject();
    const Rect around = ParentRect();
    const Vec2 share = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
    const Vec2 anchor = around.min + around.Size() * share;

    const Vec2 local = XY(object.LocalPosition());
    if (local != settledPosition) {
        // Under the same parent the old anchor is subtracted, so a parent resized meanwhile does
        // not count as a move of this object. Under a new parent the old anchor means nothing, and
        // using the new one keeps the moved pose.
        placement.position = local - (object.Parent() == settledParent ? settledAnchor : anchor);
    }
    settledParent = object.Parent();
    settledAnchor = anchor;
    settledPosition = anchor + placement.position;
    if (settledPosition != local) object.SetLocalPosition(settledPosition);
}

void UiRect::SettleBelow() const {
    for (int i = 0; i < SceneObject().ChildCount(); ++i) {
        const auto child = SceneObject().Child(i).GetComponent<UiRect>();
        if (!child) continue;
        child->Settle();
        // A child whose anchors meet keeps its size, so what lies below it is still right.
        if (child->AnchorMin() != child->AnchorMax()) child->SettleBelow();
    }
}

GameObject& AddRect(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& object = parent.AddChild(std::move(name));
    UiRect::Of(object).SetPlacement(placement);
    return object;
}

}  // namespace tarnwick
