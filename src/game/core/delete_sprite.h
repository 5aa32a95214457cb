#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// For the last event of a clip that plays on a child of the object that is to go.
class DeleteParentOnCall : public Component {
public:
    void DeleteSprite() { Destroy(SceneObject().Parent()); }
};

}  // namespace tarnwick
