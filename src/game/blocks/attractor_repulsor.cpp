/*
 * Bends the flight of shots in two stages: trigger contacts gather them in affectedProjectiles,
 * and FixedUpdate changes the speed and heading of each one listed. A pause stops the bending,
 * while contacts go on updating the list.
 */
#include "game/blocks/attractor_repulsor.h"

#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/projectile.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {

void AttractorRepulsor::Awake() {
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
    destroyedProjectiles.reserve(64);
    FitCircle();
}

void AttractorRepulsor::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) pauseAttraction = pause->paused;
}

void AttractorRepulsor::Update() { FitCircle(); }

void AttractorRepulsor::FitCircle() {
    if (const auto circle = GetComponent<CircleCollider>()) circle->SetRadius(radius);
}

void AttractorRepulsor::Collect(Collider& other) {
    const Ref<Projectile> projectile = other.GetComponentInParent<Projectile>();
    // Stay contacts repeat, hence the unique add. A shot that ended in the core is marked
    // collided, so it is not gathered again.
    if (projectile && !projectile->collided) AddUnique(affectedProjectiles, projectile);
}

void AttractorRepulsor::OnTriggerExit(Collider& other) {
    if (const Ref<Projectile> projectile = other.GetComponentInParent<Projectile>()) {
        std::erase(affectedProjectiles, projectile);
    }
}

void AttractorRepulsor::FixedUpdate() {
    if (!pauseAttraction) {
        const Vec2 middle = SceneObject().Position2D();
        for (const auto& projectile : affectedProjectiles) {
            if (!projectile || !projectile->SceneObject().ActiveInHierarchy()) {
                // Only noted here, since erasing from the list would upset the loop that walks it.
                destroyedProjectiles.push_back(projectile);
                continue;
            }
            const Vec2 offset = projectile->SceneObject().Position2D() - middle;
            const float distance = Length(offset);
            if (distance < innerRadius) {
                projectile->collided = true;
                destroyedProjectiles.push_back(projectile);
                continue;
            }
            // With radius 10, a shot at distance 5 asks the curve for 0.5; at 10 or beyond it asks
            // for 0.
            const float strength = distanceFactor.Evaluate(1 - std::clamp(distance, 0.0f, radius) / radius);
            if (const auto body = projectile->Body()) {
                // The core test above has let through only distances of at least innerRadius, so a
                // value above 0 there also prevents a division by zero. A negative pushAccel turns
                // the outward direction inward.
                body->SetVelocity(body->Velocity() + offset / distance * pushAccel * strength * Time::kStep);
            }
            projectile->SoftRotateToTarget(Projectile::GetZRotForVelocity(-offset), 1 / centerRotateDelay);
        }
    }
    for (const auto& gone : destroyedProjectiles) std::erase(affectedProjectiles, gone);
    destroyedProjectiles.clear();
}

}  // namespace tarnwick
