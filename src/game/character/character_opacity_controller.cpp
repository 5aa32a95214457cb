/*
 * Moves a character's opacity towards its target every frame, at a limited speed.
 */
#include "game/character/character_opacity_controller.h"

#include "game/character/character.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {

void CharacterOpacityController::Update() {
    forceVisibleTime = std::max(forceVisibleTime - Time::Delta(), 0.0f);
    // One visible frame, or a running forceVisibleTime, starts the count again. With a threshold
    // of 3, the fade begins on the fourth invisible frame.
    invisibleFrames = character->Invisible() && forceVisibleTime == 0 ? invisibleFrames + 1 : 0;
    currentOpacity = MoveTowards(currentOpacity, TargetOpacity(), transitionSpeed * Time::Delta());
}

float CharacterOpacityController::TargetOpacity() const {
    if (character->animalType == Animals::HostUse || invisibleFrames > invisibleFramesThreshold) return 0;
    return character->isGhost && !character->isZombie ? GameTuning::Instance().ghostAlpha : 1;
}

}  // namespace tarnwick
