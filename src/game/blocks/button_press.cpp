#include "game/blocks/button_press.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/blocks/dumb_waiter.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

void ButtonPress::Touched(const Collider& other) {
    if (HasAny(CollisionTag::Of(other), Tag::Player)) characterInside = true;
}

void ButtonPress::FixedUpdate() {
    // Contacts of a step come after its FixedUpdate: what this one sees are those of the step before.
    if (characterInside && !characterInsideLastFrame) {
        if (dumWaiter) dumWaiter->Go();
        if (buttonAnimator) buttonAnimator->SetBool("ButtonPressed", true);
        if (!soundEventName.empty()) Audio::PostEvent(soundEventName, SceneObject());
    } else if (!characterInside && characterInsideLastFrame) {
        if (buttonAnimator) buttonAnimator->SetBool("ButtonPressed", false);
    }
    characterInsideLastFrame = std::exchange(characterInside, false);
}

}  // namespace tarnwick
