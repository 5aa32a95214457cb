#pragma once

#include "game/blocks/active_block.h"
#include "game/blocks/carrier_motion.h"

namespace tarnwick {

class Animator;

/// A set piece whose body travels an authored path from the start of each run to its end, carrying whoever stands on
/// it. "Moving" on its animator runs the path; a reset sends the body home.
class TravellingCarrier : public ActiveBlock {
public:
    /// Posted when a run sets it going and when it stops; none when empty.
    std::string startSoundFxString, stopSoundFxString;

    ModifierList GetPhysicsModifier() override { return motion.Modifiers(); }
    ModifierList GetPhysicsModifiers() override { return motion.Modifiers(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

    Vec2 Velocity() const { return motion.Velocity(); }

protected:
    /// The controller of the body that travels and that riders stand on.
    virtual Ref<tarnwick::Animator> Travel() const = 0;
    void Start() override;

private:
    Vec2 BodyPosition() const;

    CarrierMotion motion;
    bool travelling = false;
};

}  // namespace tarnwick
