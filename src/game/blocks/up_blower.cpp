/*
 * Pushes what is in a fan's column of air and draws the stream. Trigger callbacks only collect
 * projectiles or characters into sets, and FixedUpdate does the pushing, after looking back
 * towards the fan for something in the way. Projectiles stay in their set until they leave or
 * vanish, while the character set is emptied each time sounds are played and has to be refilled by
 * the trigger callbacks. Apart from this, UpblowerParticleControl casts along the stream and
 * shortens the particles' lifetime to end them at the first solid.
 */
#include "game/blocks/up_blower.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/blocks/projectile.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {
namespace {

constexpr float kLookBack = 30;
const Vec2 kLookSize{0.25f, 0.25f};

}  // namespace

// The pushers

void BlowerPusher::Start() { GameEventManager::ChangeListener<PauseEvent>(*this, true); }

void BlowerPusher::OnDestroy() { GameEventManager::ChangeListener<PauseEvent>(*this, false); }

void BlowerPusher::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) pauseAttraction = pause->paused;
}

void BlowerPusher::Awake() { SetHearing(ContactPhase::Stay, false); }

void BlowerPusher::OnTriggerEnter(Collider& other) {
    const bool pushable = projectilePusher ? static_cast<bool>(other.GetComponentInParent<Projectile>())
                                           : static_cast<bool>(other.GetComponentInParent<Character>());
    if (pushable && pushed.Arrive(other)) SetHearing(ContactPhase::Stay, true);
    OnTriggerStay(other);
}

void BlowerPusher::OnTriggerStay(Collider& other) {
    if (projectilePusher) {
        if (const auto projectile = other.GetComponentInParent<Projectile>(); projectile && !projectile->collided)
            affectedProjectiles.insert(projectile);
    } else if (const auto character = other.GetComponentInParent<Character>(); character && !character->waiting) {
        affectedCharacters.insert(character);
    }
}

void BlowerPusher::OnTriggerExit(Collider& other) {
    if (pushed.Leave(other)) SetHearing(ContactPhase::Stay, false);
    // Characters need no removal here, as PlayCharacterSounds empties their set.
    if (!projectilePusher) return;
    if (const auto projectile = other.GetComponentInParent<Projectile>()) affectedProjectiles.erase(projectile);
}

void BlowerPusher::FixedUpdate() {
    // Most steps the column holds nobody, and nobody has just left it to hear so.
    const bool nobody = projectilePusher ? affectedProjectiles.empty()
                                         : affectedCharacters.empty() && affectedCharactersLastFrame.empty();
    if (nobody || pauseAttraction || !blowerDirectionTarget || !blowerBase || !blowerPerpendicular) return;
    const Vec2 base = blowerBase->Position2D();
    const Vec2 along = blowerDirectionTarget->Position2D() - base;
    const Vec2 across = blowerPerpendicular->Position2D() - base;
    const Ref<GameObject> parent = SceneObject().Parent();
    const float castAngle = parent ? parent->Rotation() : SceneObject().Rotation();
    if (Length(along) <= 0) return;
    if (projectilePusher) {
        PushProjectiles(along, base, Length(along), castAngle);
    } else {
        // In this order, because the sounds empty the set that the push walks through.
        PushCharacters(along, across, base, castAngle);
        PlayCharacterSounds();
    }
}

void BlowerPusher::PushProjectiles(Vec2 along, Vec2 base, float length, float castAngle) {
    const Vec2 way = Normalized(along);
    // A copy, since the loop erases from the set it would otherwise be walking.
    for (const auto& projectile : std::vector(affectedProjectiles.begin(), affectedProjectiles.end())) {
        if (!projectile || !projectile->SceneObject().ActiveInHierarchy()) {
            affectedProjectiles.erase(projectile);
            continue;
        }
        GameObject& flyer = projectile->SceneObject();
        const Vec2 at = flyer.Position2D();
        // Only air that reaches it from the fan pushes it.
        const CastHit first = Physics::BoxCast({at - way, kLookSize, castAngle}, -way, kLookBack,
                                               {.layers = layerMask, .triggers = false});
        // With no hit at all the projectile isn't pushed either, unlike a character in Sheltered.
        if (!first || !first.collider->GetComponentInParent<UpBlower>()) continue;

        // How far up the column it is: 1 unit along a column of 4 gives 0.25. Clamped, so places
        // beyond either end use the curve's values at 0 and 1.
        const float share = std::clamp(Dot(at - base, way) / length, 0.0f, 1.0f);
        const float push = distanceFactor.Evaluate(share) * strength;
        // Turned into the projectile's own axes so that each gets its own factor, then turned
        // back. For one rotated 90 degrees, a push along +y becomes +x here and takes the side
        // factor.
        Vec2 change = Rotated(way * push * Time::kStep, -flyer.Rotation());
        change.x *= projectile->sideAerodynamismFactor;
        change.y *= projectile->headOnAerodynamismFactor;
        change = Rotated(change, flyer.Rotation());
        if (const auto body = projectile->Body()) body->SetVelocity(body->Velocity() + change);
        if (Length(change) > 0) {
            projectile->SoftRotateToTarget(Projectile::GetZRotForVelocity(change),
                                           projectile->sideAerodynamismFactor * 5);
        }
    }
}

// Goes through the hits in the order the cast returns them; the first that is this fan or a solid
// decides. Others, such as a collider without a solid tag, are passed over, and finding neither
// counts as unsheltered.
bool BlowerPusher::Sheltered(const Character& character, Vec2 way, float castAngle) const {
    const Vec2 from = character.SceneObject().Position2D() - way;
    const Ref<GameObject> parent = SceneObject().Parent();
    for (const CastHit& hit :
         Physics::BoxCastAll({from, kLookSize, castAngle}, -way, kLookBack, {.layers = layerMask, .triggers = false})) {
        const GameObject& object = hit.collider->SceneObject();
        // It sees its own fan.
        if (parent && object.Parent() == parent && parent->GetComponentInChildren<BlowerPusher>() == this) return false;
        if (HasAny(CollisionTag::Of(object), Tag::Solid)) return true;
    }
    return false;
}

void BlowerPusher::PushCharacters(Vec2 along, Vec2 across, Vec2 base, float castAngle) {
    const Vec2 way = Normalized(along);
    for (const auto& character : affectedCharacters) {
        if (!character || Sheltered(*character, way, castAngle)) continue;
        const Vec2 offset = character->SceneObject().Position2D() - base;
        // Dividing by the squared length gives 0 at the base and 1 at the target: along (0, 4) and
        // offset (1, 2) give 8 / 16 = 0.5. Zero or less is level with the fan or behind it, and
        // nothing there is pushed.
        const float share = Dot(offset, along) / Dot(along, along);
        if (share <= 0) continue;
        // The same projection sideways, its sign dropped so both sides count alike: across (2, 0)
        // gives 2 / 4 = 0.5 for that offset.
        const float offCentre = std::abs(Dot(offset, across)) / Dot(across, across);
        const float ownSpeed = Dot(character->chrRigidBody->Velocity(), way);
        // Someone already moving with the air is pushed less. With speedInCommonFactor 0.1, a
        // speed of 5 leaves half the push and 10 leaves none; faster still turns it into a brake,
        // and moving against the air strengthens it.
        const float magnitude = (1 - ownSpeed * speedInCommonFactor) * distanceFactor.Evaluate(share) * strength *
                                offcenterFactor.Evaluate(offCentre);
        character->ApplyPhysicsModifier({PhysicsModifier::ModType::Blackhole, magnitude, way, SceneObject()});
    }
}

void BlowerPusher::PlayCharacterSounds() {
    for (const auto& character : affectedCharactersLastFrame) {
        if (character && !affectedCharacters.contains(character))
            Audio::PostEvent("SFX_Pieces_UpBlower_BlowingCharacterExit", character->SceneObject());
    }
    for (const auto& character : affectedCharacters) {
        if (character && !affectedCharactersLastFrame.contains(character))
            Audio::PostEvent("SFX_Pieces_UpBlower_BlowingCharacter", character->SceneObject());
    }
    // This step's set becomes the last one and an empty set takes its place, so FixedUpdate runs
    // once more after the last character leaves and its exit sound is posted.
    affectedCharactersLastFrame = std::exchange(affectedCharacters, {});
}

// The stream

void UpblowerParticleControl::Start() {
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);
    if (particles) particles->startColor = buildModeParticleGradient;
    // Measured before the markers are moved inwards below, so it stays the full length between
    // them.
    if (start && end) distance = Distance(start->Position2D(), end->Position2D());
    parentPiece = GetComponentInParent<Placeable>();
    boxDims = {detectorWidth, detectorWidth};
    if (start) start->SetPosition(start->Position2D() + start->Up() * detectorWidth);
    if (end) end->SetPosition(end->Position2D() - end->Up() * detectorWidth);
}

void UpblowerParticleControl::OnDestroy() { GameEventManager::ChangeListener<StartPhaseEvent>(*this, false); }

void UpblowerParticleControl::HandleEvent(GameEvent& e) {
    const auto* phase = e.As<StartPhaseEvent>();
    if (!phase || !particles) return;
    if (phase->phase == GamePhase::PLAY || phase->phase == GamePhase::SUDDENDEATH) {
        particles->startColor = runModeParticleGradient;
    } else if (phase->phase == GamePhase::PLACE) {
        particles->startColor = buildModeParticleGradient;
    }
}

void UpblowerParticleControl::Update() {
    if (!particles || !start || !end) return;
    if (parentPiece && parentPiece->markedForDestruction) {
        particles->startLifetime = 0;
        return;
    }
    // A gust reads its lifetime and turn only as it leaves the fan, 18 times a second against 60 frames, so the look
    // along the stream waits for a frame that lets one go.
    if (particles->DueWithin(Time::Delta()) == 0) return;
    const Ref<GameObject> parent = SceneObject().Parent();
    const float angle = parent ? parent->Rotation() : 0;
    const Vec2 from = start->Position2D();
    const Vec2 way = Normalized(end->Position2D() - from);
    float lifetime = reduceLengthMod;
    for (const CastHit& hit :
         Physics::BoxCastAll({from, boxDims, angle}, way, distance, {.layers = layerMask, .triggers = true})) {
        const auto piece = hit.collider->GetComponentInParent<Placeable>();
        // The cast also takes in triggers, and would otherwise stop at the fan's own solid
        // colliders.
        if (piece && piece == parentPiece) continue;
        if (!HasAny(CollisionTag::Of(hit.collider->SceneObject()), Tag::Solid)) continue;
        // The lifetime is the share of the stream that is free: a solid 1 unit along a distance of
        // 4 gives 0.25, never above reduceLengthMod. A zero distance gives 0.
        lifetime = std::min(reduceLengthMod, distance > 0 ? hit.distance / distance : 0);
        break;
    }
    particles->startLifetime = lifetime;
    particles->startRotation = angle;
}

}  // namespace tarnwick
