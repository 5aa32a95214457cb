/*
 * Scrolls by moving the content's anchored position; no separate offset is stored, and Move clamps
 * what every scroll writes. Dragging moves the content directly while LateUpdate estimates a speed
 * from the frames; once the drag ends, LateUpdate spends that speed as coasting. A press, ScrollTo
 * or disabling clears it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"

namespace tarnwick {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kStandstill = 5;  // units per second
/// How much of the flick's speed comes from the latest frame.
constexpr float kFlickResponse = 0.4f;

}  // namespace

// Looking further right shifts the content left, while looking further down shifts it up, towards
// positive y. So x alone changes sign, here and in Move.
Vec2 ScrollView::Offset() const { return content->AnchoredPosition() * Vec2(-1, 1); }

Vec2 ScrollView::MaxOffset() const {
    const Vec2 excess = content->Size() - Area().Size();
    return {horizontal ? std::max(0.0f, excess.x) : 0, vertical ? std::max(0.0f, excess.y) : 0};
}

void ScrollView::ScrollTo(Vec2 offset) {
    velocity = {0, 0};
    Move(offset);
}

void ScrollView::Move(Vec2 offset) {
    content->SetAnchoredPosition(Rect{{0, 0}, MaxOffset()}.ClosestPoint(offset) * Vec2(-1, 1));
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    velocity = {0, 0};
}

void ScrollView::OnBeginDrag(const Pointer& /*pointer*/) {
    dragging = true;
    velocity = {0, 0};
    lastOffset = Offset();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 moved = Area().ScreenToLocal(pointer.position) - Area().ScreenToLocal(pointer.position - pointer.delta);
    Move(Offset() + moved * Vec2(-1, 1));
}

void ScrollView::OnEndDrag(const Pointer& /*pointer*/) { dragging = false; }

bool ScrollView::OnWheel(Vec2 notches) {
    if (!IsInteractable() || MaxOffset() == Vec2(0, 0)) return false;
    // A view that is not vertical turns the wheel's y into sideways movement: notches (0, -1) ask
    // for 60 right and 60 down at the default step, and the clamp in Move drops the part down.
    ScrollTo(Offset() + Vec2(vertical ? notches.x : notches.x - notches.y, -notches.y) * wheelStep);
    return true;
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    dragging = false;
    velocity = {0, 0};
}

void ScrollView::LateUpdate() {
    const float delta = Time::UnscaledDelta();
    if (dragging && delta > 0) {
        // Blending evens out jerky frames: from rest, a steady 1000 units per second reads as 400,
        // 640, then 784.
        velocity = Lerp(velocity, (Offset() - lastOffset) / delta, kFlickResponse);
        lastOffset = Offset();
    } else {
        // The power makes the decay independent of the frame rate: two frames of half a second
        // leave 5 %, as one of a second does. A drag in a frame of zero length lands here too and
        // keeps its speed.
        velocity *= Length(velocity) > kStandstill ? std::pow(kSpeedLeftAfterASecond, delta) : 0;
        Move(Offset() + velocity * delta);
    }
    if (thumb) ShowThumb();
}

void ScrollView::ShowThumb() {
    const bool scrolls = MaxOffset().y > 0;
    thumb->SceneObject().SetActive(scrolls);
    if (!scrolls) return;
    // Anchors count from the bottom. Content 1000 high, seen through 250 at offset 500, puts the
    // thumb between 0.25 and 0.5.
    const float top = 1 - Offset().y / content->Height();
    thumb->SetAnchors({0, top - Area().Height() / content->Height()}, {1, top});
}

ScrollView& AddScrollView(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& object = AddRect(parent, std::move(name), placement);
    AddHitArea(object);
    object.AddComponent<ClipMask>();
    auto& view = object.AddComponent<ScrollView>();
    view.content = UiRect::Of(AddRect(object, "Content", {{0, 1}, {1, 1}, align::kTopLeft, {0, 0}, {0, 0}}));
    return view;
}

}  // namespace tarnwick
