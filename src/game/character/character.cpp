/*
 * Registers a character, prepares it for play and runs its physics step, beside small tests and
 * setters for its condition. Awake collects components and rests the colliders; Start dresses it
 * and begins to listen for events, and OnDestroy takes back both registrations. At each step
 * FixedUpdate refreshes the colliders and rays, then simulates a character played here, steps a
 * recording or updates a mere copy. The tests read that shared state together with the current
 * Modifiers.
 */
#include "game/character/character.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/character_raycaster.h"
#include "game/character/check_colliding_player.h"
#include "game/character/collision_tag.h"
#include "game/character/onlooker.h"
#include "game/core/enum_names.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/frame/modifiers.h"
#include "game/net/game_player.h"
#include "game/net/lobby_player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

std::vector<Ref<Character>> Character::allCharacters;

Character::Character() = default;

Character::~Character() = default;

void Character::Awake() {
    allCharacters.emplace_back(this);
    chrRigidBody = GetComponent<Rigidbody>();
    positionSmoother = GetComponent<PositionSmoother>();
    if (spectatorImage) spectatorAnimator = spectatorImage->GetComponent<Animator>();

    deadColliderInitialPosition = XY(deadCollider->SceneObject().LocalPosition());
    DeadColliderSwitch(false, false);
    SetPlayerPlayerColliders(false, ColliderStates::Standing);

    giveUp.Awake(holdBEToGiveUpPrefab);
    idleWatch.Place(XY(afkWarningCanvas->LocalPosition()));
    idleWatch.Disable(true);
}

void Character::Start() {
    giveUp.SetHoldingRespawns(false);
    ChangeListener(true);

    SetSprites(animalType);
    SetupJetPackArt(false);
    if (associatedGamePlayer) SetOutfitsFromArray(associatedGamePlayer->characterOutfitsList.Items());
    Audio::SetSwitch("Character", EnumName(animalType.Get()), SceneObject());
    StopLoopSounds();

    if (HasAuthority() && findPlayerOnSpawn) {
        Log::Info("{} Finding player {}", SceneObject().Name(), localNumber.Get());
        cmdSetLocalPlayerId(localNumber);
    }
    SetRaycastsEnabled(picked);
    // The cast copies just the CharacterTuning part; fields declared in Character itself, such as
    // `minHorizontalGapSpeed`, keep their own values.
    if (characterControlClonerInput) static_cast<CharacterTuning&>(*this) = *characterControlClonerInput;
}

void Character::OnDestroy() {
    std::erase(allCharacters, this);
    ChangeListener(false);
    afterlife.DestroyFlies();
    if (IsServer()) HostClearExtraCorpse();
    Audio::StopAll(SceneObject());
}

void Character::ChangeListener(bool adding) {
    // One list serves both adding and removing, so the two can't drift apart.
    GameEventManager::ChangeListener<StartPhaseEvent, ScoreboardEvent, PauseEvent, PlayerInGameRuleEvent,
                                     SoftPauseEvent, NetworkMessageReceivedEvent, HoldRespawnEvent>(*this, adding);
}

void Character::FixedUpdate() {
    chrRigidBody->lockPosition = frozen;
    if (feedColliderDeadPosition) {
        // The offset grows with the character: at scale 1.5 the default 0.33 below the dead
        // collider becomes 0.495.
        const Vec3 below = feetPositionDead * SceneObject().LocalScale().x;
        feet->SceneObject().SetPosition(deadCollider->SceneObject().Position() + below);
    }

    ColliderStates posture = dead || dying ? ColliderStates::Dead : ColliderStates::Standing;
    if (secondaryAnim == SecondaryAnimState::CROUCH) posture = ColliderStates::Crouching;
    SetPlayerPlayerColliders(CollidesWithPlayers() && !frozen && !sitting, posture);

    // Cast after the feet have been moved, so that their rays start at the lying body.
    for (const auto& fan : {leftRay, rightRay, feet}) fan->RaycastUpdate();
    // A character played here simulates itself even if it has replay data.
    if (nonLocalColliderMode == NonLocalColliderMode::PickedLocal) {
        FullUpdate();
    } else if (replay.HasData()) {
        replay.Step();
    } else {
        ClientUpdate(true);
    }

    if (HasAuthority() && wantsToRetry && !disabled && RoomRules::Instance().gameMode == GameMode::CHALLENGE) {
        // Forced, because invincibility must not hold up a retry, and what follows is decided
        // within the same step.
        KillCharacter("Retry", true, 0, true);
        afterlife.Decide();
    }
    pushedByDoorThisFrame = false;
}

Character::NonLocalColliderMode Character::WantedColliderMode() const {
    if (!associatedGamePlayer && !associatedLobbyPlayer) return NonLocalColliderMode::Unpicked;
    const bool local =
        associatedGamePlayer ? associatedGamePlayer->IsLocalPlayer() : associatedLobbyPlayer->IsLocalPlayer();
    return local ? NonLocalColliderMode::PickedLocal : NonLocalColliderMode::PickedNonLocal;
}

bool Character::Invincible() const {
    // A zombie is a ghost too, hence the second test: it is protected only by the timer or the
    // dance.
    return (isGhost && !isZombie) || invincibleTimer > 0 || (dancing && Modifiers::Instance().DanceInvincibility());
}

bool Character::Invisible() const {
    const Modifiers& rules = Modifiers::Instance();
    if (!picked) return false;
    if (currentAnim == AnimState::IDLE) return rules.InvisibleWhenStationary();
    if (currentAnim == AnimState::DIE || currentAnim == AnimState::WIN) {
        return rules.InvisibleWhenStationary() && rules.InvisibleWhenMoving();
    }
    // Whatever is left counts as moving, SIT included.
    return rules.InvisibleWhenMoving();
}

bool Character::HasJetpack() {
    const bool has = Modifiers::Instance().JetpackMode() || pickedUpJetpack;
    // `exchange` hands back the former answer, so the art changes once when the answer flips and
    // later calls leave it alone.
    if (std::exchange(jetPackArtEnabled, has) != has) SetupJetPackArt(has);
    return has;
}

float Character::AnimatorSpeed() const { return isZombie ? Modifiers::Instance().zombieAnimatorSpeed : 1; }

bool Character::CollidesWithPlayers() const {
    return Modifiers::Instance().PlayerPlayerCollisions() && animalType != Animals::HostUse;
}

void Character::SetInBlackHole(bool value) {
    inBlackHole = value;
    if (value) feetPhysicsCollider->Disable();
}

void Character::SetPlayerColor(Color color) {
    playerColor = color;
    // The host's assignment already spreads through the synced field; an owner on a client has to
    // ask for it.
    if (HasAuthority() && !IsServer()) cmdSetPlayerColor(color);
}

void Character::SetReverb(bool value) {
    if (std::exchange(reverb, value) == value) return;
    Audio::PostEvent(value ? "In_Enclosed_Area" : "Out_Enclosed_Area", SceneObject());
}

// `canJump` is set too, so that CanJump() agrees wherever the character is.
void Character::ForceJump() { jump = jumpDown = forceNextJump = canJump = true; }

bool Character::IsGoal(const GameObject& object, Ref<CollisionTag> collisionTag) {
    // A CollisionTag decides alone: without the Goal tag in it, an object tagged "Goal" is no
    // goal.
    return collisionTag ? collisionTag->ContainsAnyTag(Tag::Goal) : object.Tag() == "Goal";
}

AnimatorId Character::AnimToString(AnimParam param) {
    // In the order of AnimParam, whose value is the index.
    static constexpr AnimatorId kIds[] = {"State",        "SecondaryState",   "Flip",
                                          "DeathTrigger", "VerticalDirFloat", "DeathTriggerForce"};
    const auto index = static_cast<std::size_t>(param);  // it may come from a peer
    // A negative number turns huge in the cast, so -1 fails this test just as 6 does and gives an
    // empty id.
    return index < std::size(kIds) ? kIds[index] : AnimatorId();
}

}  // namespace tarnwick
