#pragma once

#include "engine/physics/collider.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

/// Keeps the feet's sensor of a shrunken character tall enough to reach the floor.
class RescaleFeetPhysicsSensor : public Component {
public:
    Ref<BoxCollider> boxCollider;
    float minYSize = 0.1f;

private:
    void LateUpdate() override {
        if (!boxCollider->IsEnabled()) return;
        Vec2 size = boxCollider->Size();
        const float worldHeight = size.y * boxCollider->SceneObject().WorldScale().y;
        if (Modifiers::Instance().CharacterRelativeScale() >= 1) {
            size.y = minYSize;
        } else if (worldHeight > 0 && worldHeight < minYSize) {
            size.y *= minYSize / worldHeight;
            size.y += 0.001f;
        }
        boxCollider->SetSize(size);
    }
};

}  // namespace tarnwick
