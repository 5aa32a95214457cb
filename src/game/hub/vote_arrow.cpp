#include "game/hub/vote_arrow.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"

namespace tarnwick {

void VoteArrow::Start() {
    chrPresent = false;
    if (!VoteLocked) lightState = LightState::OFF;
    if (lightAnimator) lightAnimator->SetInteger("LightState", static_cast<int>(lightState));
}

void VoteArrow::characterPresent() {
    chrPresent = true;
    tempDisabled = false;
}

void VoteArrow::characterLeft() {
    chrPresent = false;
    if (!VoteLocked) lightState = LightState::OFF;
}

void VoteArrow::setColor(Color arrow, Color darkLights) {
    if (ArrowSR) ArrowSR->color = arrow;
    if (DarkLightsSR) DarkLightsSR->color = darkLights;
}

bool VoteArrow::ShowsActive() const {
    const bool standing = lastCharacterSelected && lastCharacterSelected->onGround;
    return (chrPresent && buttonPressed && !tempDisabled && standing) || VoteLocked;
}

void VoteArrow::Update() {
    const bool active = ShowsActive();
    if (animator) animator->SetBool("Enabled", active);
    if (lightAnimator) lightAnimator->SetInteger("LightState", static_cast<int>(lightState));
}

}  // namespace tarnwick
