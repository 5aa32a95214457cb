/*
 * Holds characters for a countdown, shoots them at a target and boosts projectiles near its mouth.
 * The triggers only fill chrsInCannonData and trackedProjectiles; Act then advances both with the
 * physics step and plays the animation cues last. A character's entry outlives its shot, which
 * keeps it from being swallowed again at once. Every way out before the shot must unfreeze the
 * character, so Reset and DestroySelf go through CancelLaunch.
 */
#include "game/blocks/animal_cannon.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/projectile.h"
#include "game/character/character.h"
#include "game/character/character_afterlife.h"
#include "game/character/collision_tag.h"
#include "game/character/smoke_pool.h"
#include "game/core/layers.h"
#include "game/frame/game_tuning.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {
namespace {

constexpr LayerMask kSolidGround = MaskOf(layers::kDefault, layers::kFixed, layers::kPlaced);

}  // namespace

void AnimalCannon::Awake() {
    ActiveBlock::Awake();
    AddUnique(allAnimalCannon, this);
    CharacterAfterlife::respawning.Connect(*this, &AnimalCannon::LetGo);
    // Stay contacts are heard only while `bodies` has someone inside; the enter and exit triggers
    // switch them.
    SetHearing(ContactPhase::Stay, false);
}

void AnimalCannon::OnDestroy() {
    ActiveBlock::OnDestroy();
    Remove(allAnimalCannon, this);
}

void AnimalCannon::LetGo(Character& character) {
    if (Holds(character)) RemoveCharacterFromCannon(character);
}

bool AnimalCannon::Holds(Character& character) const { return chrsInCannonData.contains(character); }

void AnimalCannon::RemoveCharacterFromCannon(Character& character) {
    if (character.frozen) character.Unfreeze();
    chrsInCannonData.erase(&character);
}

void AnimalCannon::CancelLaunch() {
    // The map is emptied before anyone is freed, so code reached from Unfreeze already finds the
    // cannon empty.
    for (const auto& [character, info] : std::exchange(chrsInCannonData, {})) {
        if (!character) continue;
        if (character->frozen) character->Unfreeze();
        character->inCannon = false;
    }
}

float AnimalCannon::GetCooldownTime(GameObject& object) const {
    const auto found = coolDowns.find(object);
    return found == coolDowns.end() ? -1 : found->second;
}

void AnimalCannon::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
    // Anything not to the right counts as left, so a target straight above gives -1. Without a
    // target the direction stays as it was.
    if (launchTarget) facingDirection = launchTarget->Position2D().x - SceneObject().Position2D().x > 0 ? 1 : -1;
}

bool AnimalCannon::IsBody(const Collider& other) {
    const Tag tags = CollisionTag::Of(other.SceneObject());
    return HasAny(tags, Tag::Player) && HasAny(tags, Tag::Body);
}

void AnimalCannon::OnTriggerEnter(Collider& other) {
    if (IsBody(other) && bodies.Arrive(other)) SetHearing(ContactPhase::Stay, true);
}

void AnimalCannon::OnTriggerExit(Collider& other) {
    if (bodies.Leave(other)) SetHearing(ContactPhase::Stay, false);
}

// Loading here rather than on entry also catches a body that was already inside when the cannon
// became active or when its last entry ran out.
void AnimalCannon::OnTriggerStay(Collider& other) {
    if (!isActive || !IsBody(other)) return;
    Ref<Character> character;
    if (const Ref<GameObject> parent = other.SceneObject().Parent()) {
        character = parent->GetComponent<Character>();
        // The character is looked for on the collider's parent and then on its grandparent, no
        // higher.
        if (!character && parent->Parent()) character = parent->Parent()->GetComponent<Character>();
    }
    // Holds is also true for a while after a shot, until ProcessChrsInCannon drops the entry.
    if (!character || character->inCannon || character->frozen || character->success || Holds(*character)) return;
    if (!character->HasAuthority()) return;
    Load(*character);
}

void AnimalCannon::Load(Character& character) {
    character.ResetPhysicsVariablesForCannon();
    character.Freeze(true, true, true);
    character.PositionCharacter(SceneObject().Position(), false);
    // A blank entry has `added` false, which makes the next ProcessChrsInCannon start the
    // countdown.
    chrsInCannonData[&character] = {};
    character.inCannon = true;
    Audio::PostEvent("SFX_Pieces_Cannon_Load_Player", SceneObject());
}

Color AnimalCannon::ColourOf(const Character& character) const {
    // An animal without a row in the tuning stays clear; if several rows match, the last one wins.
    Color colour = colors::kClear;
    for (const auto& row : GameTuning::Instance().characterColors) {
        if (row.type == character.animalType) colour = row.mainColor;
    }
    return colour;
}

// Time runs from -timeToLaunch up to the shot at 0. With the defaults it starts at -0.5, the cue
// comes once it passes -0.2, some 0.3 seconds later, and the shot 0.2 seconds after that. From
// there it counts up to the reentry period, when the entry goes.
void AnimalCannon::ProcessChrsInCannon() {
    if (Paused()) return;
    // Entries are gathered here and erased after the loop, since erasing the current one would
    // break the walk over the map.
    std::vector<Ref<Character>> leaving;
    for (auto& [character, info] : chrsInCannonData) {
        if (!character) {
            leaving.push_back(character);
            continue;
        }
        info.time += Time::kStep;
        if (!info.added) {
            info.added = true;
            info.time = -timeToLaunch;
            character->inCannon = true;
            character->giveUp.AllowWhileFrozenFor(timeToLaunch);
            if (netSurrogate) netSurrogate->SetTriggerVal();
        } else if (!info.launched) {
            if (info.time > -launchAnticipation && !info.anticipation) {
                info.anticipation = true;
                // A running count, not a flag: PlayCues compares it with the last one it saw. Two
                // characters that get here in the same step cause one "Launch".
                if (netSurrogate) netSurrogate->SetIntVal(netSurrogate->IntVal() + 1);
                nextSmokeColor = ColourOf(*character);
            }
            if (info.time >= 0) {
                info.time = 0;
                info.launched = true;
                // With the default timeToLaunch, a dying character is given 0.25 here.
                if (character->dying) character->AddDeathTimer(timeToLaunch * 0.5f);
                character->PositionCharacter(SceneObject().Position(), false);
                character->Unfreeze();
                character->facing = facingDirection;
                character->ResetPhysicsVariablesForCannon();
                ShootCharacter(*character);
            }
        } else if (info.time >= GameTuning::Instance().cannonReentryTimeOutPeriod) {
            leaving.push_back(character);
        }
    }
    for (const auto& character : leaving) chrsInCannonData.erase(character);
}

void AnimalCannon::ShootCharacter(Character& character) {
    character.inCannon = false;
    character.ClearVelocity();
    // The aim is not normalised, so distance adds strength: a target 3 to the right and 1 up gives
    // an impulse of (30, 10) at the default strength. Without a target the shot goes straight up.
    const Vec2 aim = launchTarget ? launchTarget->Position2D() - SceneObject().Position2D() : Vec2(0, 1);
    character.AddImpulse(boostCharacterStrength * aim, 0, false);
    character.EnableBoostEffect(GameTuning::Instance().boostEffectDuration);

    if (launchTarget) {
        const Vec2 up = SceneObject().LocalScale().y < 0 ? Vec2(0, -1) : Vec2(0, 1);
        const Vec2 target = launchTarget->Position2D();
        // Looks one unit past the target, downwards if the cannon is flipped. With something solid
        // there, the character starts from the cannon instead of being put at the target.
        const CastHit above = Physics::Raycast(target, up, 1, {.layers = kSolidGround, .triggers = false});
        const bool blocked = above.collider && HasAny(CollisionTag::Of(above.collider->SceneObject()), Tag::Solid);
        if (!blocked) character.PositionCharacter(WithZ(target), false);
    }

    std::string sound = "SFX_Pieces_Cannon_Shoot_Player_";
    // The first state that holds names the sound, so a zombie in agony sounds like a zombie.
    if (character.isZombie) {
        sound += "Zombie";
    } else if (character.isGhost) {
        sound += "Ghost";
    } else if (character.agonyStarted) {
        sound += "Agony";
    } else {
        sound += character.CharacterSFXNameNoCustom();
    }
    character.AudioEventExact(sound);
}

void AnimalCannon::SmokePoofSpawn() {
    SmokePool& smoke = SmokePool::Instance();
    if (smokeTransform)
        smoke.SpawnSmokeTransform(SmokePool::SmokeType::AnimalCannonSmoke, *smokeTransform, colors::kWhite);
    if (blurTransform)
        smoke.SpawnSmokeTransform(SmokePool::SmokeType::AnimalCannonBlur, *blurTransform, nextSmokeColor);
    // The character's colour serves one puff; later ones use the default until another launch cue
    // sets it.
    nextSmokeColor = defaultSmokeColor;
}

void AnimalCannon::OnProjectileEnterTrigger(Collider& collider) {
    const auto projectile = collider.GetComponentInParent<Projectile>();
    if (!isActive || !projectile) return;
    Audio::PostEvent("SFX_Pieces_Cannon_Load_Projectile", SceneObject());
    trackedProjectiles.insert(projectile);
}

void AnimalCannon::OnProjectileExitTrigger(Collider& collider) {
    if (const auto projectile = collider.GetComponentInParent<Projectile>()) trackedProjectiles.erase(projectile);
}

void AnimalCannon::BoostProjectiles() {
    for (auto cooling = coolDowns.begin(); cooling != coolDowns.end();) {
        // A shot stores 0, and this adds to it before the test below, so the projectile is barred
        // until its entry is erased and GetCooldownTime gives -1 again.
        cooling->second += Time::kStep;
        cooling =
            !cooling->first || cooling->second >= boostCooldownTime ? coolDowns.erase(cooling) : std::next(cooling);
    }
    const Vec3 center = boosterCenter ? boosterCenter->Position() : SceneObject().Position();
    // Walks a copy, so a projectile that leaves the trigger and is erased from the set meanwhile
    // cannot upset the loop.
    for (const auto& projectile : std::vector(trackedProjectiles.begin(), trackedProjectiles.end())) {
        if (!projectile || !projectile->SceneObject().ActiveInHierarchy()) continue;
        if (Distance(projectile->SceneObject().Position(), center) > boostRadius) continue;
        if (GetCooldownTime(projectile->SceneObject()) <= 0) ShootProjectile(*projectile);
    }
}

void AnimalCannon::ShootProjectile(Projectile& projectile) {
    const Vec2 aim = launchTarget ? launchTarget->Position2D() - SceneObject().Position2D() : Vec2(0, 1);
    const Vec2 velocity = boostProjectileStrength * aim;
    GameObject& object = projectile.SceneObject();
    // Each shot starts from the same point, wherever within boostRadius the projectile was caught.
    object.SetPosition(boosterCenter ? boosterCenter->Position() : SceneObject().Position());
    object.SetRotation(Projectile::GetZRotForVelocity(velocity));
    if (const auto body = projectile.Body()) body->SetVelocity(velocity);
    coolDowns[object] = 0;
    if (cannonAnimator) cannonAnimator->SetTrigger("ShootProjectile");
    Audio::PostEvent("SFX_Pieces_Cannon_Shoot_Projectile", SceneObject());
    projectile.ModifyLifespan(0.05f);
}

// Reads the surrogate and not chrsInCannonData, so the cues do not depend on the character having
// been loaded here. Without a surrogate neither "Add" nor "Launch" plays.
void AnimalCannon::PlayCues() {
    if (!netSurrogate) return;
    if (netSurrogate->TriggerVal() && cannonAnimator) cannonAnimator->SetTrigger("Add");
    if (netSurrogate->IntVal() != netSurrogateLaunchInt) {
        netSurrogateLaunchInt = netSurrogate->IntVal();
        if (cannonAnimator) cannonAnimator->SetTrigger("Launch");
    }
}

void AnimalCannon::Act(float) {
    ProcessChrsInCannon();
    BoostProjectiles();
    PlayCues();
}

// netSurrogateLaunchInt is left alone, because it must keep matching the surrogate's running
// count; clearing it could set off a "Launch" with nobody inside.
void AnimalCannon::Reset() {
    ActiveBlock::Reset();
    CancelLaunch();
    trackedProjectiles.clear();
    coolDowns.clear();
}

void AnimalCannon::DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) {
    // Comes before the base class takes the piece apart, so that nobody stays frozen in a cannon
    // that is gone.
    CancelLaunch();
    ActiveBlock::DestroySelf(destroyChildren, useSmoke, sendNetworkSignal);
}

void AnimalCannon::Pause() {
    ActiveBlock::Pause();
    // Holds the clip at its current frame. The countdown stands still too, as Act is not called
    // during a pause.
    if (cannonAnimator) cannonAnimator->speed = 0;
}

void AnimalCannon::Unpause() {
    ActiveBlock::Unpause();
    if (cannonAnimator) cannonAnimator->speed = 1;
}

}  // namespace tarnwick
