/*
 * Keeps two sets of what is in the trigger and blows on them in each fixed step. Enter and stay
 * both go through Collect, so a character that was held at first joins once it is let go, and the
 * sets absorb the repeats. Pull gives the way and strength at each position: projectiles get a new
 * velocity here, while characters are handed a modifier. A pause halts the blowing but not the
 * collecting.
 */
#include "game/blocks/wind_area.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/projectile.h"
#include "game/character/character.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {
namespace {

constexpr float kCentreReach = 0.01f;

}  // namespace

void WindArea::Start() { GameEventManager::ChangeListener<PauseEvent>(*this, true); }

void WindArea::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) pauseWind = pause->paused;
}

void WindArea::Collect(const Collider& other) {
    if (const auto character = other.SceneObject().GetComponentInParent<Character>()) {
        // One still held at the start line feels nothing yet.
        if (!character->waiting) affectedCharacters.insert(character);
    } else if (const auto projectile = other.SceneObject().GetComponentInParent<Projectile>()) {
        if (!projectile->collided) affectedProjectiles.insert(projectile);
    }
}

void WindArea::OnTriggerExit(Collider& other) {
    // Whoever leaves is dropped, waiting or not: one kept in the set would be blown on wherever it went.
    if (const auto character = other.SceneObject().GetComponentInParent<Character>()) {
        affectedCharacters.erase(character);
    } else if (const auto projectile = other.SceneObject().GetComponentInParent<Projectile>()) {
        affectedProjectiles.erase(projectile);
    }
}

std::pair<Vec2, float> WindArea::Pull(Vec2 position, float power) const {
    if (operationMode != OperationMode::Blackhole || !blackholeCenter) return {blowDirection, power};
    const Vec2 towards = blackholeCenter->Position2D() - position;
    const float distance = Length(towards);
    // At the centre itself the division below would be by 0, and very near it the way would flip
    // from step to step, so the plain wind stands in.
    if (distance <= kCentreReach) return {blowDirection, power};
    // From a centre 3 to the right and 4 up the distance is 5: the way is (0.6, 0.8), of length 1,
    // and the curve is read at 5.
    return {towards / distance, power * blackHoleDistanceAttenuation.Evaluate(distance)};
}

void WindArea::FixedUpdate() {
    if (pauseWind) return;
    // The loop below uses each entry without a check, so destroyed projectiles have to go first.
    // Those switched off go with them.
    std::erase_if(affectedProjectiles, [](const Ref<Projectile>& projectile) {
        return !projectile || !projectile->SceneObject().ActiveInHierarchy();
    });
    for (const auto& projectile : affectedProjectiles) {
        const Ref<Rigidbody> body = projectile->Body();
        if (!body) continue;
        const auto [direction, power] =
            Pull(projectile->SceneObject().Position2D(),
                 projectile->useGravity ? projectileBlowPowerAgainstGravity : projectileBlowPower);
        const Vec2 push = direction * power * Time::kStep;
        Vec2 velocity = body->Velocity() + push;
        // A calm gives a push of length 0, which has no angle to turn to.
        if (!projectile->useGravity && Dot(push, push) > 0) {
            // What flies straight turns into the wind, and flies on along its nose at its speed.
            projectile->SoftRotateToTarget(Projectile::GetZRotForVelocity(push), projectileBlowPower);
            // The speed is taken after the push: (3, 0) pushed by (0, 4) flies on at 5. Rotation 0
            // stands for flight at 90 degrees, hence the added quarter turn.
            velocity = Length(velocity) * Direction(projectile->SceneObject().Rotation() + 90);
        }
        body->SetVelocity(velocity);
    }
    std::erase_if(affectedCharacters, [](const Ref<Character>& character) { return !character; });
    for (const auto& character : affectedCharacters) {
        const auto [direction, power] = Pull(character->SceneObject().Position2D(), characterBlowPower);
        PhysicsModifier wind;
        wind.modifierType = PhysicsModifier::ModType::Wind;
        wind.direction = direction;
        wind.magnitude = power;
        wind.source = SceneObject();
        character->ApplyPhysicsModifier(wind);
    }
}

}  // namespace tarnwick
