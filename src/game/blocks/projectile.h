#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class ObjPool;
class Placeable;

/// Something that a launcher fired.
// TODO(blocks): flight, hits and pooling.
class Projectile : public Component {
public:
    Ref<Placeable> LaunchedFrom;
    int placedByPlayerNumber = 0;
    Ref<ObjPool> srcPool;

    virtual void Reset() {}
};

}  // namespace tarnwick
