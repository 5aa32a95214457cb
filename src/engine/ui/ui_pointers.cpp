/*
 * Turns touches, mouse state and text edits into calls on the handlers that lie under them.
 * Ui::DispatchInput feeds the focused field first, then updates the mouse's hover and wheel,
 * continues the presses held from earlier calls and begins new ones last. A press keeps the object
 * it hit and the handlers that heard it, so its later calls still reach them when the pointer has
 * moved away. Mouse hover lives in underMouse and touch hover in the press itself; both last from
 * call to call until Ui::Reset.
 */
#include "engine/core/collections.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_gate.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui.h"

namespace tarnwick {
namespace {

constexpr float kDragThreshold = 10;  // pixels

using Handlers = std::vector<Ref<PointerHandler>>;
using PointerCall = void (PointerHandler::*)(const Pointer&);

struct Press {
    Pointer pointer;
    Ref<GameObject> hit;
    Handlers pressed;
    Handlers over;
    Ref<PointerHandler> dragged;
    bool movedFar = false;
};

std::vector<Press> presses;
Handlers underMouse;
/// Where the mouse's hover was last looked for, and what it was looked for in.
struct HoverProbe {
    bool mouse = false;
    // NaN equals nothing, so a fresh probe differs from any real one and the first dispatch looks
    // for the hover.
    Vec2 position{NAN, NAN};
    std::uint64_t framesShown = 0;
};
HoverProbe lastHoverProbe;

const Component& ComponentOf(const Ref<PointerHandler>& handler) { return dynamic_cast<const Component&>(*handler); }

bool IsListening(const Ref<PointerHandler>& handler) { return handler && ComponentOf(handler).IsActiveAndEnabled(); }

/// Nearest first.
Handlers HandlersAbove(Ref<GameObject> hit) {
    if (!hit) return {};
    // One closed gate anywhere up the line silences the whole chain, including handlers that sit
    // above the gate.
    for (const auto& gate : hit->GetComponentsInParent<PointerGate>()) {
        if (gate && gate->IsActiveAndEnabled() && !gate->LetsPointersThrough()) return {};
    }
    Handlers handlers = hit->GetComponentsInParent<PointerHandler>();
    std::erase_if(handlers, [](const auto& handler) { return !IsListening(handler); });
    return handlers;
}

/// Those on the nearest object that has any.
Handlers Nearest(Handlers handlers) {
    if (handlers.empty()) return handlers;
    const GameObject* nearest = &ComponentOf(handlers.front()).SceneObject();
    std::erase_if(handlers, [&](const auto& handler) { return &ComponentOf(handler).SceneObject() != nearest; });
    return handlers;
}

void Tell(const Ref<PointerHandler>& handler, const std::function<void(PointerHandler&)>& call) {
    // Checked right before the call, since a handler told earlier from the same list may have
    // switched this one off.
    if (!IsListening(handler)) return;
    PointerHandler& listener = *handler;
    Guarded(TypeName(typeid(listener)), [&] { call(listener); });
}

void Tell(const Handlers& handlers, PointerCall call, const Pointer& pointer) {
    for (const auto& handler : handlers) Tell(handler, [&](PointerHandler& target) { (target.*call)(pointer); });
}

// If A and B were hovered and now B and C are, A hears the exit, then C the enter, and B nothing.
// An empty `now` ends every hover.
void MoveHover(Handlers& over, const Handlers& now) {
    for (const auto& handler : over) {
        if (!Contains(now, handler)) Tell(handler, &PointerHandler::OnPointerExit);
    }
    for (const auto& handler : now) {
        if (!Contains(over, handler)) Tell(handler, &PointerHandler::OnPointerEnter);
    }
    over = now;
}

void EndEditUnlessOn(Ref<GameObject> hit) {
    const Ref<InputField> field = InputField::Focused();
    if (field && field->followsPointer && !(hit && hit->IsAtOrBelow(field->SceneObject()))) field->Deactivate();
}

void Begin(const Touch& touch) {
    Press& press = presses.emplace_back();
    press.pointer = {touch.fingerId, touch.position, {0, 0}, touch.position};
    press.hit = Ui::TopHit(touch.position);
    EndEditUnlessOn(press.hit);

    const Handlers above = HandlersAbove(press.hit);
    if (!touch.isMouse) MoveHover(press.over, above);
    press.pressed = Nearest(above);
    Tell(press.pressed, &PointerHandler::OnPointerDown, press.pointer);
}

void BeginDrag(Press& press) {
    // The search starts from the object first hit, wherever the pointer is by now. If nobody takes
    // drags, `dragged` stays empty and the press can still end in a click.
    for (const auto& handler : HandlersAbove(press.hit)) {
        if (!handler->TakesDrags()) continue;
        press.dragged = handler;
        if (!Contains(press.pressed, handler)) {
            // The list is emptied as the release is told, so End does not tell these handlers a
            // second time.
            Tell(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, press.pointer);
        }
        Tell({handler}, &PointerHandler::OnBeginDrag, press.pointer);
        return;
    }
}

void Follow(Press& press, const Touch& touch) {
    Pointer& pointer = press.pointer;
    pointer.delta = touch.position - pointer.position;
    pointer.position = touch.position;
    if (pointer.delta == Vec2(0, 0)) return;

    if (!touch.isMouse) MoveHover(press.over, HandlersAbove(Ui::TopHit(touch.position)));
    // Measured from where the press began: two moves of 6 pixels along a line make 12 and start a
    // drag, though neither alone reaches 10. movedFar is set even when nobody takes the drag, so
    // the search runs once per press.
    if (!press.movedFar && Distance(pointer.position, pointer.pressPosition) >= kDragThreshold) {
        press.movedFar = true;
        BeginDrag(press);
    }
    Tell({press.dragged}, &PointerHandler::OnDrag, pointer);
}

void End(Press& press, bool mayClick) {
    // Looked up before anyone hears of the release, because a handler may change what lies under
    // the pointer.
    const Handlers under = mayClick ? Nearest(HandlersAbove(Ui::TopHit(press.pointer.position))) : Handlers{};
    Tell(press.pressed, &PointerHandler::OnPointerUp, press.pointer);
    Tell({press.dragged}, &PointerHandler::OnEndDrag, press.pointer);
    // A click needs the same handlers under the release as are still pressed. One that was
    // switched off during the press and came back is in `under` but not in `pressed`, so there is
    // no click.
    if (!press.dragged && under == press.pressed) Tell(under, &PointerHandler::OnPointerClick, press.pointer);
    MoveHover(press.over, {});
}

/// False once the press is over.
bool Continue(Press& press) {
    // A control that was switched off has forgotten the press, so it must not hear of it when it is back.
    std::erase_if(press.pressed, [](const auto& handler) { return !IsListening(handler); });
    for (const Touch& touch : Input::Touches()) {
        // A touch that has just begun is a new press, even if it reuses this id; DispatchInput
        // begins it afterwards.
        if (touch.fingerId != press.pointer.id || touch.phase == TouchPhase::Began) continue;
        Follow(press, touch);
        if (touch.phase != TouchPhase::Ended) return true;
        End(press, true);
        return false;
    }
    // The finger is no longer reported, so the press ends with its release and drag end but
    // without a click.
    End(press, false);
    return false;
}

bool AnyMouseButtonChanged() {
    for (int button = 0; button < 3; ++button) {
        if (Input::GetMouseButtonDown(button) || Input::GetMouseButtonUp(button)) return true;
    }
    return false;
}

void DispatchMouse() {
    // Hovering shows, so a frame that nobody saw needs no new look under a still mouse, unless the wheel or a button
    // is about to act on what is hovered.
    const Vec2 notches = Input::MouseScrollDelta();
    const HoverProbe probe{Input::PointerIsMouse(), Input::MousePosition(), Ui::FramesShown()};
    const bool unchanged = probe.mouse == lastHoverProbe.mouse && probe.position == lastHoverProbe.position &&
                           probe.framesShown == lastHoverProbe.framesShown;
    if (!unchanged || notches != Vec2(0, 0) || AnyMouseButtonChanged()) {
        MoveHover(underMouse, probe.mouse ? HandlersAbove(Ui::TopHit(probe.position)) : Handlers{});
        lastHoverProbe = probe;
    }

    bool used = notches == Vec2(0, 0);
    for (const auto& handler : underMouse) {
        // Asks from the nearest handler outwards until one reports that it used the wheel. A
        // handler that is off leaves `used` false and so passes the wheel on.
        if (!used) Tell(handler, [&](PointerHandler& target) { used = target.OnWheel(notches); });
    }
}

}  // namespace

bool Ui::IsOverControl(Vec2 screenPoint) { return !HandlersAbove(TopHit(screenPoint)).empty(); }

void Ui::DispatchInput() {
    if (!IsWatched()) return;
    const Ref<InputField> field = InputField::Focused();
    const std::vector<TextEdit> edits(Input::TextEdits().begin(), Input::TextEdits().end());
    for (const TextEdit& edit : edits) {
        // Focus is tested before each edit: if the second of three ends it, the third is dropped.
        if (field && field->IsFocused()) field->Apply(edit);
    }

    DispatchMouse();
    // Must run before new presses begin. Continue skips touches in their Began phase, so a press
    // begun first would find no touch and end at once.
    for (auto press = presses.begin(); press != presses.end();)
        press = Continue(*press) ? press + 1 : presses.erase(press);
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
    }
}

// Forgets presses and hovers without telling their handlers, so no release or exit is heard.
void Ui::Reset() {
    presses.clear();
    underMouse.clear();
    lastHoverProbe = {};
    ForgetDueLayout();
    SetWatched(true);
}

}  // namespace tarnwick
