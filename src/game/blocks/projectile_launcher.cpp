/*
 * Runs a shot timer that starts below zero while a delay is pending and grows by one fixed step at
 * a time while the block is active. When it reaches the interval, the launcher fires at once, or
 * with an animator sets "Shoot" and leaves the firing to the clip. Each shot takes an object from
 * the pool, resets it, poses and numbers it, and only then launches it. The shooting flag spans
 * the wait for the clip and keeps the timer from asking for a second shot meanwhile.
 */
#include "game/blocks/projectile_launcher.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/projectile.h"
#include "game/core/obj_pool.h"
#include "game/frame/modifiers.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void ProjectileLauncher::UpdateInitialDelay() {
    if (RoomRules::Instance().gameMode == GameMode::CHALLENGE) {
        initialDelay = 0.5f;
        return;
    }
    const auto& lobby = LobbyManager::Instance();
    // A ping of 0.1 leaves a delay of 0.4. Without a lobby the result is -0.5, which cancels the
    // default first shot delay and starts the timer at 0.
    initialDelay = 0.5f - (lobby ? lobby->GetAveragePingToServer() : 1.0f);
}

void ProjectileLauncher::Start() {
    ActiveBlock::Start();
    UpdateInitialDelay();
    RestartTimer();
    pool = SceneObject().AddComponent<ObjPool>();
    const auto ammo = ammoTemplate ? ammoTemplate.Prototype().GetComponent<Projectile>() : nullptr;
    const Modifiers& rules = Modifiers::Instance();
    const float alive = ammo ? ammo->lifespan / rules.ProjectileSpeed() : 0;
    const float between = interval / rules.RateOfFire();
    // Room for the shots in flight at once, plus 5 spare: a lifespan of 4 and an interval of 2, at
    // speed and rate 1, give 2 + 5 = 7.
    if (ammoTemplate) pool->Initialize(ammoTemplate, static_cast<int>(alive / between) + 5);
}

void ProjectileLauncher::FixedUpdate() {
    ActiveBlock::FixedUpdate();
    // This leaves a running timer alone; RestartTimer picks up the new value at the next Reset or
    // Enable.
    UpdateInitialDelay();
    if (Paused()) return;

    const float i = interval / Modifiers::Instance().RateOfFire();
    if (isActive) lastShot += Time::kStep;
    // A clip still winding up holds back the shot, not the clock. With an interval of 2 and a
    // timer at 4.5 when the clip is done, one shot follows and 0.5 remains.
    if (lastShot < i || (shootAnimator && shooting)) return;
    // A long step fires once and keeps the remainder.
    if (i == 0) {
        // Subtracting 0 in the loop below would never end.
        lastShot = 0;
    } else {
        while (lastShot >= i) lastShot -= i;
    }
    if (shootAnimator) {
        shootAnimator->SetTrigger("Shoot");
        shooting = true;
    } else {
        ShootProjectile();
    }
}

float ProjectileLauncher::ShootRotation() const {
    const Vec3 scale = SceneObject().WorldScale();
    // A launch angle of 30 becomes 330 when mirrored in x and 150 when mirrored in y. A piece
    // mirrored in both counts as mirrored in x.
    const float angle = scale.x < 0 ? 360 - launchAngle : scale.y < 0 ? 180 - launchAngle : launchAngle;
    return SceneObject().Rotation() + angle;
}

void ProjectileLauncher::Act(float) {
    // Set anew on each call, so the speed of 1 that Unpause leaves gives way to the rule's rate.
    if (shootAnimator) shootAnimator->speed = Modifiers::Instance().RateOfFire();
}

void ProjectileLauncher::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
    adjustedLaunchPoint = launchPoint;
    // ShootProjectile turns and moves this point but does not scale it, so the mirroring has to be
    // in it already.
    if (SceneObject().LocalScale().x < 0) adjustedLaunchPoint.x = -adjustedLaunchPoint.x;
}

void ProjectileLauncher::ShootProjectile() {
    if (disabled || !isActive) return;
    if (!pool) {
        Log::Error("Couldn't fire projectile: {} has no pool", name);
        shooting = false;
        return;
    }
    GameObject& object = pool->GetObjFromPool();
    const auto projectile = object.GetComponent<Projectile>();
    if (!projectile) {
        Log::Error("Couldn't fire projectile: {} has no ammunition", name);
        shooting = false;
        return;
    }
    // Reset restores the template's pose, so it has to come before the position and rotation are
    // set.
    projectile->Reset();
    object.SetParent(nullptr);
    object.SetPosition(SceneObject().Position() + WithZ(Rotated(XY(adjustedLaunchPoint), SceneObject().Rotation())));
    object.SetRotation(ShootRotation());
    object.SetActive(true);
    projectile->srcPool = pool;
    projectile->projectileNumber = ++projectileCounter;
    projectile->launchedFrom = this;
    projectile->placedByPlayerNumber = placedByPlayerNumber;
    projectile->Launch();
    if (SceneObject().WorldScale().x < 0) {
        const Vec3 scale = object.LocalScale();
        object.SetLocalScale(Vec3(-scale.x, 1, 1));
    }
    // Each collider under these checks is paired with each one of the shot, so that a shot does
    // not collide with them on its way out.
    for (const auto& check : activeCollidersNew) {
        if (!check) continue;
        for (const auto& own : check->GetComponentsInChildren<Collider>()) {
            for (const auto& theirs : object.GetComponentsInChildren<Collider>())
                Physics::IgnoreCollision(*own, *theirs);
        }
    }
    if (!soundEventName.empty()) Audio::PostEvent(soundEventName, SceneObject());
    shooting = false;
}

void ProjectileLauncher::Reset() {
    ActiveBlock::Reset();
    projectileCounter = 0;
    RestartTimer();
    if (!std::exchange(shooting, false) || !shootAnimator) return;
    shootAnimator->SetTrigger("Reset");
    // A "Shoot" that the animator has not used yet would otherwise play in the new run.
    shootAnimator->ResetTrigger("Shoot");
}

void ProjectileLauncher::Disable() {
    ActiveBlock::Disable();
    shooting = false;
}

void ProjectileLauncher::Enable() {
    ActiveBlock::Enable();
    RestartTimer();
}

void ProjectileLauncher::Pause() {
    ActiveBlock::Pause();
    if (shootAnimator) shootAnimator->speed = 0;
}

void ProjectileLauncher::Unpause() {
    ActiveBlock::Unpause();
    if (shootAnimator) shootAnimator->speed = 1;
}

}  // namespace tarnwick
