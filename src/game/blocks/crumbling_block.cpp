/*
 * Keeps two damage numbers for a block: the shared one, and damageLevel, the one this machine has
 * applied. A hit raises the shared number by one, and only while the two agree. FixedUpdate
 * notices a difference and ApplySharedDamage turns it into picture, dust, sound, a time without
 * further hits and, at the destroyed level, a fall. SetDamageLevel writes both numbers itself and
 * so skips those effects. The smaller classes at the end report hits, set the damage shown in the
 * book and heal a level's own blocks.
 */
#include "game/blocks/crumbling_block.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/projectile.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/match_in_play.h"
#include "game/net/network_surrogate.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

/// Bombs write far more than any number of hits.
constexpr int kBombDamage = 10;
constexpr float kDustSeconds = 0.5f;

// In these modes each new level also becomes the one that a reset returns to, provided allowReset
// is set, and the controller does not heal at the start of a placement.
bool DamageLasts() {
    const GameMode mode = RoomRules::Instance().gameMode;
    return mode == GameMode::CREATIVE || mode == GameMode::PARTY;
}

// Looks at the object first and then up through its parents, so a collider on a child of the
// character is enough. Null when no character is found.
Ref<Character> CharacterAbove(const GameObject& object) {
    if (auto character = object.GetComponent<Character>()) return character;
    for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
        if (auto character = above->GetComponent<Character>()) return character;
    }
    return nullptr;
}

}  // namespace

Sprite CrumblingBlockArt::ForLevel(int damage) const {
    switch (damage) {
        case 0: return hold;
        case 1: return broken1;
        case 2: return broken2;
        case 3: return crumbling.empty() ? Sprite() : crumbling.front();
        default: return {};
    }
}

// The shared value

int CrumblingBlock::SharedDamage() const {
    // A holder that is present but not yet synced may carry a value that has nothing to do with
    // this block, so localShared answers until then.
    return netSurrogate && surrogateSynced ? netSurrogate->IntVal() : localShared;
}

void CrumblingBlock::PublishDamage(int damage) {
    // Kept up to date even with a holder, because syncing copies this number to the holder or
    // compares the two.
    localShared = damage;
    if (netSurrogate) netSurrogate->SetIntVal(damage);
}

// Hits

void CrumblingBlock::CharacterTrigger(Character& character) {
    if (!isActive || damageResultDelay) return;
    const Vec2 now = character.chrRigidBody ? character.chrRigidBody->Velocity() : Vec2();
    // The contact may already have taken the speed away, so the earlier velocity counts as well.
    // With the default limits a fall at 12 cracks the block, while one at exactly 10 or a walk at
    // 1.5 does not.
    const Vec2 before{character.previousVX, character.previousVY};
    const auto fast = [this](Vec2 v) {
        return std::abs(v.x) > xAxisVelocityTriggerValue || std::abs(v.y) > yAxisVelocityTriggerValue;
    };
    if (fast(now) || fast(before)) BlockHit();
}

void CrumblingBlock::ProjectileTrigger() {
    if (!damageResultDelay) BlockHit();
}

void CrumblingBlock::BlockHit() {
    // One raise at a time: several machines that see the same hit write the same next value.
    if (damageLevel != SharedDamage()) return;
    // Shuts out further hits before the new value is applied; ApplySharedDamage then starts the
    // count from zero.
    damageResultDelay = true;
    PublishDamage(SharedDamage() + 1);
}

void CrumblingBlock::AddBombDamage(int amount) {
    // Replaces the level and does not add to it: a block at 2 that gets 10 goes to 10, not 12.
    PublishDamage(amount);
    // A reset in free play goes back to initialDamage, so without this line a bombed block that
    // may heal would return whole.
    if (RoomRules::Instance().gameMode == GameMode::FREEPLAY) initialDamage = amount;
}

// Each step

void CrumblingBlock::Start() {
    ActiveBlock::Start();
    if (crumbleParticles) crumbleParticles->Stop();
    PublishDamage(initialDamage);
}

void CrumblingBlock::FixedUpdate() {
    ActiveBlock::FixedUpdate();
    if (netSurrogate && !surrogateSynced) {
        // The holder arrives a round trip after the block, and the host gives it the level that the block has
        // meanwhile. A client believes it once it carries that level, or anything written since it arrived.
        if (netSurrogate->HasAuthority()) {
            netSurrogate->SetIntVal(localShared);
            surrogateSynced = true;
        } else if (!holderSeen) {
            // The first step only remembers what the holder carries; comparing starts with the
            // next one.
            holderSeen = netSurrogate->IntVal();
        } else {
            // With a local level of 1 and a holder that arrived with 0, the client waits while it
            // reads 0. A 1 passes the first test, and a 2 passes the second.
            surrogateSynced = netSurrogate->IntVal() == localShared || netSurrogate->IntVal() != *holderSeen;
        }
    }
    const int shared = SharedDamage();
    // Ordinary damage to an inactive block waits until the block is active, while a value of 10 or
    // more is applied right away.
    if (!isActive && shared < kBombDamage) return;
    if (shared != damageLevel) ApplySharedDamage(shared);
    if (damageResultDelay) {
        collideTime += Time::kStep;
        if (collideTime >= delay) damageResultDelay = false;
    }
    if (falling && !Paused()) Fall();
}

void CrumblingBlock::ApplySharedDamage(int shared) {
    damageLevel = shared;
    if (allowReset && DamageLasts()) initialDamage = shared;
    damageResultDelay = true;
    collideTime = 0;
    if (crumbleParticles) {
        crumbleParticles->Play();
        RunAfter(kDustSeconds, [dust = crumbleParticles] {
            if (dust) dust->Stop();
        });
    }
    ApplyDamageLevelSprite(damageLevel);
    // The destroyed level first, so that a block made to give way early falls.
    if (damageLevel >= destroyedDamageLevel) {
        Audio::PostEvent("SFX_Pieces_CrumbleBlock_03", SceneObject());
        falling = true;
        fallTime = 0;
        if (animator) animator->SetTrigger("ShakeHard");
        // Lifts the falling block in front of its neighbours, and ResetDamage takes the lift off
        // again with a remainder: 5 becomes 10005 and then 5. This needs an order from 0 to 9999
        // before the fall.
        if (mainArtSprite) mainArtSprite->sortingOrder += 10000;
    } else if (damageLevel == 2) {
        Audio::PostEvent("SFX_Pieces_CrumbleBlock_02", SceneObject());
        if (animator) animator->SetTrigger("ShakeMed");
    } else if (damageLevel == 1) {
        Audio::PostEvent("SFX_Pieces_CrumbleBlock_01", SceneObject());
        if (animator) animator->SetTrigger("Shake");
    }
}

void CrumblingBlock::Fall() {
    // Exactly 10 still spares a block that may heal; anything above marks it as well.
    if (!allowReset || SharedDamage() > kBombDamage) markedForDestruction = true;
    fallTime += Time::kStep;
    // With the default delays the colliders go off after 0.1 seconds and the block starts to move
    // after 0.2, so it stops carrying anyone before it drops.
    if (fallTime > fallDelay) {
        if (!std::exchange(fallAudioPlayed, true)) Audio::PostEvent("SFX_Pieces_CrumbleBlock_Break", SceneObject());
        GameObject& self = SceneObject();
        if (self.Position2D().y > gravityFloor) {
            velocityY += gravityValue * Time::kStep;
            self.SetPosition(self.Position2D() + Vec2(0, velocityY * Time::kStep));
            if (mainArtSprite && !artReference.crumbling.empty()) {
                const int last = static_cast<int>(artReference.crumbling.size()) - 1;
                // At 18 frames a second, 0.25 seconds of movement give 4.5 and so frame 4. The
                // clamp holds the last frame for the rest of the fall.
                const int frame =
                    std::clamp(static_cast<int>(std::floor((fallTime - fallDelay) * crumbleFPS)), 0, last);
                mainArtSprite->sprite = artReference.crumbling[frame];
            }
        }
    }
    if (fallTime > colliderOffDelay) SwitchColliderTo(ColliderModeEnum::NoColliders);
}

// Levels set from outside

void CrumblingBlock::ApplyDamageLevelSprite(int damage) {
    if (!mainArtSprite) return;
    // A level without a picture, such as a bomb's 10, leaves the present one in place.
    if (const Sprite art = artReference.ForLevel(damage)) mainArtSprite->sprite = art;
}

void CrumblingBlock::SetDamageLevel(int damage) {
    PublishDamage(damage);
    // With both numbers equal, FixedUpdate finds nothing to apply, so a level set this way brings
    // no dust, sound or fall.
    damageLevel = damage;
    ApplyDamageLevelSprite(damage);
    damageResultDelay = false;
    collideTime = delay;
    if (damage >= destroyedDamageLevel) {
        // Out of the level, and nothing of it to stand on.
        const Vec3 at = SceneObject().Position();
        SceneObject().SetPosition(Vec3(at.x, gravityFloor, at.z));
        SwitchColliderTo(ColliderModeEnum::NoColliders);
    }
}

void CrumblingBlock::SetInitialDamageLevel(int damage, bool allowDamageReset) {
    Log::Info("Setting initial damage level: {}", damage);
    initialDamage = damage;
    SetDamageLevel(damage);
    allowReset = allowDamageReset;
    ApplyDamageLevelSprite(damage);
}

void CrumblingBlock::ResetDamage() {
    isProtected = false;
    falling = false;
    fallAudioPlayed = false;
    fallTime = 0;
    velocityY = 0;
    SceneObject().SetPosition(Vec3(originalPosition, 0));
    if (mainArtSprite) mainArtSprite->sortingOrder %= 10000;
    // Has to be read before SetDamageLevel overwrites damageLevel, since the old level tells
    // whether the block had lost its colliders. Without a match they stay as they are.
    if (damageLevel >= destroyedDamageLevel && allowReset) {
        if (const auto match = MatchInPlay::Current()) {
            const GamePhase phase = match->PhaseNow();
            SwitchColliderTo(phase == GamePhase::PLAY || phase == GamePhase::SUDDENDEATH
                                 ? ColliderModeEnum::RunPhase
                                 : ColliderModeEnum::PlacedPhase);
        }
    }
    // Comes last because the starting level may itself be the destroyed one; the block is then
    // parked at the floor again and its colliders go off, which the lines above would otherwise
    // undo.
    SetDamageLevel(initialDamage);
}

// A block at its destroyed level has nothing to stand on in any phase.
void CrumblingBlock::Enable() {
    ActiveBlock::Enable();
    if (damageLevel >= destroyedDamageLevel) SwitchColliderTo(ColliderModeEnum::NoColliders);
}

void CrumblingBlock::EnablePlaced() {
    ActiveBlock::EnablePlaced();
    if (damageLevel >= destroyedDamageLevel) SwitchColliderTo(ColliderModeEnum::NoColliders);
}

void CrumblingBlock::Reset() {
    ActiveBlock::Reset();
    const GameMode mode = RoomRules::Instance().gameMode;
    if (allowReset && (mode == GameMode::CHALLENGE || mode == GameMode::FREEPLAY)) ResetDamage();
}

void CrumblingBlock::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
}

void CrumblingBlock::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
}

// Its triggers

void CrumblingBlockCharacterTrigger::OnTriggerEnter(Collider& other) {
    if (!crumblingblock) return;
    if (const auto character = CharacterAbove(other.SceneObject())) crumblingblock->CharacterTrigger(*character);
}

void CrumblingBlockProjectileTrigger::OnTriggerEnter(Collider& other) {
    // Its layer meets characters too, which are the other trigger's to feel.
    if (crumblingblock && other.GetComponentInParent<Projectile>()) crumblingblock->ProjectileTrigger();
}

// The book

void CrumbleBlockDamageLevelSetter::ShowDamage() {
    if (!pickableBlock || !spriteRenderer || !pickableBlock->placeablePrefab) return;
    const auto block = pickableBlock->placeablePrefab->GetComponent<CrumblingBlock>();
    // The book shows levels 0 to 2 only; for any other the picture stays as it was.
    if (!block || forcedDamageLevel < 0 || forcedDamageLevel > 2) return;
    spriteRenderer->sprite = block->artReference.ForLevel(forcedDamageLevel);
}

void InventoryDamageButtons::OnSetDamageLevel(int damage) {
    for (const auto& setter : damageLevelSetters) {
        if (!setter) continue;
        setter->forcedDamageLevel = damage;
        // Set along with the setter's own number, so that the block on offer and its picture
        // agree.
        if (setter->pickableBlock) setter->pickableBlock->damageLevel = damage;
        setter->ShowDamage();
    }
}

// Levels that bring their own

void CrumblingBlockController::Start() {
    GameEventManager::ChangeListener<StartPhaseEvent, LevelResetEvent>(*this, true);
    if (levelBlocks.empty()) {
        Log::Error("No crumbling blocks defined. Adding all crumbling blocks in level automatically.");
        AddAllCrumblingBlocksInScene();
    }
    for (const auto& block : levelBlocks) {
        // Without this a fall would mark the block for destruction, and ResetDamage would not give
        // it its colliders back.
        if (block) block->allowReset = true;
    }
}

void CrumblingBlockController::OnDestroy() {
    GameEventManager::ChangeListener<StartPhaseEvent, LevelResetEvent>(*this, false);
}

void CrumblingBlockController::AddAllCrumblingBlocksInScene() {
    for (const auto& block : GameObject::FindAllOfType<CrumblingBlock>(Search::IncludeInactive))
        levelBlocks.emplace_back(block);
}

void CrumblingBlockController::ResetCrumblingBlocks() {
    for (const auto& block : levelBlocks) {
        if (block) block->ResetDamage();
    }
}

void CrumblingBlockController::HandleEvent(GameEvent& e) {
    const auto* phase = e.As<StartPhaseEvent>();
    if ((phase && phase->phase == GamePhase::PLACE && !DamageLasts()) || e.Is<LevelResetEvent>())
        ResetCrumblingBlocks();
}

}  // namespace tarnwick
