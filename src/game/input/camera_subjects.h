#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarnwick {

class Collider;
class GameObject;

/// A player's animal, as the camera frames it: the camera follows its object and widens the frame where it looks. It
/// is also an Object (every component is), which is how the camera knows when it has gone.
class FramedAnimal {
public:
    virtual ~FramedAnimal() = default;
    /// What the camera follows.
    virtual GameObject& FramedPoint() = 0;
    /// How far each edge of the frame moves out while it looks around.
    virtual Rect FramedLookAhead() const = 0;
    /// Its player plays on this device.
    virtual bool FramedAsLocal() const = 0;
};

/// A player's cursor, as the camera frames it: the camera keeps its box in view.
class FramedCursor {
public:
    virtual ~FramedCursor() = default;
    /// What the camera keeps in view; absent while it has none.
    virtual Ref<Collider> FramedBox() const = 0;
    /// How much further the camera zooms out for it while building alone, 1 for not at all.
    virtual float FramedZoom() const = 0;
    /// Its player plays on this device.
    virtual bool FramedAsLocal() const = 0;
};

}  // namespace tarnwick
