#include "game/blocks/honey.h"

namespace tarnwick {

void Honey::Awake() {
    Placeable::Awake();
    // A character takes one modifier from each source in a step, so friction comes from an object of its own.
    GameObject& frictionSource = SceneObject().AddChild("Dummy Friction Object");
    pms = {{PhysicsModifier::ModType::JumpForce, jumpStickiness, SceneObject()},
           {PhysicsModifier::ModType::Friction, stickiness, frictionSource}};
}

Placeable::ModifierList Honey::GetPhysicsModifier() {
    pms[0].magnitude = jumpStickiness;
    pms[1].magnitude = stickiness;
    return pms;
}

Placeable::ModifierList Honey::GetPhysicsModifiers() {
    ModifierList all = Placeable::GetPhysicsModifiers();
    for (const PhysicsModifier& own : GetPhysicsModifier()) all.push_back(own);
    return all;
}

}  // namespace tarnwick
