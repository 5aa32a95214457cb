#pragma once

#include "game/character/character.h"

namespace tarnwick {

class Modifiers;
class SaveFileData;

/// Takes one physics step off a timer, down to 0.
inline void CountDown(float& timer) { timer = std::max(timer - Time::kStep, 0.0f); }

/// One physics step of a character that is played on this machine. It works out a new velocity from the keys, the
/// sensors and the rules, and holds the character at its margin from floors and walls. The physics engine only carries
/// that velocity out, and stops the body where the sensors saw nothing coming.
class MovementStep {
public:
    explicit MovementStep(Character& character);

    void Run();

private:
    static constexpr float kDt = Time::kStep;

    /// One of the two horizontal directions, so that each rule is written once.
    struct Side {
        int sign;
        float held;
        CharacterRaycaster& fan;
        float& inertiaModifier;
    };
    /// How a runaway jetpack throws a character about.
    struct Spiral {
        float time, noise, centerAccel, turnsPerSecond, upAccel;
        const Curve& decay;
    };

    // movement_step.cpp: what is done whatever the character's condition
    void RunTimers();
    void LookAhead();
    void TimeHeldDirections();
    void TouchHazards();
    void SenseGround();
    void SenseWall();
    void SenseHead();
    void SwitchClaws();
    void ChoosePosture();
    void FitBodyToPosture();
    Side SideOf(int sign) const;
    Vec2 InheritedMotion() const;
    float WindFactor() const;
    bool Turn(int direction);
    void FlipSprite(int direction);
    void SetMoveSpeedSound(float share) const;
    void WriteVelocity() const;
    Ref<SaveFileData> Save() const;

    // movement_step_running.cpp
    void Live();
    void NoteFooting();
    float TopSpeed() const;
    float SprintFactor() const;
    float StickShare() const;
    void RunOnGround();
    void ShuffleInPlace(float accel, float braking);
    void PlayFootsteps();
    void StopFootsteps();
    void SteerInAir();
    void SteerTowards(int direction, float accel);
    void NoteSprinting() const;
    void Animate();
    AnimState GroundState() const;
    void FaceAwayFromWall();
    void Move();
    void HoldOnFloor(Vec2& position);
    void HoldOffWall(const Side& side, Vec2& position);
    void CountDistance() const;

    // movement_step_jumping.cpp
    void Jump();
    void RideImpulse();
    void JumpFromGround();
    void JumpInAir();
    void HoldJump();
    void Thrust();
    void JumpOffWall();
    void TakeOff(bool inAir);

    // movement_step_idle.cpp: when the player is not in control
    void StandReady();
    void Celebrate();
    void StrikePose(AnimState state);
    void AwaitSettling();
    void ThrowBody();
    void LieDead();
    void HopInAgony(float carried);
    bool FlyInSpiral(const Spiral& spiral, float elapsed);

    Character& c;
    const Modifiers& rules;
    /// The character's own motion at first; what carries it is added back on the way.
    float vx = 0;
    float vy = 0;
    float friction = 0;     // above 0 sticky, below 0 slippery
    bool floating = false;  // over a gap
};

}  // namespace tarnwick
