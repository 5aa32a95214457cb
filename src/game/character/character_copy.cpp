/*
 * Drives characters shown from data that comes from elsewhere: network copies and replays of a
 * recorded run. Both end in ClientUpdate, which turns the stored facing, velocity and moves into
 * animator values. With physics it reads the velocity from the rigid body and lets copyDelay hold
 * moves back; a replay's Step first writes position, velocity and events from the record, then
 * calls it without physics. A replay needs Setup before Start, since Step reads nothing until
 * there is data and playing is set.
 */
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/character/character_raycaster.h"
#include "game/character/character_replay.h"
#include "game/character/ghost_data.h"
#include "game/character/movement_step.h"
#include "game/character/name_tag.h"

namespace tarnwick {
namespace {

void ReplayEvent(Character& c, GhostData::GhostEvent event, const GhostData::Value& value) {
    using Event = GhostData::GhostEvent;
    // Each event must carry the type read for it here, as std::get throws on another. Position
    // needs no work because Step has already placed the character from the same data point.
    switch (event) {
        case Event::Invalid: Log::Error("Playing back an invalid keyframe!"); break;
        case Event::Position: break;
        case Event::AnimState: c.currentAnim = static_cast<AnimState>(std::get<int>(value)); break;
        case Event::SecondaryAnim: c.secondaryAnim = static_cast<SecondaryAnimState>(std::get<int>(value)); break;
        case Event::Flipped: c.flipSpriteX = std::get<int>(value); break;
        case Event::Zombie: c.isZombie = std::get<bool>(value); break;
        case Event::Jetpack: c.ShowJetpackFlame(std::get<bool>(value)); break;
        case Event::Stopwatch: c.slowedIcon->SetActive(std::get<bool>(value)); break;
        case Event::Coin:
            c.coinCanvas->SetActive(std::get<int>(value) > 0);
            c.coinNumberText->text = std::to_string(std::max(std::get<int>(value), 0));
            break;
    }
}

}  // namespace

void Character::ClientUpdate(bool doPhysics) {
    animator->SceneObject().SetLocalScale(Vec2(flipSpriteX < 0 ? -1 : 1, 1));
    if (doPhysics) {
        previousVX = chrRigidBody->Velocity().x;
        previousVY = chrRigidBody->Velocity().y;
    }
    SetAnimatorFloat(AnimParam::VERTICALDIRFLOAT, previousVY);
    // A replay's moves and positions come from one record, so only a copy over the network waits for its position.
    const CopyDelay::Move latest{currentAnim, secondaryAnim};
    if (doPhysics) {
        // SetupDeathOnCopy and OnAnimatorTrigger hand their work to this copyDelay with the same
        // smoother delay, which keeps deaths and triggers in step with the moves.
        copyDelay.NoteMove(latest, Time::PreciseNow(), positionSmoother->delay);
        copyDelay.RunDue(Time::PreciseNow());
    }
    const CopyDelay::Move move = doPhysics ? copyDelay.Shown() : latest;
    animator->SetInteger(AnimToString(AnimParam::STATE), static_cast<int>(move.state));
    animator->SetInteger(AnimToString(AnimParam::SECONDARYSTATE), static_cast<int>(move.secondary));

    if (doPhysics) {
        if (secondaryAnim == SecondaryAnimState::CROUCH) {
            UpperBodyEnable(false);
        } else {
            DeadColliderSwitch(dying || dead, false);
        }
        onGround = feet->colliding && !inBlackHole;
    }
    if (std::exchange(honeyStickersDue, false)) SpawnHoneyStickers();
    CountDown(agonyTimer);
    ResetVariables();
}

void CharacterReplay::Step() {
    if (data && playing && !paused) {
        const float time = Time::Real() - startTime;
        const GhostData::GhostDataPoint point = data->GetDataForTime(time, true);
        const float sinceFrame = time - point.frameTimestamp;
        // The speed since the last recorded frame: from x 3 at 2.0 s to x 3.5 at 2.1 s gives 5
        // units a second. Exactly on a frame no time has passed, and the zero avoids a division by
        // zero.
        const Vec3 velocity = sinceFrame == 0 ? Vec3(0) : (point.position - point.framePosition) / sinceFrame;
        c.previousVX = velocity.x;
        c.previousVY = velocity.y;
        if (point.valid) c.SceneObject().SetPosition(point.position);
        for (const auto& [event, value] : point.eventVals) ReplayEvent(c, event, value);
    }
    c.ClientUpdate(false);
}

void CharacterReplay::Setup(std::shared_ptr<const GhostData> record) {
    if (!record) {
        Log::Error("No ghost data set for replay character");
        return;
    }
    data = std::move(record);
    for (const auto& collider : c.GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    c.SceneObject().SetPosition(data->GetDataForTime(0, false).position);
    c.SetOutfitsFromArray(data->outfits);
    if (c.nameTag) c.nameTag->SetNameBoxText(data->playerName, c);
}

void CharacterReplay::Start() {
    playing = true;
    startTime = Time::Real();
    c.UpperBodyEnable(false);
    c.LowerBodyEnable(false);
    c.deadCollider->SetEnabled(false);
}

void CharacterReplay::Pause() {
    // A second Pause keeps the first pauseTime, or Resume would count too short a break.
    if (!std::exchange(paused, true)) pauseTime = Time::Real();
}

void CharacterReplay::Resume() {
    // Moves the start forward by the break, so the record goes on where it stopped: started at 10,
    // paused at 14 and resumed at 20, the start becomes 16 and the time is 4 again.
    if (std::exchange(paused, false)) startTime += Time::Real() - pauseTime;
}

void CharacterReplay::Stop() {
    playing = false;
    pauseTime = startTime = Time::Real();
}

}  // namespace tarnwick
