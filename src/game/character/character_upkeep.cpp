#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"

namespace tarnwick {

// TODO(character): the guide tag, name tag, touch controls, bubble, ice streaks and idle warning.
void Character::Update() {
    lastJumpDownTimer += Time::Delta();
    if (AssociatedGamePlayer) Active = true;
}

// TODO(character): the jetpack's sprite.
void Character::LateUpdate() {
    if (sprite) sprite->SetEnabled(Visible && !bodyHidden);
    if (waitingForExtraCorpse) TryLinkExtraCorpse();
    Tint();
}

// TODO(character): all below.
void Character::UpdateGuideSelectTag() {}
void Character::AnimateIceStreaks() {}
Routine Character::UpdateNetworkTransform() { co_return; }
bool Character::IsControllerAFK() const { return false; }
bool Character::HasExceededAFKLimit() const { return false; }
void Character::SetAFKWarningTime(float, float) {}
void Character::EnableAFKWarning(float) {}
void Character::DisableAFKWarning(bool) {}
void Character::ShowAFKWarning() {}
void Character::HideAFKWarning(bool) {}

}  // namespace tarnwick
