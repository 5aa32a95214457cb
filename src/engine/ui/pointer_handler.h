#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace tarnwick {

/// A finger or the mouse. Positions are screen pixels with y up.
struct Pointer {
    std::int64_t id = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // since the last frame
    Vec2 pressPosition{0, 0};
};

/// For a component that answers fingers and the mouse. A press goes to the nearest object with enabled handlers at or
/// above what was hit, and stays with it until the pointer lifts.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Once for each pointer, to every handler at or above what it is over.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Also when a drag handler further up takes the pointer over; then there is no click.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// Lifted over the object that it pressed.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

    /// A pointer that has moved a few pixels drags the nearest handler that says yes.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

    /// Goes up from what the mouse is over until one answers true.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

}  // namespace tarnwick
