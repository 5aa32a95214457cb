#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/character/character_raycaster.h"
#include "game/character/ghost_data.h"
#include "game/character/movement_step.h"
#include "game/character/name_tag.h"

namespace tarnwick {
namespace {

void ReplayEvent(Character& c, GhostData::GhostEvent event, const GhostData::Value& value) {
    using Event = GhostData::GhostEvent;
    switch (event) {
        case Event::Invalid: Log::Error("Playing back an invalid keyframe!"); break;
        case Event::Position: break;
        case Event::AnimState: c.currentAnim = static_cast<AnimState>(std::get<int>(value)); break;
        case Event::SecondaryAnim: c.secondaryAnim = static_cast<SecondaryAnimState>(std::get<int>(value)); break;
        case Event::Flipped: c.flipSpriteX = std::get<int>(value); break;
        case Event::Zombie: c.isZombie = std::get<bool>(value); break;
        case Event::Jetpack: c.ShowJetpackFlame(std::get<bool>(value)); break;
        case Event::Stopwatch: c.SlowedIcon->SetActive(std::get<bool>(value)); break;
        case Event::Coin:
            c.CoinCanvas->SetActive(std::get<int>(value) > 0);
            c.CoinNumberText->text = std::to_string(std::max(std::get<int>(value), 0));
            break;
    }
}

}  // namespace

void Character::clientUpdate(bool doPhysics) {
    animator->SceneObject().SetLocalScale(Vec2(flipSpriteX < 0 ? -1 : 1, 1));
    if (doPhysics) {
        previousVX = chrRigidBody->Velocity().x;
        previousVY = chrRigidBody->Velocity().y;
    }
    SetAnimatorFloat(AnimParam::VERTICALDIRFLOAT, previousVY);
    // A replay's moves and positions come from one record, so only a copy over the network waits for its position.
    const CopyDelay::Move latest{currentAnim, secondaryAnim};
    if (doPhysics) {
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
        onGround = Feet->Colliding && !inBlackHole;
    }
    if (std::exchange(honeyStickersDue, false)) SpawnHoneyStickers();
    CountDown(agonyTimer);
    ResetVariables();
}

void Character::replayUpdate() {
    if (replayData && isReplaying && !replayPaused) {
        const float time = Time::Real() - replayStartTime;
        const GhostData::GhostDataPoint point = replayData->GetDataForTime(time, true);
        const float sinceFrame = time - point.frameTimestamp;
        const Vec3 velocity = sinceFrame == 0 ? Vec3(0) : (point.position - point.framePosition) / sinceFrame;
        previousVX = velocity.x;
        previousVY = velocity.y;
        if (point.valid) SceneObject().SetPosition(point.position);
        for (const auto& [event, value] : point.eventVals) ReplayEvent(*this, event, value);
    }
    clientUpdate(false);
}

void Character::SetupReplay(std::shared_ptr<const GhostData> data) {
    if (!data) {
        Log::Error("No ghost data set for replay character");
        return;
    }
    replayData = std::move(data);
    for (const auto& collider : GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    SceneObject().SetPosition(replayData->GetDataForTime(0, false).position);
    SetOutfitsFromArray(replayData->outfits);
    if (nameTag) nameTag->setNameBoxText(replayData->playerName, *this);
}

void Character::StartReplay() {
    isReplaying = true;
    replayStartTime = Time::Real();
    UpperBodyEnable(false);
    LowerBodyEnable(false);
    DeadCollider->SetEnabled(false);
}

void Character::PauseReplay() {
    if (!std::exchange(replayPaused, true)) replayPauseTime = Time::Real();
}

void Character::ResumeReplay() {
    if (std::exchange(replayPaused, false)) replayStartTime += Time::Real() - replayPauseTime;
}

void Character::StopReplay() {
    isReplaying = false;
    replayPauseTime = replayStartTime = Time::Real();
}

}  // namespace tarnwick
