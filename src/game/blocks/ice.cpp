/*
 * Adds one friction modifier to those of the base class, with slickness negated and read anew at
 * each query: 0.9 gives -0.9.
 */
#include "game/blocks/ice.h"

namespace tarnwick {

void Ice::Awake() {
    MultipiecePart::Awake();
    pms = {{PhysicsModifier::ModType::Friction, -slickness, SceneObject()}};
}

Placeable::ModifierList Ice::GetPhysicsModifier() {
    pms.front().magnitude = -slickness;
    return pms;
}

Placeable::ModifierList Ice::GetPhysicsModifiers() {
    ModifierList all = MultipiecePart::GetPhysicsModifiers();
    all.push_back(GetPhysicsModifier().front());
    return all;
}

}  // namespace tarnwick
