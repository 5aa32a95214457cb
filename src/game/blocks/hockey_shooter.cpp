/*
 * Times shots, resolves a puck's whole flight in one go, and draws it afterwards. `Act` triggers
 * the shooting animation, and `shooting` holds back another until `ShootProjectile` clears it.
 * `ThrowPuck` box-casts one leg and calls itself again by way of `DoRedirect` when a teleporter or
 * cannon lies on that leg. `PuckStreak` and `PuckSprite` are display alone and decide no hit. The
 * trigger at the impact and the knock-back are finished in `FixedUpdate`.
 */
#include "game/blocks/hockey_shooter.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/animal_cannon.h"
#include "game/blocks/teleporter.h"
#include "game/blocks/un_lock_box.h"
#include "game/character/character.h"
#include "game/core/layers.h"
#include "game/frame/modifiers.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

constexpr float kReach = 1000;
constexpr int kImpactSteps = 3;

}  // namespace

void HockeyShooter::UpdateInitialDelay() {
    if (RoomRules::Instance().gameMode == GameMode::CHALLENGE) {
        initialDelay = 0.5f;
        return;
    }
    const auto& lobby = LobbyManager::Instance();
    // A ping of 0.1 gives a delay of 0.4, so a machine further from the server starts its count
    // further along. With no lobby the result is -0.5.
    initialDelay = 0.5f - (lobby ? lobby->GetAveragePingToServer() : 1.0f);
}

void HockeyShooter::Start() {
    ActiveBlock::Start();
    UpdateInitialDelay();
    // Counting from below zero puts the delay in front of the first shot alone: an interval of 2
    // and a delay of 0.4 make it 2.4 seconds.
    lastShot = -initialDelay;
}

void HockeyShooter::Activate() {
    ActiveBlock::Activate();
    const float rate = Modifiers::Instance().RateOfFire();
    // A rate of 2 halves the interval. At 0 it becomes infinite, which the count can't reach, so
    // the shooter stays quiet.
    modInterval = rate > 0 ? interval / rate : INFINITY;
    if (rate > 1 && anim) anim->speed = rate;
}

void HockeyShooter::Act(float deltaTime) {
    UpdateInitialDelay();
    lastShot += deltaTime;
    if (anim && lastShot >= modInterval && !shooting) {
        anim->SetTrigger("Shoot");
        shooting = true;
        // The interval runs from trigger to trigger, not from the moment the puck leaves.
        lastShot = 0;
    }
}

void HockeyShooter::WarningSound() { Audio::PostEvent("SFX_Pieces_Hockey_Puck_Shooter_Warning", SceneObject()); }

void HockeyShooter::ShootingSound() { Audio::PostEvent("SFX_Pieces_Hockey_Puck_Shooter", SceneObject()); }

void HockeyShooter::ShootProjectile() {
    // Cleared ahead of the checks, so that a shot refused by them doesn't block the following
    // ones.
    shooting = false;
    if (disabled || !isActive || !rayStart || !rayEnd) return;
    // What the last puck passed through must not make this one ignore a teleporter or cannon.
    lastTraversedTeleporter = nullptr;
    lastShotCannon = nullptr;
    lastShotLegs.clear();
    ThrowPuck(rayStart->Position2D(), rayEnd->Position2D() - rayStart->Position2D(), 0);
}

// Follows one straight leg. A redirection comes back here with the count raised by 1, and past the
// limit the puck ends without a further streak.
void HockeyShooter::ThrowPuck(Vec2 rayStart, Vec2 rayDir, int recursions) {
    if (recursions > kMostRedirections) {
        Log::Warning("Puck went through too many teleporters and disintegrated into thin air!");
        return;
    }
    const Vec2 way = Normalized(rayDir);
    const CastHit hit = FirstHitBeyondSelf(rayStart, way);
    // An offset from the start, not a point: a hit at (5, 2) from (1, 2) gives (4, 0). Its length
    // bounds the search for teleporters and cannons, so those behind the thing hit don't count.
    const Vec2 rayEnd = hit ? hit.point - rayStart : way * kReach;
    // Comes before any effect of the hit, since a redirected puck doesn't reach what stands
    // behind.
    if (DoRedirect(rayStart, rayEnd, recursions)) return;
    if (!hit) {
        MakeStreak(rayStart, rayStart + way * 100.0f, {}, false);
        return;
    }
    const Ref<GameObject> puck = MakeStreak(rayStart, hit.point, hit.normal, true);
    ShowProjectileTrigger(hit.point);

    const auto character = hit.collider->GetComponentInParent<Character>();
    // The kill belongs to the machine that owns the character; the others show just the streak and
    // the impact.
    if (character && character->HasAuthority()) {
        character->KillCharacter(name, true, placedByPlayerNumber);
        // Kept for `FixedUpdate` rather than applied here. A shot along (1, 0) with strength 10
        // and an extra of 5 pushes by (10, 5).
        impulseToAdd = way * pushCharacterStrength + Vec2(0, verticalPushExtra);
        impulseTarget = character;
        addImpulseSwitch = true;
    }
    if (!character && puck) Audio::PostEvent("SFX_Pieces_Hockey_Puck_Shooter_Hit", *puck);
    if (const auto box = hit.collider->GetComponentInParent<UnLockBox>()) box->Pop();
}

CastHit HockeyShooter::FirstHitBeyondSelf(Vec2 from, Vec2 way) const {
    // A shot that teleporters bring round behind its own cabinet flies on through it, so that pairs which send it
    // back and forth end it only at the limit of redirections.
    for (CastHit& hit :
         Physics::BoxCastAll({from, boxcastSize, 0}, way, kReach, {.layers = puckInteractsLayers, .triggers = false})) {
        // Taking the first match relies on the cast giving its hits nearest first, as do the two
        // searches below.
        if (!hit.collider->SceneObject().IsAtOrBelow(SceneObject())) return std::move(hit);
    }
    return {};
}

bool HockeyShooter::DoRedirect(Vec2 rayStart, Vec2 rayEnd, int recursions) {
    Vec2 teleporterHit, cannonHit;
    const Ref<Teleporter> teleporter = FindTeleporter(rayStart, rayEnd, teleporterHit);
    const Ref<AnimalCannon> cannon = FindAnimalCannon(rayStart, rayEnd, cannonHit);
    if (!teleporter && !cannon) return false;
    // The cannon wins a tie.
    if (cannon && (!teleporter || Dot(teleporterHit - rayStart, teleporterHit - rayStart) >=
                                      Dot(cannonHit - rayStart, cannonHit - rayStart))) {
        // Drawn before the puck goes on, so that `lastShotLegs` lists the legs in the order of
        // flight.
        MakeStreak(rayStart, cannonHit, {}, false);
        ShootPuck(*cannon, recursions);
    } else {
        MakeStreak(rayStart, teleporterHit, {}, false);
        TeleportPuck(rayEnd, teleporterHit, *teleporter, recursions);
    }
    return true;
}

Ref<Teleporter> HockeyShooter::FindTeleporter(Vec2 from, Vec2 way, Vec2& hitPoint) const {
    for (const CastHit& hit : Physics::BoxCastAll({from, boxcastSize, 0}, Normalized(way), Length(way),
                                                  {.layers = puckInteractsLayers, .triggers = true})) {
        const auto teleporter = hit.collider->GetComponentInParent<Teleporter>();
        // The twin a puck has just left lies at the start of the new leg and would catch it again
        // at once, so that one is passed over.
        if (teleporter && teleporter != lastTraversedTeleporter && teleporter->CanTeleport()) {
            hitPoint = hit.point;
            return teleporter;
        }
    }
    hitPoint = {};
    return nullptr;
}

Ref<AnimalCannon> HockeyShooter::FindAnimalCannon(Vec2 from, Vec2 way, Vec2& hitPoint) const {
    for (const CastHit& hit : Physics::BoxCastAll({from, boxcastSize, 0}, Normalized(way), Length(way),
                                                  {.layers = puckInteractsLayers, .triggers = true})) {
        const auto cannon = hit.collider->GetComponentInParent<AnimalCannon>();
        // A cannon likewise doesn't catch its own shot. It stays excluded until another cannon
        // takes the puck or a new shot begins, even if a teleporter comes between.
        if (cannon && cannon != lastShotCannon) {
            hitPoint = hit.point;
            return cannon;
        }
    }
    hitPoint = {};
    return nullptr;
}

void HockeyShooter::TeleportPuck(Vec2 rayDir, Vec2 hit, Teleporter& teleporter, int recursions) {
    teleporter.SpawnProjectileSendParticle(WithZ(hit));
    Teleporter& twin = *teleporter.destination;
    // Has to be set before `ThrowPuck`, whose search reads it.
    lastTraversedTeleporter = twin;
    // The same spot and heading, relative to the twin.
    const Vec2 exit = twin.SceneObject().TransformPoint(teleporter.SceneObject().InverseTransformPoint(hit));
    // From a teleporter at 0 degrees to a twin at 90, a heading of (1, 0) becomes (0, 1).
    const Vec2 heading = Rotated(rayDir, twin.SceneObject().Rotation() - teleporter.SceneObject().Rotation());
    twin.SpawnProjectileSendParticle(WithZ(exit));
    ThrowPuck(exit, heading, recursions + 1);
}

void HockeyShooter::ShootPuck(AnimalCannon& cannon, int recursions) {
    lastShotCannon = cannon;
    // Along the cannon's own shots.
    const Vec2 from = cannon.launchTarget ? cannon.launchTarget->Position2D() : cannon.SceneObject().Position2D();
    const Vec2 aim = from - cannon.SceneObject().Position2D();
    // Without a launch target, or with one right on the cannon's own position, the aim has no
    // length and the cannon's up axis stands in.
    ThrowPuck(from, Length(aim) > 0 ? aim : cannon.SceneObject().Up(), recursions + 1);
}

Ref<GameObject> HockeyShooter::MakeStreak(Vec2 start, Vec2 end, Vec2 normal, bool showPuck) {
    // Recorded ahead of the template check, so the legs are known even when no streak is drawn.
    lastShotLegs.emplace_back(start, end);
    if (!puckStreak) return nullptr;
    // The template must carry a `PuckStreak`, as the result is used unchecked; the same goes for
    // `PuckSprite` below.
    auto& streak = *Instantiate(puckStreak, Vec3(0, 0, 0), SceneObject().Rotation()).GetComponent<PuckStreak>();
    Ref<GameObject> puck;
    if (showPuck && puckSprite) {
        auto& loose = *Instantiate(puckSprite, WithZ(end), SceneObject().Rotation()).GetComponent<PuckSprite>();
        loose.normalOfCollision = normal;
        loose.SetSortingLayer(sorting::kEffects, puckSpriteSortingOrder);
        // Lets the streak's end follow the loose puck as it bounces away.
        streak.puckSprite = loose;
        puck = loose.SceneObject();
    }
    // One below the puck's order, so the line lies behind it.
    streak.StartPuck(WithZ(start), WithZ(end), sorting::kEffects, puckSpriteSortingOrder - 1);
    return puck;
}

void HockeyShooter::ShowProjectileTrigger(Vec2 position) {
    if (!impactProjectileTrigger) return;
    impactProjectileTrigger->SetActive(true);
    impactProjectileTrigger->SetPosition(position);
    impactStepsLeft = kImpactSteps;
}

void HockeyShooter::HideProjectileTrigger() {
    impactStepsLeft = -1;
    if (!impactProjectileTrigger) return;
    impactProjectileTrigger->SetLocalPosition(Vec2(0, 0));
    impactProjectileTrigger->SetActive(false);
}

void HockeyShooter::FixedUpdate() {
    ActiveBlock::FixedUpdate();
    // A knock-back lands once the death has let the body go.
    if (addImpulseSwitch && impulseTarget && !impulseTarget->deathFrozen) {
        addImpulseSwitch = false;
        impulseTarget->AddImpulse(impulseToAdd, 0.1f, false);
    }
    // Set to 3, the count passes three checks as 3, 2 and 1, and the fourth finds 0 and hides the
    // trigger. At -1 nothing is pending.
    if (impactStepsLeft >= 0 && impactStepsLeft-- == 0) HideProjectileTrigger();
}

void HockeyShooter::Reset() {
    ActiveBlock::Reset();
    UpdateInitialDelay();
    lastShot = -initialDelay;
    // The animation is sent back only if a shot was under way; the pending trigger is cleared
    // first so it can't fire after the reset.
    if (std::exchange(shooting, false) && anim) {
        anim->ResetTrigger("Shoot");
        anim->SetTrigger("Reset");
    }
    HideProjectileTrigger();
}

void HockeyShooter::Enable() {
    ActiveBlock::Enable();
    // Uses the delay as last worked out by Start, Act or Reset.
    lastShot = -initialDelay;
}

void HockeyShooter::Disable() {
    ActiveBlock::Disable();
    shooting = false;
}

void HockeyShooter::Pause() {
    ActiveBlock::Pause();
    if (anim) anim->speed = 0;
}

void HockeyShooter::Unpause() {
    ActiveBlock::Unpause();
    // The animation stays frozen if a pause still holds after the base call.
    if (anim && !Paused()) anim->speed = Modifiers::Instance().RateOfFire();
}

// The loose puck

void PuckSprite::Start() {
    const float hop = Random::Range(-1.0f, 10.0f);
    // The hop follows the surface normal, mostly away from it and at times slightly into it. A hop
    // of 4 with a bounciness of 0.5 adds 2 units a second along the normal.
    velocity = Vec2(0, initialVelocityUp) + normalOfCollision * hop * bounciness;
    // The set value acts as a factor: 2 ends up between -200 and 200.
    rotationSpeed *= Random::Range(-100.0f, 100.0f);
}

void PuckSprite::Update() {
    const float dt = Time::Delta();
    hitFreezeTimer += dt;
    // One timer serves both the freeze and the lifetime, so a freeze of 0.1 and an end at 2 leave
    // 1.9 seconds of movement.
    if (hitFreezeTimer > hitFreezeTime) {
        velocity.y += gravity * dt;
        SceneObject().Translate(velocity * dt);
        SceneObject().Rotate(rotationSpeed * dt);
    }
    if (hitFreezeTimer > destroyAfterTime) Destroy(SceneObject());
}

void PuckSprite::SetSortingLayer(const char* layer, int order) {
    if (!spriteRenderer) return;
    spriteRenderer->sortingLayer = layer;
    spriteRenderer->sortingOrder = order;
}

// The streak

void PuckStreak::StartPuck(Vec3 start, Vec3 end, const char* layer, int order) {
    // Longer flights keep their streak longer, up to a cap. With times from 0.1 to 0.5 and a full
    // length of 20, a flight of 10 gets 0.3 seconds. `maxStreakLength` must not be 0.
    streakTime = minStreakTime +
                 (maxStreakTime - minStreakTime) * std::clamp(Distance(start, end) / maxStreakLength, 0.0f, 1.0f);
    // Four segments give points at 0, 0.25, 0.5 and 0.75 of the way; with the two added below, the
    // line has six.
    for (int k = 0; k < lineSegments; ++k) linePoints.push_back(start + (end - start) * (float(k) / lineSegments));
    linePoints.push_back(start + (end - start) * 0.999f);
    linePoints.push_back(end);
    startpointA = start;
    endpointA = end;
    timeSinceSpawn = 0;
    if (lineRenderer) {
        lineRenderer->sortingLayer = layer;
        lineRenderer->sortingOrder = order;
    }
    DrawLine();
    updatedStarted = true;
}

void PuckStreak::Update() {
    // Until StartPuck has run there are no points, and `back()` below needs one.
    if (!updatedStarted) return;
    timeSinceSpawn += Time::Delta();
    // The path grows by one point in a frame in which the puck has moved.
    if (puckSprite && puckSprite->SceneObject().Position() != linePoints.back())
        linePoints.push_back(puckSprite->SceneObject().Position());
    if (timeSinceSpawn < streakTime) {
        const float t = timeSinceSpawn;
        for (int k = 0; k < lineSegments && k < static_cast<int>(linePoints.size()); ++k) {
            // Draws the tail up towards the end. Halfway through the time, four segments stand at
            // 0.5, 0.625, 0.75 and 0.875 of the way instead of 0 to 0.75.
            const float share = std::clamp((t + (streakTime - t) / lineSegments * k) / streakTime, 0.0f, 1.0f);
            linePoints[k] = startpointA + (endpointA - startpointA) * share;
        }
    } else {
        // Two of the oldest points go in a frame and the puck adds at most one, so the line
        // shrinks even while it moves. The minimum guards a list shorter than two.
        linePoints.erase(linePoints.begin(), linePoints.begin() + std::min<std::size_t>(2, linePoints.size()));
        if (linePoints.size() <= 4) {
            Destroy(SceneObject());
            return;
        }
    }
    DrawLine();
}

void PuckStreak::DrawLine() {
    if (lineRenderer) lineRenderer->positions = linePoints;
}

}  // namespace tarnwick
