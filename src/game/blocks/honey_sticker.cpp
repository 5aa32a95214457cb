/*
 * Each string draws a random sideways offset and stretch once, then turns and scales itself
 * towards its target every frame from the trigger on, for as long as the target exists.
 */
#include "game/blocks/honey_sticker.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace tarnwick {

void HoneySticker::Awake() {
    offset = Random::Range(-0.3f, 0.3f);
    scale = Random::Range(0.5f, 2.5f);
}

void HoneySticker::TriggerHoneyStick(GameObject& target) {
    stickyTarget = target;
    followingCharacter = true;
    if (!animator) return;
    animator->SetInteger("Picker", Random::Range(0, 3));
    animator->SetTrigger("StickTrigger");
}

void HoneySticker::Update() {
    if (!followingCharacter || !stickyTarget) return;
    Vec2 toTarget = stickyTarget->Position2D() - SceneObject().Position2D();
    toTarget.x += offset;
    // At scale 2, a distance of 1 gives 2, while a distance of 3 is capped at 2.5.
    SceneObject().SetLocalScale(Vec3(1, Clamp(Length(toTarget) * scale, 0.5f, 2.5f), 1));
    // Unrotated, the string points up: a target straight above gives 90 - 90 = 0.
    SceneObject().SetRotation(std::atan2(toTarget.y, toTarget.x) * kRadToDeg - 90);
}

}  // namespace tarnwick
