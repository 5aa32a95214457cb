#pragma once

#include "engine/scene/template.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class ObjPool;

/// Fires projectiles from a pool of its own, one every interval of the run, in the direction its angle and its
/// orientation give. Every machine fires its own by the same timer.
class ProjectileLauncher : public ActiveBlock {
public:
    /// What it fires; its root carries a Projectile.
    Template ammoTemplate;
    /// Of the first shot, seconds.
    float firstShotDelay = 0.5f;
    /// Seconds between shots at rate of fire 1.
    float interval = 2;
    /// Degrees from the piece's own up axis.
    float launchAngle = 0;
    /// In the piece's frame.
    Vec3 launchPoint;
    std::string soundEventName;
    /// When set, its "Shoot" clip times the shot and calls ShootProjectile.
    Ref<Animator> shootAnimator;

    /// Recomputed every step, as the ping behind it changes.
    void UpdateInitialDelay();
    void ShootProjectile();
    int ShotsSinceReset() const { return projectileCounter; }
    Ref<ObjPool> Pool() const { return pool; }

    void Place(int playerNumber, bool sendEvent, bool force) override;
    using Placeable::Place;
    void Act(float deltaTime) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void Enable() override;
    void Disable() override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void RestartTimer() { lastShot = -(initialDelay + firstShotDelay); }
    /// Of each new projectile: a mirrored launcher fires the mirrored way.
    float ShootRotation() const;

    float initialDelay = 0;
    float lastShot = 0;
    bool shooting = false;
    Vec3 adjustedLaunchPoint;
    int projectileCounter = 0;
    Ref<ObjPool> pool;
};

}  // namespace tarnwick
