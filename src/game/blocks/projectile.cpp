/*
 * Flies a pooled projectile from launch to impact. Launch sets it moving, the trigger callbacks
 * only note what it struck, and the next FixedUpdate ends the flight in EndFlight, which kills,
 * leaves debris, pushes and returns the object to its pool. A machine kills only characters over
 * which it has authority and reports the projectile to the host by launcher id and number, so that
 * the matching copy elsewhere can react. Flyers that air can upset, those with
 * destroyedByAttractorRepulsor, play an unstable crash instead of ending at once.
 */
#include "game/blocks/projectile.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/placeable.h"
#include "game/blocks/teleporter.h"
#include "game/blocks/up_blower.h"
#include "game/character/arrow_hit_debris.h"
#include "game/character/character.h"
#include "game/character/check_colliding_player.h"
#include "game/character/collision_tag.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/core/obj_pool.h"
#include "game/frame/modifiers.h"
#include "game/net/messages.h"

namespace tarnwick {
namespace {

constexpr Tag kSolidPlayer = Tag::Player | Tag::Solid;

// Both bits must be set; a collider with only one of them is not a character's body.
bool IsSolidPlayer(Tag tags) { return (tags & kSolidPlayer) == kSolidPlayer; }

}  // namespace

void Projectile::Awake() {
    rb = GetComponent<Rigidbody>();
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    if (spriteRenderer && !images.empty()) spriteRenderer->sprite = Random::Pick(images);
    // Reset returns to this pose each time the pooled object is used again.
    initialPosition = SceneObject().LocalPosition();
    initialRotation = SceneObject().LocalRotation();
    initialScale = SceneObject().LocalScale();
    animator = GetComponentInChildren<Animator>();
    GameEventManager::ChangeListener<StartPhaseEvent, LevelResetEvent, ScoreboardEvent, PauseEvent,
                                     NetworkMessageReceivedEvent>(*this, true);
}

float Projectile::ProjectileSpeed() const { return Modifiers::Instance().ProjectileSpeed(); }

void Projectile::Reset() {
    SceneObject().SetLocalPosition(initialPosition);
    SceneObject().SetLocalRotation(initialRotation);
    SceneObject().SetLocalScale(initialScale);
    crashing = false;
    collidedWithObject = nullptr;
    lastExitedTeleporter = nullptr;
    collided = false;
    timeAlive = 0;
    // No number is assigned until the launcher gives one, so an old message can't match the reused
    // object by its former number.
    projectileNumber = -1;
    if (rb) rb->SetVelocity({0, 0});
}

void Projectile::Launch() {
    // The object's up axis is the direction of flight, which is also why GetZRotForVelocity takes
    // off 90 degrees: a velocity of (0, 5) gives 0 and (1, 0) gives -90.
    const Vec2 velocity = SceneObject().Up() * speed * ProjectileSpeed();
    if (rb) rb->SetVelocity(velocity);
    // The kill boundary is a box around the launch point, not around the level.
    killBoundaryCenter = SceneObject().Position2D();
    pauseVel = velocity;
    ApplyGravity();
}

float Projectile::GetZRotForVelocity(Vec2 velocity) { return std::atan2(velocity.y, velocity.x) * kRadToDeg - 90; }

void Projectile::SoftRotateToTarget(float targetAngle, float rate) {
    const float current = Repeat(SceneObject().Rotation(), 360);
    if (rate != 0) {
        // Wraps the difference into -180 to 180 to turn the short way: from 350 to 10 gives 20,
        // not -340. Each step covers a share of what is left, and within one degree the angle
        // snaps to the target. A rate of 0 snaps at once.
        const float difference = Repeat(targetAngle - current + 180, 360) - 180;
        if (std::abs(difference) > 1) targetAngle = current + Time::kStep * rate * difference;
    }
    SceneObject().SetRotation(targetAngle);
}

void Projectile::ApplyGravity() {
    if (!rb) return;
    // Worked out again in each step of flight, since the modifiers may change while the projectile
    // is in the air.
    rb->gravityScale = useGravity ? gravityScale * ProjectileSpeed() * Modifiers::Instance().GravityScale() : 0;
}

void Projectile::FixedUpdate() {
    if (paused || scoreboard) return;
    timeAlive += Time::kStep;
    const Vec2 offset = SceneObject().Position2D() - killBoundaryCenter;
    const bool outside = std::abs(offset.x) > killBoundaryHalfSize.x || std::abs(offset.y) > killBoundaryHalfSize.y;
    // Faster projectiles live for less time: a lifespan of 4 at a speed factor of 2 ends after 2
    // seconds.
    if (collided || outside || timeAlive > lifespan / ProjectileSpeed()) return EndFlight();

    if (!rb) return;
    ApplyGravity();
    const Vec2 velocity = rb->Velocity();
    // A velocity near zero has no direction to turn to, and a delay of 0 switches turning off,
    // which also keeps the division below valid.
    if (rotateToAngle && Dot(velocity, velocity) >= 9.99999944e-11f && autoRotateDelay != 0) {
        SoftRotateToTarget(GetZRotForVelocity(velocity), 1 / autoRotateDelay);
    }
    // The cap grows with the speed rule: 20 at a factor of 1.5 allows 30. Only the length is cut,
    // so the direction stays.
    const float cap = maxLinearSpeed * ProjectileSpeed();
    if (Length(velocity) > cap) rb->SetVelocity(Normalized(velocity) * cap);
}

void Projectile::Hit(GameObject& object) {
    // Only takes notes. EndFlight waits for the next FixedUpdate, outside the physics callback.
    collidedWithObject = object;
    collided = true;
}

bool Projectile::OfSameLauncher(const Collider& other) const {
    const auto projectile = other.GetComponentInParent<Projectile>();
    return projectile && projectile->launchedFrom == launchedFrom;
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (GameState::Instance().paused) return;
    const Tag tags = CollisionTag::Of(other.SceneObject());
    if (tags == Tag::None || other.SceneObject().IsAtOrBelow(SceneObject())) return;

    if (destroyedByOtherProjectiles && HasAny(tags, Tag::Hazard) && other.GetComponentInParent<Projectile>() &&
        !OfSameLauncher(other)) {
        return Hit(other.SceneObject());
    }
    // A projectile starts inside or close to its launcher and must be able to leave it.
    const bool ownLauncher = launchedFrom && other.SceneObject().IsAtOrBelow(launchedFrom->SceneObject());
    if (HasAny(tags, Tag::Solid | Tag::BlockProjectiles) && !ownLauncher) {
        bool hits = true;
        if (IsSolidPlayer(tags)) {
            const auto sensor = other.GetComponent<CheckCollidingPlayer>();
            const auto character = other.GetComponentInParent<Character>();
            // Characters in a black hole are passed through.
            if (sensor && sensor->associatedCharacter && sensor->associatedCharacter->inBlackHole) {
                hits = false;
            } else if (destroyedByAttractorRepulsor) {
                // For a flyer, only the machine that has authority over the character counts the
                // hit. The others let it fly on and learn of it through the message.
                hits = character && character->HasAuthority();
                if (hits) {
                    SendDestroyed();
                    if (!hitSoundEventPlayer.empty()) Audio::PostEvent(hitSoundEventPlayer, SceneObject());
                }
            }
        } else if (!hitSoundEvent.empty()) {
            Audio::PostEvent(hitSoundEvent, SceneObject());
        }
        // Projectiles from one launcher don't stop each other.
        if (hits && !OfSameLauncher(other)) Hit(other.SceneObject());
    }
    // Fields of air throw a paper flyer off its course; a blower's only where nothing shields it from the fan.
    if (destroyedByAttractorRepulsor && other.SceneObject().Layer() == layers::kAirField) {
        const auto blower = other.SceneObject().GetComponent<BlowerPusher>();
        const Ref<Collider> seen = blower && raycastOrigin ? FirstSeenTowards(*blower) : nullptr;
        // On entry, only a collider seen ahead of the fan holds off the crash. A field without a
        // blower, a flyer without a raycastOrigin and a cast that finds nothing all lead to it.
        if (!blower || !raycastOrigin || !seen || seen->GetComponentInParent<UpBlower>()) StartUnstableCrash();
    }
}

void Projectile::OnTriggerStay(Collider& other) {
    if (!destroyedByAttractorRepulsor || GameState::Instance().paused) return;
    if (other.SceneObject().Layer() != layers::kAirField || !raycastOrigin) return;
    const auto blower = other.SceneObject().GetComponent<BlowerPusher>();
    if (!blower) return;
    // Catches a flyer that entered behind cover and has since come into the open. This is stricter
    // than on entry: the fan itself must be seen.
    if (const Ref<Collider> seen = FirstSeenTowards(*blower); seen && seen->GetComponentInParent<UpBlower>())
        StartUnstableCrash();
}

Ref<Collider> Projectile::FirstSeenTowards(const BlowerPusher& blower) const {
    if (!blower.blowerDirectionTarget || !blower.blowerBase) return nullptr;
    const Vec2 along = blower.blowerDirectionTarget->Position2D() - blower.blowerBase->Position2D();
    // The cast runs against the stream, towards the fan, and starts one unit nearer to it than the
    // origin. The blower's own layerMask decides what can shield the flyer, and triggers, such as
    // the air field, are left out.
    const Vec2 from = raycastOrigin->Position2D() - Normalized(along);
    const float angle = blower.SceneObject().Parent() ? blower.SceneObject().Parent()->Rotation() : 0;
    return Physics::BoxCast({from, {0.25f, 0.25f}, angle}, -Normalized(along), 30,
                            {.layers = blower.layerMask, .triggers = false})
        .collider;
}

void Projectile::ProjectileTrigger(Collider& other) {
    if (destroyedByOtherProjectiles && !OfSameLauncher(other)) Hit(other.SceneObject());
}

void Projectile::StartUnstableCrash() {
    // Entering and staying in air can both ask for the crash, even repeatedly; the animation and
    // the message go out once per flight. Reset clears the flag.
    if (crashing) return;
    crashing = true;
    if (animator) animator->SetTrigger("Unstable");
    SendDestroyed();
}

void Projectile::SendDestroyed() const {
    // Without a launcher there is no id by which another machine could find this projectile.
    if (!launchedFrom) return;
    SendToHost(MsgProjectileDestroyed{.launcherId = launchedFrom->id, .projectileNumber = projectileNumber});
}

void Projectile::EndFlight() {
    Ref<Character> hit;
    if (collidedWithObject && IsSolidPlayer(CollisionTag::Of(*collidedWithObject))) {
        hit = collidedWithObject->GetComponentInParent<Character>();
    }
    // Read before the kill and the pooling below, because the push at the end needs the speed of
    // impact.
    const Vec2 velocity = rb ? rb->Velocity() : Vec2{};
    bool stuck = false;
    if (!movingPlatform && hit) {
        const bool finished = (hit->dying && hit->dead) || (hit->isZombie && hit->dying);
        // Someone already dead is not killed again, but can still be hit by the debris and the
        // push.
        if (hit->HasAuthority() && !finished) {
            const std::string cause = launchedFrom ? launchedFrom->killType : "World";
            hit->KillCharacter(cause, true, launchedFrom ? launchedFrom->placedByPlayerNumber : placedByPlayerNumber);
            SendDestroyed();
        }
        // Checked after the kill, so the victim of this very shot counts as dying or dead too. The
        // loose debris below is left only when nothing stuck.
        if (attachOnHit && hitPlayerDebris && (hit->dying || hit->dead) && !hit->isGhost) {
            StickInto(*hit);
            stuck = true;
        }
    }
    if (!stuck && debris) {
        Instantiate(debris, SceneObject().Position(), SceneObject().Rotation())
            .SetLocalScale(SceneObject().LocalScale());
    }
    if (hit && pushCharacterStrength > 0) {
        const auto body = hit->GetComponent<Rigidbody>();
        const Vec2 riderVelocity = body ? body->Velocity() : Vec2{};
        // The push fades out as the character moves along with the projectile. At a velocity of
        // (10, 0), a character moving at (10, 0) gets a share of 0, while one at (4, 0) gives 60,
        // clamped to a full 1.
        const float share = Clamp01(Dot(velocity, velocity - riderVelocity));
        hit->AddImpulse(pushCharacterStrength * share * velocity, 0.1f, false);
    }
    // Comes last, since the object may be deactivated here and its pose is used above.
    BackToPool();
}

void Projectile::StickInto(Character& character) {
    if (!character.deadCollider) return;
    GameObject& body = character.deadCollider->SceneObject();
    GameObject& stuck = Instantiate(hitPlayerDebris, SceneObject().Position(), SceneObject().Rotation());
    stuck.SetLocalScale(SceneObject().LocalScale());
    stuck.SetParent(body);

    const float r = randomHitTargetRange;
    // A random point around the body's center, so that several arrows in one body don't all point
    // the same way.
    const Vec2 aim = body.Position2D() + Vec2(Random::Range(-r, r), Random::Range(-r, r));
    const Vec2 direction = Normalized(aim - stuck.Position2D());
    float turn = DeltaAngle(SceneObject().Rotation(), GetZRotForVelocity(direction));
    const float depth = penetrationDepth + Random::Range(0.0f, r);
    // The piece is a child of the body, so the deeper world position is turned into the body's
    // space before the local position is taken off. The result is the local offset through which
    // the debris settles.
    const Vec3 shift =
        body.InverseTransformPoint(WithZ(stuck.Position2D() + SceneObject().Up() * depth)) - stuck.LocalPosition();
    const Ref<GameObject> holder = body.Parent();
    // Mirroring reverses the sense of rotation, so the turn has to be reversed with it.
    if (holder && holder->LocalScale().x < 0) turn = -turn;
    if (const auto settle = stuck.GetComponent<ArrowHitDebris>()) {
        settle->StartSettleHitDebris(stuck.LocalPosition(), shift, stuck.LocalRotation(), turn, timeOfPenetrationEase);
    }
}

void Projectile::BackToPool() {
    if (srcPool) {
        srcPool->AddObjToPool(SceneObject());
    } else {
        SceneObject().SetActive(false);
    }
}

void Projectile::Pause() {
    if (rb) {
        pauseVel = rb->Velocity();
        rb->SetVelocity({0, 0});
        // With gravity left on, the halted projectile would begin to fall. Unpause puts it back
        // through ApplyGravity.
        if (useGravity) rb->gravityScale = 0;
    }
    if (animator) animator->speed = 0;
}

void Projectile::Unpause() {
    if (scoreboard || paused) return;
    if (rb) {
        rb->SetVelocity(pauseVel);
        ApplyGravity();
    }
    if (animator) animator->speed = 1;
}

void Projectile::HandleEvent(GameEvent& e) {
    if (e.Is<StartPhaseEvent>() || e.Is<LevelResetEvent>()) {
        // A new phase or a level reset clears away projectiles in flight without kills or debris.
        if (SceneObject().ActiveInHierarchy()) BackToPool();
    } else if (const auto* board = e.As<ScoreboardEvent>()) {
        scoreboard = board->showing;
    } else if (const auto* pause = e.As<PauseEvent>()) {
        // Set before the call, because Unpause does nothing while the flag still says paused.
        paused = pause->paused;
        paused ? Pause() : Unpause();
    } else if (const auto* received = e.As<NetworkMessageReceivedEvent>()) {
        const auto* message = received->Read<MsgProjectileDestroyed>();
        // Launcher id and number together pick out one projectile; messages about others are
        // ignored.
        if (!message || !launchedFrom || launchedFrom->id != message->launcherId ||
            projectileNumber != message->projectileNumber) {
            return;
        }
        if (destroyedByAttractorRepulsor && animator) {
            animator->SetTrigger("Unstable");
            // Marks the spot only if this machine has not noticed a collision of its own.
            if (collisionIndicator && !collided)
                Instantiate(collisionIndicator, SceneObject().Position(), SceneObject().Rotation());
        } else {
            // Lets the next FixedUpdate end the flight. No struck object is recorded here, so a
            // copy that has hit nobody itself kills nobody.
            collided = true;
        }
    }
}

std::optional<std::string> Projectile::KillName() const {
    if (!launchedFrom) return std::nullopt;
    return launchedFrom->killType;
}

}  // namespace tarnwick
