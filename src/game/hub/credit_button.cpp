/*
 * Starts the credits when a player's character arrives on the button. Contacts raise a flag, and
 * the fixed step compares it with the step before: a change sets the animator, and an arrival also
 * tells the host and starts the roll here. The message, when it comes in, makes the same start.
 */
#include "game/hub/credit_button.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/character/collision_tag.h"
#include "game/core/events/network_events.h"
#include "game/hub/credit_mover.h"
#include "game/net/messages.h"

namespace tarnwick {

void CreditButton::Start() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true); }

void CreditButton::OnDestroy() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, false); }

void CreditButton::OnTriggerStay(Collider& other) {
    if (HasAny(CollisionTag::Of(other), Tag::Player)) characterInside = true;
}

void CreditButton::FixedUpdate() {
    // Every machine sees the arrival, and sends the message; the roll ignores a start while it runs.
    if (characterInside && !characterInsideLastFrame) {
        if (buttonAnimator) buttonAnimator->SetBool("ButtonPressed", true);
        SendToHost(MsgShowCredits{});
        ShowCredits();
    } else if (!characterInside && characterInsideLastFrame) {
        if (buttonAnimator) buttonAnimator->SetBool("ButtonPressed", false);
    }
    // Keeps this step's answer for the next comparison and lowers the flag, so that standing still
    // is one arrival: steps of false, true, true start the credits once.
    characterInsideLastFrame = std::exchange(characterInside, false);
}

void CreditButton::HandleEvent(GameEvent& e) {
    if (MessageOf<MsgShowCredits>(e)) ShowCredits();
}

void CreditButton::ShowCredits() {
    if (creditMover) creditMover->Go();
    if (!soundEventName.empty()) Audio::PostEvent(soundEventName, SceneObject());
}

}  // namespace tarnwick
