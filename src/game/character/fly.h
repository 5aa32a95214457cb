#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Character;
class GrassAnimator;

/// Buzzes after a zombie.
class Fly : public Component {
public:
    Curve flyFollowSpeed;  // by the squared distance
    Vec3 followOffset;
    Ref<GrassAnimator> customAnimator;
    /// The ways in which it can circle. The first is chosen half of the time.
    std::vector<Sprite> fly1, fly2, fly3, fly4;

    void Initialize(Character& character);

private:
    void Update() override;

    Ref<GameObject> followTarget;
};

}  // namespace tarnwick
