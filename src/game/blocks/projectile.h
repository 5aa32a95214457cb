#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/character/harm.h"
#include "game/core/game_event.h"
#include "game/core/obj_pool.h"

namespace tarnwick {

class Animator;
class BlowerPusher;
class Character;
class Collider;
class Placeable;
class Rigidbody;
class SpriteRenderer;
class Teleporter;

/// Something that a launcher fired: it flies straight or falls, kills the characters it hits, leaves debris where it
/// ends and goes back to its launcher's pool. Every machine flies its own copy; the one that kills with it tells the
/// others, which end theirs.
class Projectile : public Component, public IGameEventListener, public PoolMember, public Harm {
public:
    /// One becomes the picture at creation.
    std::vector<Sprite> images;
    float speed = 10;  // units a second, at projectile speed 1
    /// It ends when it leaves this box, whose middle is where it was launched.
    Vec2 killBoundaryHalfSize{40, 40};
    float lifespan = 4;  // seconds, at projectile speed 1
    bool useGravity = false;
    float gravityScale = 1;
    /// Its nose, the local up axis, follows its flight.
    bool rotateToAngle = false;
    /// Seconds; 0 stops the turning.
    float autoRotateDelay = 0;
    std::string hitSoundEvent;
    /// When a crash-type projectile hits a character.
    std::string hitSoundEventPlayer;
    /// The stuck debris sinks into a character that it killed.
    bool attachOnHit = false;
    Template debris;
    Template hitPlayerDebris;
    float penetrationDepth = 0.2f;
    /// On a hit character; 0 or less pushes nobody.
    float pushCharacterStrength = 0;
    float randomHitTargetRange = 0.15f;
    float timeOfPenetrationEase = 0.1f;
    float maxLinearSpeed = 40;  // at projectile speed 1
    /// How strongly air pushes it along its nose, and across it; the second also scales how air turns it.
    float headOnAerodynamismFactor = 1;
    float sideAerodynamismFactor = 1;
    /// Where the look back to a blower starts; without it, no blower shields it.
    Ref<GameObject> raycastOrigin;
    /// It is a platform to ride: it kills nobody.
    bool movingPlatform = false;
    /// A crash-type projectile: fields of air make it crash.
    bool destroyedByAttractorRepulsor = false;
    /// Made where a crash-type projectile is when the news of its crash arrives.
    Template collisionIndicator;
    /// Hazards that other launchers fired end it.
    bool destroyedByOtherProjectiles = false;

    // Set by whoever fires it.
    Ref<Placeable> launchedFrom;
    int placedByPlayerNumber = 0;
    int projectileNumber = -1;
    Ref<ObjPool> srcPool;

    bool collided = false;
    /// It came out of this one, and does not go back through it until it has crossed another.
    Ref<Teleporter> lastExitedTeleporter;
    Ref<GameObject> collidedWithObject;
    bool crashing = false;
    float timeAlive = 0;
    bool Paused() const { return paused; }

    /// Back to the pose of its template.
    virtual void Reset();
    /// Learns its way back to the pool, and is reset.
    void ReturnedToPool(ObjPool& pool) override {
        srcPool = &pool;
        Reset();
    }
    void Launch();
    /// A positive share shortens the rest of its flight.
    void ModifyLifespan(float percent) { timeAlive += lifespan * percent; }
    static float GetZRotForVelocity(Vec2 velocity);
    void SoftRotateToTarget(float targetAngle, float rate);
    void StartUnstableCrash();
    /// The crash animation ends with this.
    void Crash() { collided = true; }
    /// From an extra trigger of a crash-type flyer.
    void ProjectileTrigger(Collider& other);
    void Pause();
    void Unpause();
    void HandleEvent(GameEvent& e) override;

    Source HarmSource() const override { return Source::Shot; }
    /// That of the launcher that fired it.
    std::optional<std::string> KillName() const override;
    int PlacerNumber() const override { return placedByPlayerNumber; }

    Ref<Rigidbody> Body() const { return rb; }

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    /// What a look from its nose back to a blower's fan meets first.
    Ref<Collider> FirstSeenTowards(const BlowerPusher& blower) const;

    void Hit(GameObject& object);
    bool OfSameLauncher(const Collider& other) const;
    void EndFlight();
    void StickInto(Character& character);
    void SendDestroyed() const;
    float ProjectileSpeed() const;
    void ApplyGravity();
    void BackToPool();

    Ref<Rigidbody> rb;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;
    Vec3 initialPosition, initialScale;
    float initialRotation = 0;
    Vec2 killBoundaryCenter;
    Vec2 pauseVel;
    bool paused = false;
    bool scoreboard = false;
};

}  // namespace tarnwick
