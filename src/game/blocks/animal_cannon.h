#pragma once

#include <map>
#include <set>

#include "engine/core/color.h"
#include "game/blocks/active_block.h"
#include "game/blocks/visitors.h"

namespace tarnwick {

class Animator;
class Character;
class Collider;
class Projectile;

/// Swallows a character that walks into it, holds it for a moment and shoots it at its target; it also kicks the
/// projectiles that pass its mouth along the same line. Only the machine that controls a character loads it.
class AnimalCannon : public ActiveBlock {
public:
    struct ChrCannonInfo {
        float time = 0;
        bool added = false;
        bool anticipation = false;
        bool launched = false;
    };

    static inline std::vector<Ref<AnimalCannon>> allAnimalCannon;

    /// Triggers "Add", "Launch" and "ShootProjectile".
    Ref<Animator> cannonAnimator;
    /// Where it aims; every shot's direction and strength is the way from the cannon to it.
    Ref<GameObject> launchTarget;
    Ref<GameObject> smokeTransform, blurTransform;
    Color defaultSmokeColor = colors::kWhite;
    float timeToLaunch = 0.5f;
    /// Seconds before the launch at which the cue starts.
    float launchAnticipation = 0.2f;
    Ref<GameObject> boosterCenter;
    float boostCooldownTime = 0.3f;
    float boostRadius = 1;
    float boostCharacterStrength = 10;
    float boostProjectileStrength = 10;

    /// A respawning character leaves the cannon.
    void LetGo(Character& character);
    void RemoveCharacterFromCannon(Character& character);
    void CancelLaunch();
    /// -1 when it has none.
    float GetCooldownTime(GameObject& object) const;
    bool Holds(Character& character) const;

    void OnProjectileEnterTrigger(Collider& collider);
    void OnProjectileExitTrigger(Collider& collider);
    void ShootProjectile(Projectile& projectile);
    void ShootCharacter(Character& character);
    /// The launch clip calls this.
    void SmokePoofSpawn();

    void Place(int playerNumber, bool sendEvent, bool force) override;
    using Placeable::Place;
    void DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) override;
    void Act(float deltaTime) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static bool IsBody(const Collider& other);
    void Load(Character& character);
    void ProcessChrsInCannon();
    void BoostProjectiles();
    void PlayCues();
    Color ColourOf(const Character& character) const;

    std::map<Ref<Character>, ChrCannonInfo> chrsInCannonData;
    /// Only a character's body is loaded.
    Visitors bodies;
    int netSurrogateLaunchInt = 0;
    std::set<Ref<Projectile>> trackedProjectiles;
    std::map<Ref<GameObject>, float> coolDowns;
    Color nextSmokeColor = colors::kClear;
    int facingDirection = 1;
};

}  // namespace tarnwick
