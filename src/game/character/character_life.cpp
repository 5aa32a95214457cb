/*
 * Brings a character into and out of play, and stops and restarts it in between. Enable wipes the
 * last run and restores the body; Disable switches body and sensors off and can move the character
 * off stage. Freeze and a hard Pause both go through HoldStill, which saves the velocity in
 * pauseVel for Unfreeze or Unpause to give back. Touching a goal marks the character as
 * succeeding, and the copy with authority reports it to the host. Setters such as SetDying store
 * the value locally and, with authority, pass it on through the matching cmd call.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/character/arrow_hit_debris.h"
#include "game/character/character.h"
#include "game/character/character_raycaster.h"
#include "game/character/check_colliding_player.h"
#include "game/character/collision_piece.h"
#include "game/character/collision_tag.h"
#include "game/character/goal_flag.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/core/game_state.h"
#include "game/core/match_in_play.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"

namespace tarnwick {
namespace {

/// Where a character waits while it is out of play. The camera disregards whatever stands exactly here.
constexpr Vec3 kOffStage{-1000, -1000, 0};

// Leaves the upper and lower body alone, so RestoreBody can switch the sensors on while a forced
// crouch keeps the upper body off.
void SwitchSensors(Character& c, bool on) {
    on ? c.feetPhysicsCollider->Enable() : c.feetPhysicsCollider->Disable();
    for (const auto& fan : {c.feet, c.leftRay, c.rightRay}) fan->SetEnabled(on);
    c.headCollider->SetEnabled(on);
    c.hazardHeadcollider->SetEnabled(on);
}

void SwitchBody(Character& c, bool on) {
    SwitchSensors(c, on);
    c.UpperBodyEnable(on);
    c.LowerBodyEnable(on);
}

// Leaves dying, dead, success and wantsToRetry as they are: Enable resets those through their
// setters, and only on the copy in charge.
void ForgetLastRun(Character& c) {
    c.canJump = c.jumping = c.forcedJump = c.justLanded = c.onWall = c.dancing = c.suggestDance = false;
    c.scoreboard = c.frozen = c.disabled = c.inBlackHole = c.inCannon = c.ready = c.sitting = false;
    c.succeeding = c.deathFrozen = c.diedInPit = c.locallyDead = c.agonyStarted = false;
    c.isGhost = c.isZombie = c.zombieLocallyDead = c.lastJetpackState = false;
    c.deathTimer = c.deathSettleTimer = c.boringDeathTimer = c.agonyTimer = 0;
    c.preJumpGraceTimer = c.boostEffectTimer = 0;
    c.coinsCollected = 0;
    c.lastDeath.clear();
    c.hoveredCursors.clear();

    c.giveUp.Forget();
    c.afterlife.Forget();
    c.ResetInput();
    c.up = c.down = c.left = c.right = 0;
    // Must be read before the next line clears suicide, or a key held across the restart would go
    // unnoticed.
    if (c.suicide) c.backDownOnEnable = true;
    c.suicide = c.dance = false;
}

void RestoreBody(Character& c) {
    c.DeadColliderSwitch(false, false);
    if (c.ForceCrouch()) c.UpperBodyEnable(false);
    SwitchSensors(c, true);
    // Contacts and collision flags from the previous place would otherwise still count at the new
    // one.
    for (const auto& fan : {c.feet, c.leftRay, c.rightRay}) fan->ClearContacts();
    for (const auto& head : {c.head, c.hazardHead})
        head->colliding = head->collidingWall = head->collidingHazard = false;
    // The corpse's sensor remembers its last hazard, which would carry over into the new run if
    // left set.
    auto& corpseSensor = *c.deadCollider->GetComponent<CheckCollidingPlayer>();
    corpseSensor.touchedHazard = false;
    corpseSensor.hazardType.clear();

    c.ClearTemporaryIgnoreCollisions();
    c.ClearVelocity();
    c.RemoveAllPhysicsModifiers();
    c.pauseVel = c.characterInheritedMotion = c.lastInheritedMotion = {0, 0};
    c.SceneObject().SetRotation(0);
    c.RefreshScale();
}

void HoldStill(Character& c) {
    // The velocity has to be saved before it is cleared, or there would be no motion left to give
    // back.
    c.pauseVel = c.chrRigidBody->Velocity();
    c.ClearVelocity();
    c.firstFrame = true;
    c.AnimateIceStreaks();
}

}  // namespace

void Character::Enable(bool playSound) {
    // An extra corpse is not in charge even with authority: it shows the current animation states
    // instead of going to IDLE, and does not call cmdEnable.
    const bool inCharge = HasAuthority() && !isExtraCorpse;
    afterlife.DropCorpse();
    ForgetLastRun(*this);
    firstFrame = visible = true;
    idleWatch.Forget();
    idleWatch.Hide(false);
    if (inCharge) {
        onGround = false;
        SetDying(false);
        SetDead(false);
        SetSuccess(false);
        SetWantsToRetry(false);
        SetAnimState(AnimState::IDLE);
    } else {
        SetAnimState(currentAnim.Get());
        if (!ForceCrouch()) SetAnimState(secondaryAnim.Get());
    }
    RestoreBody(*this);

    afterlife.DestroyFlies();
    SetJetpackEmitting(false);
    EnableZombieOutfit(false);
    // A freeze or a hard pause may have left the animator at speed 0.
    animator->speed = AnimatorSpeed();
    giveUp.Ring().InstantHide();

    SetReverb(false);
    if (playSound && !CharacterSFXName().empty()) {
        for (const char* suffix : {"_GameStart_Drop", "_Dance_Stop"}) OnAudioEvent(suffix);
    }
    if (!inCharge) return;
    cmdEnable(playSound);
}

void Character::Disable(bool moveAway) {
    // From here until Enable clears this flag, Freeze and Unfreeze return at once and a hard pause
    // does nothing.
    disabled = true;
    visible = jetpackTouched = pickedUpJetpack = false;
    ClearVelocity();
    SwitchBody(*this, false);
    SetLobbyCollider(false);
    if (moveAway) SceneObject().SetPosition(kOffStage);
    coinCanvas->SetActive(false);
    coinNumberText->text = "0";
    slowedIcon->SetActive(false);
    for (const auto& arrow : GetComponentsInChildren<ArrowHitDebris>()) Destroy(arrow->SceneObject());
    RemoveAllPhysicsModifiers();
    AnimateIceStreaks();
    SetJetpackEmitting(false);
    StopLoopSounds();

    if (HasAuthority()) cmdDisable(moveAway);
    afterlife.DropCorpse();
}

/// What befalls another device's character must not take this player's controls away.
void Character::ShowTouchControls(bool shown) {
    if (TouchPanel::Instance() && WantedColliderMode() == NonLocalColliderMode::PickedLocal && !isExtraCorpse) {
        TouchPanel::Instance()->SetCharacterControlsVisible(shown);
    }
}

// The three switches are independent. Entering a menu passes false for all of them, so the animal
// stands still but stays visible, animated and solid.
void Character::Freeze(bool hide, bool freezeAnimator, bool disableColliders) {
    if (disabled) return;
    frozen = true;
    walking = sprinting = false;
    if (freezeAnimator) animator->speed = 0;
    HoldStill(*this);
    StopLoopSounds();
    if (hide) visible = false;
    if (disableColliders) SwitchBody(*this, false);
    ShowTouchControls(false);

    if (!HasAuthority()) return;
    cmdFreeze();
    if (hide) cmdShowSprite(false);
}

// Only stops the body; the frozen flag, visibility and colliders are not touched here.
void Character::OnFreeze() { HoldStill(*this); }

void Character::Unfreeze() {
    if (disabled) return;
    frozen = false;
    visible = true;
    animator->speed = AnimatorSpeed();
    chrRigidBody->SetVelocity(pauseVel);
    if (HasAuthority()) cmdShowSprite(true);

    // A living character or a ghost gets its whole body back. Any other dead one gets only its
    // feet, and only if its agony has started, so a corpse does not regain the colliders of the
    // living.
    if (!dead || isGhost) {
        SwitchBody(*this, true);
    } else if (agonyStarted) {
        feet->SetEnabled(true);
    }
    if (dying) DeadColliderSwitch(true, false);
    ShowTouchControls(true);
}

// A soft pause shuts out input through the test in ReceiveEvent and lets the body move on. A hard
// pause stops the animator and the body and leaves the input state alone.
void Character::Pause(bool soft) {
    if (soft) {
        softPause = true;
        ResetInput();
    } else if (!disabled) {
        animator->speed = 0;
        HoldStill(*this);
    }
}

void Character::Unpause(bool soft) {
    if (soft) {
        softPause = false;
        // A pause and the scoreboard each hold the character back, so ending a pause while the
        // scoreboard shows does not set it moving.
        ResetInput();
    } else if (!disabled && !paused && !scoreboard) {
        animator->speed = AnimatorSpeed();
        // A hard pause costs a tenth of the speed: a saved velocity of 10 comes back as 9, whereas
        // Unfreeze gives it back in full.
        chrRigidBody->SetVelocity(pauseVel * 0.9f);
    }
}

void Character::OnTriggerEnter(Collider& other) {
    if (!IsGoal(other.SceneObject(), other.GetComponent<CollisionTag>())) return;
    // A ghost cannot reach the goal unless it is a zombie too. Once succeeding is set, further
    // touches are ignored until the next run clears it.
    if ((isGhost && !isZombie) || succeeding) return;
    if (!isExtraCorpse) {
        OnGoalTouched(other);
    } else if (const Ref<Character> soul = afterlife.Soul(); soul && !soul->succeeding) {
        // A touch by an extra corpse counts for the character it belongs to, unless that one is
        // succeeding already.
        soul->OnGoalTouched(other);
    }
}

void Character::OnGoalTouched(Collider& goal) {
    if (suicide) return;
    const auto match = MatchInPlay::Current();
    if (const auto start = match ? match->StartPosition() : std::nullopt) {
        const Vec3 here = SceneObject().Position();
        // A touch counts only if the character is at least as near the goal as the start: 3 units
        // from the start and 5 from the goal is ignored, 4 and 4 counts. With no match or no start
        // position the test is skipped.
        if (Distance(here, *start) < Distance(here, goal.SceneObject().Position())) return;
    }

    if (const auto body = goal.AttachedBody()) {
        const auto flag = body->GetComponent<GoalFlag>();
        // A goal whose body carries no GoalFlag is recorded as -1.
        lastFlagId = flag ? flag->FlagID() : -1;
    }
    AudioEvent("_CatchFlag");
    if (HasAuthority()) {
        SendToHost(MsgCharacterSuccess{networkNumber});
        cmdSetLastFlagId(lastFlagId);
    }
    // Set on copies without authority too, so they also ignore further touches.
    succeeding = true;
}

void Character::SetSuccess(bool value) {
    success = value;
    if (HasAuthority()) cmdSetSuccess(value);
}

void Character::SetDying(bool value) {
    dying = value;
    if (HasAuthority()) cmdSetDying(value);
}

void Character::SetDead(bool value) {
    dead = value;
    if (HasAuthority()) cmdSetDead(value);
}

void Character::SetWantsToRetry(bool value) {
    wantsToRetry = value;
    if (HasAuthority()) cmdSetWantsToRetry(value);
}

void Character::SetPickedImmediate(bool value) {
    picked = value;
    StopLoopSounds();
}

void Character::SetLobbyCollider(bool enable) {
    lobbyCollider->SetEnabled(enable);
    if (HasAuthority()) cmdSetLobbyCollider(enable);
}

void Character::OnAuthorityGained() {
    // The settling is delayed, so SettleIntoAuthority looks at disabled and the active scene
    // itself, as either may have changed by then.
    if (SceneObject().ActiveInHierarchy()) RunAfter(1, [this] { SettleIntoAuthority(); });
}

void Character::SettleIntoAuthority() {
    SetPlayerColor(playerColor);
    if (disabled || Scenes::ActiveName() != GameState::kHubScene) return;
    SetLobbyCollider(true);
    if (ZoomCamera::currentZoomCamera) ZoomCamera::currentZoomCamera->RecheckLocalOnly();
}

}  // namespace tarnwick
