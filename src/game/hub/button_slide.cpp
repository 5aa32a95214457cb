/*
 * Sinks a plate while characters are on it, and counts a press when a picked character lands on
 * it. Each fixed step moves the plate and then, unless locked, lets CheckPress look for a landing
 * that has pushed it deep enough. Lock messages from the network switch the plate on and off, and
 * the state is mirrored in SessionStart.
 */
#include "game/hub/button_slide.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/localize.h"
#include "game/character/character.h"
#include "game/core/events/network_events.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/hub/character_counter.h"
#include "game/net/messages.h"

namespace tarnwick {

void ButtonSlide::Start() {
    // The rest position, from which the slide and Depth are measured.
    initialPosition = SceneObject().Position();
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
}

void ButtonSlide::OnDestroy() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, false); }

void ButtonSlide::HandleEvent(GameEvent& e) {
    const auto* lock = MessageOf<MsgSetGameModeLock>(e);
    if (!lock) return;
    lock->locked ? Lock() : Unlock();
    // Set for a lock that came as a message; Lock and Unlock by themselves change only modeLocked.
    SessionStart::Instance().lockPartyButton = lock->locked;
}

void ButtonSlide::Lock() {
    locked = true;
    if (lockoutButtonSign) lockoutButtonSign->SetBool("LockedOut", true);
    SessionStart::Instance().modeLocked = true;
}

void ButtonSlide::Unlock() {
    locked = false;
    if (lockoutButtonSign) lockoutButtonSign->SetBool("LockedOut", false);
    SessionStart::Instance().modeLocked = false;
}

void ButtonSlide::SimulatePress(bool hasAudio) {
    // Restarts the wait, so a real landing just after this does not count until resetTime has
    // passed.
    timer = 0;
    triggeredThisFrame = true;
    withAudio = hasAudio;
}

void ButtonSlide::Update() {
    if (switchHint) switchHint->SetActive(!locked);
    if (!lockReason) return;
    lockReason->SceneObject().SetActive(locked);
    if (!locked) return;
    // Players who take turns play party rounds; otherwise a room's owner has chosen the mode.
    const char* term = GameState::Instance().usingHotSeat ? "InLobby/ModeLock/Turns" : "InLobby/ModeLock/Owner";
    if (lockReason->Term() != term) lockReason->SetTerm(term);
}

// Is 0 at rest and 1 at the bottom: a plate 0.2 down on a slide of 0.5 gives 0.4. The slide
// distance must not be zero.
float ButtonSlide::Depth() const { return (initialPosition.y - SceneObject().Position().y) / slideDistance; }

void ButtonSlide::FixedUpdate() {
    timer += Time::kStep;
    const Vec3 now = SceneObject().Position();
    // Stays the target while locked, so a sunken plate goes back to rest without the rise speed's
    // limit.
    float y = initialPosition.y;
    if (!locked) {
        const bool loaded = characterCounter && !characterCounter->hoverCharacters.empty();
        const float bottom = initialPosition.y - slideDistance;
        // The clamp stops the last step at the end of the slide: 0.01 above the bottom with a step
        // of 0.03, the plate ends exactly on it.
        y = loaded ? std::max(bottom, now.y - sinkSpeed * Time::kStep)
                   : std::min(initialPosition.y, now.y + riseSpeed * Time::kStep);
    }
    const Vec2 target(initialPosition.x, y);
    if (rb) {
        rb->MovePosition(target);
    } else {
        SceneObject().SetPosition(WithZ(target, now.z));
    }
    if (!locked) CheckPress();
}

void ButtonSlide::CheckPress() {
    if (!characterCounter) return;
    const auto& onPlate = characterCounter->hoverCharacters;
    const auto isOnPlate = [&](const Ref<Character>& character) {
        return std::find(onPlate.begin(), onPlate.end(), character) != onPlate.end();
    };
    // One who pressed presses again after leaving the plate or rising from it, as a jump does even under the plank
    // that stops it.
    std::erase_if(pressedBy, [&](const Ref<Character>& character) {
        return !character || !isOnPlate(character) || !character->chrRigidBody ||
               character->chrRigidBody->Velocity().y > 0;
    });
    // A press is a landing: a character who comes down onto the plate, and not one who walks across it.
    for (const auto& character : onPlate) {
        if (!character || !character->chrRigidBody || !character->picked || Contains(pressedBy, character)) continue;
        // Velocities are signed, so a trigger of -2 takes a fall at -3 but not at -1. The lander
        // is remembered across steps, because the fall may be over before the plate is deep
        // enough.
        if (character->chrRigidBody->Velocity().y < pushDownVelocityTrigger) lander = character;
    }
    if (lander && !isOnPlate(lander)) lander = nullptr;
    // Multiplying by the slide distance turns the depth back into a length to compare with
    // triggerDistance. A lander who comes too early is kept, and counts later if still on the
    // plate.
    if (!lander || timer <= resetTime || Depth() * slideDistance < triggerDistance) return;
    // The flag and the sound are for a lander this machine has authority over; the wait and the
    // pressed list below apply to others as well.
    if (lander->HasAuthority()) {
        triggeredThisFrame = true;
        Audio::PostEvent("SFX_" + lander->CharacterSFXNameNoCustom() + "_StepOnPartyModeButton", lander->SceneObject());
    }
    timer = 0;
    // Emptying the lander makes one landing give one press, and the list bars the character until
    // released above.
    pressedBy.push_back(std::exchange(lander, nullptr));
}

}  // namespace tarnwick
