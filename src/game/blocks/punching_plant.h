#pragma once

#include "engine/physics/layer_mask.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Character;

/// A plant that watches its area. When it sees a character with nothing solid between them, it takes fright, turns to
/// that side, and after a while punches everyone on that side. Every machine runs it alike; the deaths are decided
/// where the characters are played.
class PunchingPlant : public ActiveBlock {
public:
    float fearTime = 0.6f;  // seconds from the fright to the punch
    float punchStrength = 14;
    Ref<tarnwick::Animator> animator;
    bool afraid = false;
    /// It faces left.
    bool mirrored = false;
    std::vector<Ref<Character>> punchTargets;
    Ref<GameObject> rayCastOrigin;
    LayerMask layerMask;
    /// The object that turns to its side.
    Ref<GameObject> plant;

    /// For its clips.
    void Punch();
    void reset();

    void Look(Collider& other);
    void LoseSight(Collider& other);

    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;

private:
    bool Sees(const Character& character, Vec2 toward) const;
    Routine BeAfraid();
    void Face(bool left);

    RoutineHandle fear;
};

/// The plant's area: tells it who is in view in each step.
class PunchingPlantEye : public Component {
public:
    Ref<PunchingPlant> punchingPlant;

private:
    void OnTriggerStay(Collider& other) override { punchingPlant->Look(other); }
    void OnTriggerEnter(Collider& other) override { punchingPlant->Look(other); }
    void OnTriggerExit(Collider& other) override { punchingPlant->LoseSight(other); }
};

}  // namespace tarnwick
