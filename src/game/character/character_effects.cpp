#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/blocks/smoke_pool.h"
#include "game/character/character.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

using SmokeType = SmokePool::SmokeType;

void SpawnCloud(SmokeType type, Vec3 position) {
    const float scale = Modifiers::GetInstance().CharacterRelativeScale();
    SmokePool::Instance().SpawnSmoke(type, position, scale, colors::kWhite.WithAlpha(0.5f));
}

}  // namespace

void Character::audioEvent(const std::string& suffix, Ref<GameObject> target, bool ignoreGhostZombie) {
    const std::string name = CharacterSFXName();
    if (name.empty()) return;
    const char* variant = ignoreGhostZombie ? "" : isZombie ? "_Zombie" : isGhost ? "_Ghost" : "";
    Audio::PostEvent("SFX_" + name + variant + suffix, target ? target : SceneObject());
    if (HasAuthority()) CmdAudioEvent(suffix);
}

void Character::OnAudioEvent(const std::string& suffix) {
    const std::string name = CharacterSFXName();
    if (!name.empty()) Audio::PostEvent("SFX_" + name + suffix, SceneObject());
}

void Character::AudioEventExact(const std::string& audioEventName) {
    Audio::PostEvent(audioEventName, SceneObject());
    if (HasAuthority()) CmdAudioEventExact(audioEventName);
}

void Character::StopLoopSounds() {
    for (const char* suffix : {"_Move_Stop", "_Sprint_Stop", "_Dance_Stop", "_WallSlideStop"}) audioEvent(suffix);
}

void Character::SetAnimatorInt(AnimParam param, int value) {
    if (animator->GetInteger(AnimToString(param)) == value) return;
    animator->SetInteger(AnimToString(param), value);
    if (!HasAuthority()) return;
    setAnimatorIntLocal(param, value);
    CmdSetAnimatorInt(param, value);
}

void Character::setAnimatorIntLocal(AnimParam param, int value) {
    if (param == AnimParam::STATE) currentAnim = static_cast<AnimState>(value);
    if (param == AnimParam::SECONDARYSTATE) secondaryAnim = static_cast<SecondaryAnimState>(value);
}

void Character::SetAnimatorFloat(AnimParam param, float value) { animator->SetFloat(AnimToString(param), value); }

void Character::AnimatorTrigger(AnimParam param) {
    animator->SetTrigger(AnimToString(param));
    if (HasAuthority()) CmdAnimatorTrigger(param);
}

void Character::OnAnimatorTrigger(AnimParam param) {
    AnimatorTrigger(param == AnimParam::DEATHTRIGGER ? AnimParam::DEATHTRIGGERFORCE : param);
}

void Character::SpawnDustCloud() {
    SpawnDustCloudAt(SceneObject().Position());
    if (HasAuthority()) CmdSpawnDustCloud(SceneObject().Position());
}

void Character::SpawnJumpCloud(bool multiJump) {
    SpawnJumpCloudAt(SceneObject().Position(), multiJump);
    if (HasAuthority()) CmdSpawnJumpCloud(SceneObject().Position(), multiJump);
}

void Character::SpawnWallJumpCloud(bool onRight) {
    SpawnWallJumpCloudAt(onRight, SceneObject().Position());
    if (HasAuthority()) CmdSpawnWallJumpCloud(onRight, SceneObject().Position());
}

void Character::SpawnDustCloudAt(Vec3 position) { SpawnCloud(SmokeType::LAND, position); }

// TODO(character): a dead body's cloud starts where the body lies.
void Character::SpawnJumpCloudAt(Vec3 position, bool multiJump) {
    SpawnCloud(multiJump ? SmokeType::MULTIJUMP : SmokeType::JUMP, position);
}

void Character::SpawnWallJumpCloudAt(bool onRight, Vec3 position) {
    SpawnCloud(onRight ? SmokeType::WALL_R : SmokeType::WALL_L, position);
}

void Character::RefreshScale() {
    const Modifiers& rules = Modifiers::GetInstance();
    SceneObject().SetLocalScale(Vec3(rules.CharacterScale()));
    Audio::PostEvent("RULES_Set_Char_Size_" + rules.CharacterScaleAudioStateString(), SceneObject());
}

// TODO(character): the bubble, honey and the jetpack's looks.
void Character::SetBubble(int, bool, Color) {}
void Character::SpawnHoneyStickers() {}
void Character::SetupJetPackArt(bool) {}
void Character::SetJetpackEmitting(bool) {}

}  // namespace tarnwick
