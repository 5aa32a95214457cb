#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Character;
class ParticleSystem;
class PickableBlock;
class Rigidbody;
class SpriteRenderer;

/// The pictures of a crumbling block: whole, cracked twice, and the frames of its fall, of which the first is the
/// broken block.
struct CrumblingBlockArt {
    Sprite hold, broken1, broken2;
    std::vector<Sprite> crumbling;

    /// For levels 0 to 3; nothing for any other.
    Sprite ForLevel(int damage) const;
};

/// Cracks when a runner lands on it hard or bumps it fast, or a shot hits it, and falls out of the level at its
/// destroyed level; a bomb brings it down at once. Its damage is shared: a machine that sees a hit raises the shared
/// value, and every machine applies the value in its own step. In PARTY and CREATIVE the cracks stay between rounds.
class CrumblingBlock : public ActiveBlock {
public:
    /// After a damage change, further hits are ignored for this long.
    float delay = 0.3f;
    float fallDelay = 0.2f;
    float colliderOffDelay = 0.1f;
    float xAxisVelocityTriggerValue = 2;
    float yAxisVelocityTriggerValue = 10;
    Ref<SpriteRenderer> mainArtSprite;
    float gravityValue = -2;  // units a second squared
    /// Where a falling block stops, and where a destroyed one is parked.
    float gravityFloor = -200;
    /// Triggers "Shake", "ShakeMed" and "ShakeHard".
    Ref<Animator> animator;
    Ref<ParticleSystem> crumbleParticles;
    CrumblingBlockArt artReference;
    float crumbleFPS = 18;
    /// It heals as the rules say between rounds.
    bool allowReset = false;

    bool Falling() const { return falling; }
    /// The value that every machine agrees on.
    int SharedDamage() const;

    void CharacterTrigger(Character& character);
    void ProjectileTrigger();
    void BlockHit();
    void SetDamageLevel(int damage);
    void ResetDamage();
    void ApplyDamageLevelSprite(int damage);

    void Enable() override;
    void EnablePlaced() override;
    void SetInitialDamageLevel(int damage, bool allowDamageReset) override;
    void AddBombDamage(int amount) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void PublishDamage(int damage);
    void ApplySharedDamage(int shared);
    void Fall();

    float fallTime = 0;
    float collideTime = 0;
    bool damageResultDelay = false;
    bool fallAudioPlayed = false;
    bool falling = false;
    float velocityY = 0;
    /// The holder carries the block's level, and is what this machine reads.
    bool surrogateSynced = false;
    /// What a client's holder carried when it arrived.
    std::optional<int> holderSeen;
    /// The shared value while the block has no holder: before its holder arrives, or on a machine with no session.
    int localShared = 0;
};

/// On the trigger with which a crumbling block feels runners.
class CrumblingBlockCharacterTrigger : public Component {
public:
    Ref<CrumblingBlock> crumblingblock;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// On the trigger with which a crumbling block feels shots.
class CrumblingBlockProjectileTrigger : public Component {
public:
    Ref<CrumblingBlock> crumblingblock;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Shows a crumbling block's picture in the book at the damage that the book offers it with.
class CrumbleBlockDamageLevelSetter : public Component {
public:
    Ref<PickableBlock> pickableBlock;
    Ref<SpriteRenderer> spriteRenderer;
    int forcedDamageLevel = 0;

    void ShowDamage();

private:
    int ExecutionOrder() const override { return kLate; }
    void LateUpdate() override { ShowDamage(); }
};

/// The book's buttons that choose the damage of the crumbling blocks it offers.
class InventoryDamageButtons : public Component {
public:
    std::vector<Ref<CrumbleBlockDamageLevelSetter>> damageLevelSetters;

    void OnSetDamageLevel(int damage);
};

/// Heals the crumbling blocks of a level that brings its own, when a placement starts outside PARTY and CREATIVE and
/// whenever the level resets.
class CrumblingBlockController : public Component, public IGameEventListener {
public:
    std::vector<Ref<CrumblingBlock>> levelBlocks;

    void ResetCrumblingBlocks();
    void AddAllCrumblingBlocksInScene();
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tarnwick
