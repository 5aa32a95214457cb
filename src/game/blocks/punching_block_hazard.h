#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Character;
class Collider;
class PunchingBlock;

/// The glove's killing trigger. A victim dies, and is put in front of the glove, short of the next wall, from where
/// its body flies off when its death freeze ends.
class PunchingBlockHazard : public Component {
public:
    Ref<PunchingBlock> punchingBlock;
    float strength = 10;        // units a second given to the victim
    float teleportDist = 5.5f;  // how far in front of the glove the victim lands, without a wall
    float raycastStartDist = 0.6f;
    float characterThickness = 0.375f;  // kept from a wall
    LayerMask wallRaycastMask;
    /// Each character meets a punch once, with whichever of its colliders comes first.
    std::vector<Ref<Character>> struck;

    void Hit(Character& character);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Ends the flight of a shot that meets the glove.
class PunchingBlockProjectileStopper : public Component {
    void OnTriggerEnter(Collider& other) override;
};

class PunchingBlockTrigger;

/// Tells the block that a shot has hit its plate.
class PunchingBlockProjectileTrigger : public Component {
public:
    Ref<PunchingBlock> punchingBlock;
    Ref<PunchingBlockTrigger> punchingBlockTrigger;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
