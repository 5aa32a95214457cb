/*
 * Gives a fly a random look and lets it trail its character, staying where it is once the target
 * is gone.
 */
#include "game/character/fly.h"

#include "engine/core/random.h"
#include "game/character/character.h"
#include "game/frame/grass_animator.h"

namespace tarnwick {

void Fly::Initialize(Character& character) {
    followTarget = character.SceneObject();
    // fly1 fills three of the six places, so it is the most likely pick.
    const std::vector choices{&fly1, &fly2, &fly3, &fly4, &fly1, &fly1};
    customAnimator->grassSpriteAnimation = *Random::Pick(choices);
    customAnimator->Start();
}

void Fly::Update() {
    if (!followTarget) return;
    const Vec3 position = SceneObject().Position();
    const Vec3 target = followTarget->Position() + followOffset;
    // The curve is read at the squared distance: a target 3 units away is looked up at 9.
    const float speed = flyFollowSpeed.Evaluate(Dot(target - position, target - position));
    SceneObject().SetPosition(MoveTowards(position, target, speed * Time::Delta()));
}

}  // namespace tarnwick
