/*
 * Gives a character an impulse away from the blast's centre when it enters the trigger, and holds
 * the blast's animation still while the game is paused.
 */
#include "game/character/mod_explosion_character_force.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/core/events/menu_events.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void ModExplosionCharacterForce::Awake() {
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
    animator = GetComponent<Animator>();
}

void ModExplosionCharacterForce::HandleEvent(GameEvent& e) {
    if (auto* pause = e.As<PauseEvent>()) pause->paused ? Pause() : Unpause();
}

void ModExplosionCharacterForce::Pause() { animator->speed = 0; }

void ModExplosionCharacterForce::Unpause() { animator->speed = 1; }

void ModExplosionCharacterForce::OnTriggerEnter(Collider& other) {
    if (const auto character = other.GetComponentInParent<Character>()) {
        character->AddImpulse(ForceAt(character->SceneObject().Position2D()), 0.1f, false);
    }
}

Vec2 ModExplosionCharacterForce::ForceAt(Vec2 position) const {
    const Vec2 offset = position - centerOfMass->Position2D();
    const float scale = Modifiers::Instance().ProjectileExplosionScale();
    // The strength goes from the centre's multiplier to the edge's over the explosion's scale.
    // With a scale of 2, a distance of 1 and multipliers of 1 and 0.5, the factor is 0.75.
    const float factor = Lerp(centerStrengthMultiplier, edgeStrengthModifier, InverseLerp(0, scale, Length(offset)));
    // The offset is normalized, so distance counts only through the factor. The upward extra is
    // added afterwards and is the same at any distance.
    return factor * (Normalized(offset) * scale * strength) + Vec2(0, extraUp);
}

}  // namespace tarnwick
