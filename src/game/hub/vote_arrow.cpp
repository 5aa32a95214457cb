/*
 * Keeps one arrow's state and hands it to two animators in each update. Callers report who comes
 * and goes and set the public fields, and `ShowsActive` combines these into the single "Enabled"
 * flag.
 */
#include "game/hub/vote_arrow.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"

namespace tarnwick {

void VoteArrow::Start() {
    chrPresent = false;
    // A locked vote keeps its light, here and when the character leaves.
    if (!voteLocked) lightState = LightState::OFF;
    if (lightAnimator) lightAnimator->SetInteger("LightState", static_cast<int>(lightState));
}

void VoteArrow::CharacterPresent() {
    chrPresent = true;
    tempDisabled = false;
}

void VoteArrow::CharacterLeft() {
    chrPresent = false;
    if (!voteLocked) lightState = LightState::OFF;
}

void VoteArrow::SetColor(Color arrow, Color darkLights) {
    if (arrowSr) arrowSr->color = arrow;
    if (darkLightsSr) darkLightsSr->color = darkLights;
}

bool VoteArrow::ShowsActive() const {
    const bool standing = lastCharacterSelected && lastCharacterSelected->onGround;
    // `chrPresent` is needed too, because `lastCharacterSelected` still names a character who has
    // stepped off.
    return (chrPresent && buttonPressed && !tempDisabled && standing) || voteLocked;
}

void VoteArrow::Update() {
    const bool active = ShowsActive();
    if (animator) animator->SetBool("Enabled", active);
    if (lightAnimator) lightAnimator->SetInteger("LightState", static_cast<int>(lightState));
}

}  // namespace tarnwick
