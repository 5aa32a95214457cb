#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// What is left where a shot ended. Under the rule that shots explode, it lets off the blast it carries.
class ProjectileDebris : public Component {
public:
    /// Inactive in the template; it pushes characters away by itself.
    Ref<GameObject> explosionParticle;
    float particleScaleFactor = 1;

private:
    void Awake() override;
};

}  // namespace tarnwick
