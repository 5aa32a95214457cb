#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Stands over the interface at and below its object and decides whether the pointers (the mouse, fingers) reach it.
/// While it is shut, what lies below it takes no press, no hover and no wheel, and counts as no control: as if the
/// pointer were over nothing. Without a gate the pointers always reach the interface.
class PointerGate : public Component {
public:
    virtual bool LetsPointersThrough() const = 0;
};

}  // namespace tarnwick
