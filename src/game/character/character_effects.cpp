/*
 * Plays a character's sounds, animations, smoke, bubble and jetpack, and relays many of them to
 * the other machines. The usual pattern is to do the effect locally and, with authority, send a
 * command; a copy runs the same code without authority, so nothing echoes back. The setters for
 * animator integers and the bubble return early when the value is unchanged, so repeated calls
 * send no messages. The At functions take a position because it travels with the command, while a
 * copy's own position lags.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/character/smoke_pool.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

using SmokeType = SmokePool::SmokeType;

void SpawnCloud(SmokeType type, Vec3 position) {
    const float scale = Modifiers::Instance().CharacterRelativeScale();
    SmokePool::Instance().SpawnSmoke(type, position, scale, colors::kWhite.WithAlpha(0.5f));
}

}  // namespace

// Without a sound name nothing is played or sent. With the name Horse, a zombie's "_Hurt" posts
// SFX_Horse_Zombie_Hurt; zombie comes before ghost. Only the suffix is relayed, and OnAudioEvent
// builds the name from its own character.
void Character::AudioEvent(const std::string& suffix, Ref<GameObject> target, bool ignoreGhostZombie) {
    const std::string name = CharacterSFXName();
    if (name.empty()) return;
    const char* variant = ignoreGhostZombie ? "" : isZombie ? "_Zombie" : isGhost ? "_Ghost" : "";
    Audio::PostEvent("SFX_" + name + variant + suffix, target ? target : SceneObject());
    if (HasAuthority()) cmdAudioEvent(suffix);
}

void Character::OnAudioEvent(const std::string& suffix) {
    const std::string name = CharacterSFXName();
    if (!name.empty()) Audio::PostEvent("SFX_" + name + suffix, SceneObject());
}

void Character::AudioEventExact(const std::string& audioEventName) {
    Audio::PostEvent(audioEventName, SceneObject());
    if (HasAuthority()) cmdAudioEventExact(audioEventName);
}

void Character::StopLoopSounds() {
    for (const char* suffix : {"_Move_Stop", "_Sprint_Stop", "_Dance_Stop", "_WallSlideStop"}) AudioEvent(suffix);
}

void Character::SetAnimatorInt(AnimParam param, int value) {
    if (animator->GetInteger(AnimToString(param)) == value) return;
    animator->SetInteger(AnimToString(param), value);
    if (!HasAuthority()) return;
    SetAnimatorIntLocal(param, value);
    cmdSetAnimatorInt(param, value);
}

// ClientUpdate feeds these two fields to the animator and SpawnJumpCloudAt reads currentAnim, so
// they have to follow it; other parameters need no record.
void Character::SetAnimatorIntLocal(AnimParam param, int value) {
    if (param == AnimParam::STATE) currentAnim = static_cast<AnimState>(value);
    if (param == AnimParam::SECONDARYSTATE) secondaryAnim = static_cast<SecondaryAnimState>(value);
}

void Character::SetAnimatorFloat(AnimParam param, float value) { animator->SetFloat(AnimToString(param), value); }

void Character::AnimatorTrigger(AnimParam param) {
    animator->SetTrigger(AnimToString(param));
    if (HasAuthority()) cmdAnimatorTrigger(param);
}

// A copy's death uses the forced trigger. The wait equals the lag of the smoothed position, so the
// animation starts where the body is seen to be.
void Character::OnAnimatorTrigger(AnimParam param) {
    const AnimParam shown = param == AnimParam::DEATHTRIGGER ? AnimParam::DEATHTRIGGERFORCE : param;
    copyDelay.Later(Time::PreciseNow(), positionSmoother->delay, [this, shown] { AnimatorTrigger(shown); });
}

void Character::SpawnDustCloud() {
    SpawnDustCloudAt(SceneObject().Position());
    if (HasAuthority()) cmdSpawnDustCloud(SceneObject().Position());
}

void Character::SpawnJumpCloud(bool multiJump) {
    SpawnJumpCloudAt(SceneObject().Position(), multiJump);
    if (HasAuthority()) cmdSpawnJumpCloud(SceneObject().Position(), multiJump);
}

void Character::SpawnWallJumpCloud(bool onRight) {
    SpawnWallJumpCloudAt(onRight, SceneObject().Position());
    if (HasAuthority()) cmdSpawnWallJumpCloud(onRight, SceneObject().Position());
}

void Character::SpawnDustCloudAt(Vec3 position) { SpawnCloud(SmokeType::LAND, position); }

void Character::SpawnJumpCloudAt(Vec3 position, bool multiJump) {
    // A dead body lies away from the character's origin, so the cloud moves by both offsets: y 2
    // with offsets -0.3 and 0.5 gives 2.2.
    if (currentAnim == AnimState::DIE) {
        position.y += sprite->SceneObject().LocalPosition().y + deadCollider->SceneObject().LocalPosition().y;
    }
    SpawnCloud(multiJump ? SmokeType::MULTIJUMP : SmokeType::JUMP, position);
}

void Character::SpawnWallJumpCloudAt(bool onRight, Vec3 position) {
    SpawnCloud(onRight ? SmokeType::WallR : SmokeType::WallL, position);
}

void Character::RefreshScale() {
    const Modifiers& rules = Modifiers::Instance();
    SceneObject().SetLocalScale(Vec3(rules.CharacterScale()));
    Audio::PostEvent("RULES_Set_Char_Size_" + rules.CharacterScaleAudioStateString(), SceneObject());
}

void Character::SetBubble(int animId, bool value, Color color) {
    if (invincibilityAnimator->GetBool(AnimatorId(animId)) == value) return;
    invincibilityAnimator->SetBool(AnimatorId(animId), value);
    // The bubble keeps its own alpha: an opaque red on a bubble at 0.4 is shown at 0.4.
    invincibilityBubbleSr->color = color.WithAlpha(invincibilityBubbleSr->color.a);
    if (HasAuthority()) cmdSetBubble(animId, value, color);
}

void Character::SpawnHoneyStickers() {
    for (const PhysicsModifier& modifier : physicsModifiers) {
        const auto honey = modifier.source ? modifier.source->GetComponent<StickySurface>() : nullptr;
        if (honey) honey->TriggerStickiness(SceneObject());
    }
    if (HasAuthority()) cmdSpawnHoneyStickers();
}

void Character::SetupJetPackArt(bool enabled) {
    if (!enabled) {
        jetPackSr->SetEnabled(false);
        return;
    }
    // An animal without a row keeps the default paint; with two rows, the later wins.
    GameTuning::AnimalColors paint;
    for (const auto& row : GameTuning::Instance().characterColors) {
        if (row.type == animalType) paint = row;
    }
    jetPackSr->colorShift = {
        .hue = paint.jetpackHue, .saturation = paint.jetpackSat, .value = paint.jetpackVal, .colorize = true};
}

void Character::SetJetpackEmitting(bool on) {
    // A disabled character counts as off, so a jetpack that was lit loses sound and flame on the
    // next call.
    on = on && !disabled;
    // The start and stop sounds follow a change alone, while the flame is refreshed on every call
    // and the speed parameter on every call with the jetpack on.
    if (std::exchange(jetpacking, on) != on) {
        Audio::PostEvent(on ? "SFX_Char_Jetpack_Start" : "SFX_Char_Jetpack_Stop", SceneObject());
    }
    ShowJetpackFlame(on);
    if (on) Audio::SetParameter("Jetpack_Vertical_Speed", previousVY, SceneObject());
}

// ReplayEvent calls this directly, so a replay shows the flame without touching jetpacking or the
// sounds.
void Character::ShowJetpackFlame(bool burning) {
    const bool unseen = animalType == Animals::NONE || animalType == Animals::HostUse;
    burning && !unseen ? jetpackParticles->Play() : jetpackParticles->Stop();
}

}  // namespace tarnwick
