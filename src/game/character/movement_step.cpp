/*
 * Works out one physics step of a character. Run takes the character's own velocity from the body
 * into vx and vy, senses the surroundings, fits the posture, lets one of four states act, and
 * writes the velocity back. The order matters: the ground is sensed before the wall, the claws and
 * the posture, which all read onGround. What has to last from one step to the next lives on the
 * character.
 */
#include "game/character/movement_step.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/character_gap_lifter.h"
#include "game/character/character_raycaster.h"
#include "game/character/check_colliding_player.h"
#include "game/character/collision_piece.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

constexpr float kStickDeadZone = 0.1f;
constexpr float kStickPressed = 0.7f;
constexpr float kStickReleased = 0.3f;
/// The claws come out above this vertical speed.
constexpr float kClawSpeed = 1.5f;

}  // namespace

MovementStep::MovementStep(Character& character) : c(character), rules(Modifiers::Instance()) {}

void MovementStep::Run() {
    RunTimers();
    LookAhead();
    TimeHeldDirections();

    // Takes off the motion that comes from elsewhere, so that the tests on vx and vy judge the
    // character's own: a body at 5 with a base motion of 3 has 2 of its own.
    const Vec2 own =
        c.chrRigidBody->Velocity() - Vec2(c.baseHorizontalMotion, c.baseVerticalMotion) - InheritedMotion();
    vx = own.x;
    vy = own.y;
    const bool slippery = rules.Frictionless() || c.BoostEffect();
    // A slippery state replaces the ground's friction outright; otherwise that is held between -1
    // and 1.
    friction = slippery ? rules.frictionlessFrictionValue : Clamp(c.groundFrictionModifier, -1, 1);

    TouchHazards();
    SenseGround();
    SenseWall();
    SenseHead();
    SwitchClaws();

    if (c.dying) AwaitSettling();
    if (!c.dying && !c.succeeding) {
        ChoosePosture();
        FitBodyToPosture();
    }
    c.giveUp.Step();
    if (c.disabled) return;  // giving up in free play took it out of the level

    // The first match wins, so waiting goes before success and success before death. A zombie or
    // ghost that is locallyDead but not dying goes on to Live.
    if (c.ready || c.waiting) {
        StandReady();
    } else if (c.succeeding) {
        Celebrate();
    } else if (c.dying || (c.locallyDead && !c.isZombie && !c.isGhost)) {
        LieDead();
    } else {
        Live();
    }
    WriteVelocity();
}

void MovementStep::RunTimers() {
    CountDown(c.agonyTimer);
    // Waiting stops these three timers, while the agony timer runs on.
    if (!c.waiting) {
        for (float* timer : {&c.boostEffectTimer, &c.invincibleTimer, &c.forceCrouchTimer}) CountDown(*timer);
    }
    if (!c.BoostEffect()) return;

    const GameTuning& tuning = GameTuning::Instance();
    // The curve is read by the share of the effect that is left: 0.5 s of 2 s reads it at 0.25.
    // The result is only an upper limit, so a weaker input passes unchanged.
    const float limit = tuning.boostEffectLeftRightCurve.Evaluate(c.boostEffectTimer / tuning.boostEffectDuration);
    c.left = std::min(c.left, limit);
    c.right = std::min(c.right, limit);
}

void MovementStep::LookAhead() {
    // Undoes the time scale, so the view moves at the same real speed in slow motion: at a scale
    // of 0.5 the step counts double. The floor of 0.01 avoids a division by zero.
    const float realStep = kDt / std::max(Time::Scale(), 0.01f);
    const float outwards = c.moveViewSpeed * realStep;
    const float back = c.moveViewSpeedReturn * realStep;
    ViewDirection& view = c.moveViewCurrent;

    const auto push = [&](float& current, float limit, float stick) {
        if (!c.leftTrigger && stick > kStickDeadZone) current = MoveTowards(current, limit, outwards * stick);
    };
    push(view.left, c.moveViewMax.left, c.left2);
    push(view.right, c.moveViewMax.right, c.right2);
    push(view.up, c.moveViewMax.up, c.up2);
    push(view.down, c.moveViewMax.down, c.down2);

    c.moveViewTimer.up = c.lookingUp ? c.moveViewTimer.up + kDt : 0;
    if (c.lookingUp) {
        view.down = MoveTowards(view.down, 0, back);
    } else if (c.crouchingDown) {
        view.up = MoveTowards(view.up, 0, back);
    }
    // Pulls all four sides back at every step, pushed or not, so a held stick gains only the
    // difference: a push of 5 against a return of 2 moves the view by 3 per real second.
    for (float* current : {&view.left, &view.right, &view.up, &view.down}) *current = MoveTowards(*current, 0, back);
    // Comes after the pull, so that a view held upwards past the delay can reach its full limit.
    if (c.moveViewTimer.up > c.moveViewDelay) view.up = MoveTowards(view.up, c.moveViewMax.up, outwards);
}

void MovementStep::TimeHeldDirections() {
    // Pressing the opposite way clears the time, while letting go of both keeps it. On a wall both
    // directions are set to 1.
    const auto time = [&](float& held, float input, float opposite) {
        if (c.onWall) {
            held = 1;
        } else if (input > kStickDeadZone) {
            held += kDt;
        } else if (opposite > kStickDeadZone) {
            held = 0;
        }
    };
    time(c.leftResponseTime, c.leftInput, c.rightInput);
    time(c.rightResponseTime, c.rightInput, c.leftInput);
}

void MovementStep::TouchHazards() {
    // A zombie goes by a flag of its own, so a character that died and came back as one can still
    // be killed.
    const bool alreadyDead = c.dying || (c.isZombie ? c.zombieLocallyDead : c.locallyDead);
    if (c.waiting || c.succeeding || c.success || alreadyDead) return;
    // The lower body goes first; the upper one is asked only when the lower has touched nothing,
    // and may have touched nothing either.
    const CheckCollidingPlayer& part =
        *(c.lowerBodyCollider->touchedHazard ? c.lowerBodyCollider : c.upperBodyCollider);
    // Invincibility does not help against a death pit.
    if (!part.touchedHazard || (c.Invincible() && !part.deathPit)) return;

    const std::string cause = part.hazardType.empty() ? "World" : part.hazardType;
    const bool sweptAway = cause == "WreckingBall" || cause == "RollerCoaster";
    c.SetupDeath(cause, !sweptAway, part.hazardPlacedByPlayer);
}

void MovementStep::SenseGround() {
    const CharacterRaycaster& feet = *c.feet;
    const bool onFloor = feet.colliding && !c.inBlackHole;
    const bool liftingOff = c.HasJetpack() && c.jumping;

    // Compares with onGround from the step before, so it must be worked out before that is set
    // below. Rising with a jetpack is no landing.
    c.justLanded = !c.onGround && onFloor && !liftingOff;
    if (c.justLanded) {
        const bool inAgony = c.dying && rules.PostDeathBehavior() == Modifiers::PostDeathBehaviors::Agony;
        c.AudioEvent(inAgony ? "_Agony_Land" : "_Land");
        // Falling speeds are negative: with a threshold of 8, a fall at -10 raises dust and one at
        // -5 does not.
        if (c.lastFallSpeed < -c.minSmokeVelocity) c.SpawnDustCloud();
    }

    CharacterGapLifter& lifter = *c.gapLifter;
    const bool fastEnough = !lifter.speedCheck || (c.sprinting && std::abs(vx) > c.minHorizontalGapSpeed);
    // Floating over a gap needs free feet and a lifter that allows it. Where the lifter checks
    // speed, the character must also sprint fast enough.
    floating = lifter.CanFloat() && (!lifter.insideWallCheck || lifter.lastCollisionDistance > 0.01f) && fastEnough &&
               !feet.colliding;

    const bool unhurt = c.dying || c.dead || c.Invincible();
    // A character that cannot be hurt, or is already dying or dead, may stand on hazards, and its
    // jetpack does not lift it off the floor here. One that is not picked counts as standing.
    c.onGround = floating || (onFloor && (unhurt || !liftingOff)) || (unhurt && feet.collidingHazard) || !c.picked;
}

void MovementStep::SenseWall() {
    const bool wallLeft = c.leftRay->collidingWall && !rules.WallSlidesDisabled();
    const bool wallRight = c.rightRay->collidingWall && !rules.WallSlidesDisabled();
    const bool arrivesFast = std::abs(c.previousPreviousVX) > c.minHorizontalWallStickSpeed;
    const bool steersIn = (wallLeft && c.left > 0) || (wallRight && c.right > 0);
    // Taking hold needs an upper body and either speed or steering into the wall; staying on needs
    // neither, so letting go of the stick does not end the slide.
    const bool grips = c.onWall || (c.upperBodyCollider->enabled && (arrivesFast || steersIn));
    const bool able = !c.onGround && !c.crouchingDown && !c.dying && !(c.HasJetpack() && c.jump);

    const bool onWall = (wallLeft || wallRight) && grips && able;
    // Compared before the field is overwritten, so that each sound plays on the change alone.
    if (onWall != c.onWall) c.AudioEvent(onWall ? "_WallSlideStart" : "_WallSlideStop");
    c.onWall = onWall;
}

void MovementStep::SenseHead() {
    if (c.head->colliding) {
        if (!c.collidingHead && !c.crouchingDown && !c.inBlackHole) c.AudioEvent("_HitObject");
        c.collidingHead = true;
    } else if (vy < 0) {
        // The flag clears only once the head is free and the character falls, so repeated touches
        // on the way up sound once.
        c.collidingHead = false;
    }
}

void MovementStep::SwitchClaws() {
    const auto set = [](CheckCollidingPlayer& part, bool out) { out ? part.EnableClaw() : part.DisableClaw(); };
    // Rising and falling both count: a vy of -2 brings the claws out in the air, but on the ground
    // only for the dying or dead.
    const bool out = std::abs(vy) >= kClawSpeed && (!c.onGround || c.dying || c.dead);
    set(*c.lowerBodyCollider, out);
    set(*c.upperBodyCollider, out && !c.crouchingDown);
}

void MovementStep::ChoosePosture() {
    if (c.ForceCrouch()) {
        c.crouchingDown = true;
    } else if (!c.onGround) {
        c.crouchingDown = c.lookingUp = false;
    } else {
        if (c.down > kStickPressed && !c.crouchingDown) c.AudioEvent("_Crouch");
        // Two thresholds keep a wavering stick from flickering: at 0.5 a crouch goes on but none
        // begins.
        c.crouchingDown = c.down > kStickPressed || (c.crouchingDown && c.down >= kStickReleased);

        bool looksUp = c.up > kStickPressed && !c.crouchingDown;
        if (looksUp && rules.playerPlayerCollisions) {
            looksUp = !c.head->colliding && !c.hazardHead->collidingHazard && !c.IsBeingStomped();
        }
        if (looksUp && !c.lookingUp) c.AudioEvent("_Lookup");
        c.lookingUp = looksUp;
    }

    // With dance invincibility, a dance begun on the ground may go on in the air until a jump;
    // none can begin there.
    const bool mayDance = c.onGround || (rules.DanceInvincibility() && c.dancing && !c.jump);
    const bool dances = mayDance && c.dance && !c.crouchingDown && !c.lookingUp;
    if (dances != c.dancing) c.AudioEvent(dances ? "_Dance_Start" : "_Dance_Stop");
    c.dancing = dances;
}

void MovementStep::FitBodyToPosture() {
    // The upper body and the side rays go together, and crouching restarts the delay before
    // standing up.
    const auto setStanding = [&](bool standing) {
        c.UpperBodyEnable(standing);
        c.leftRay->raycastEnabled = c.rightRay->raycastEnabled = standing;
        if (!standing) c.crouchStandupTimer = 0;
    };
    if (c.crouchingDown) {
        setStanding(false);
        return;
    }
    // Until the delay has passed, the body stays as it was, even though the crouch is over.
    if (c.crouchStandupTimer < c.crouchStandupDelay) {
        c.crouchStandupTimer += kDt;
        return;
    }

    const bool heldDown = c.CollidesWithPlayers() && !c.upperBodyTrigger->IsEnabled() && c.IsBeingStomped();
    if (!c.head->colliding && !c.head->collidingWall && !heldDown) {
        // Repeated at each step while there is room, which leaves a standing body standing.
        setStanding(true);
    } else if (c.onGround) {
        // There is no room to stand, so the crouch is put back and the delay starts over before
        // the next try. In the air the body is left alone and tested again at the next step.
        c.crouchingDown = true;
        vy = 0;
        setStanding(false);
    }
}

// Zero counts as the right side.
MovementStep::Side MovementStep::SideOf(int sign) const {
    if (sign < 0) return {-1, c.left, *c.leftRay, c.airInertiaModifierL};
    return {1, c.right, *c.rightRay, c.airInertiaModifierR};
}

Vec2 MovementStep::InheritedMotion() const { return c.CollidesWithPlayers() ? c.characterInheritedMotion : Vec2(0); }

/// Wind moves a character on the ground only where that is slippery.
float MovementStep::WindFactor() const {
    if (!c.onGround) return 1;
    // Friction of -0.25 gives 1.25, a stronger push than the 1 in the air; 0.5 gives none.
    return friction >= 0 ? 0 : 1 - friction;
}

/// True when that is a change.
bool MovementStep::Turn(int direction) {
    if (std::exchange(c.facing, direction) == direction) return false;
    c.AnimatorTrigger(AnimParam::FLIP);
    return true;
}

void MovementStep::FlipSprite(int direction) {
    // A direction of 0 keeps the last one, and the command is sent only on a change.
    if (direction != 0 && direction != c.flipSpriteX) {
        c.flipSpriteX = direction;
        c.cmdSetScaleX(direction);
    }
    // The scale is left alone while these two animations play. As it is set on every other call,
    // changed or not, a later call catches up.
    if (c.animator->IsInState("SlideToGroundMirror") || c.animator->IsInState("SlideToGroundTwist")) return;
    c.animator->SceneObject().SetLocalScale(Vec2(c.flipSpriteX.Get(), 1));
}

void MovementStep::SetMoveSpeedSound(float share) const {
    Audio::SetParameter("Character_Move_Speed", share, c.SceneObject());
}

void MovementStep::WriteVelocity() const { c.chrRigidBody->SetVelocity({vx, vy}); }

Ref<SaveFileData> MovementStep::Save() const {
    return StatTracker::Instance().GetSaveFileDataForLocalPlayer(c.localNumber, true);
}

}  // namespace tarnwick
