#pragma once

#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class AnimalCannon;
class Animator;
class Character;
class LineRenderer;
class SpriteRenderer;
class Teleporter;

/// Fires a puck at a fixed pace. A shot is no flying body: it is cast along its line at once, through ready
/// teleporters and animal cannons, and only its look takes time: a streak to where it ended and a loose puck that
/// bounces off there. Each machine shoots for itself, and kills only the characters it controls.
class HockeyShooter : public ActiveBlock {
public:
    /// Made for each leg of a shot.
    Template puckStreak;
    /// Made where a shot ends.
    Template puckSprite;
    float initialDelay = 0;
    /// Seconds between shots at rate of fire 1.
    float interval = 3;
    /// Triggers "Shoot" and "Reset".
    Ref<Animator> anim;
    /// The muzzle, and a point ahead of it: shots run from the first towards the second.
    Ref<GameObject> rayStart, rayEnd;
    float pushCharacterStrength = 12;
    float verticalPushExtra = 6;
    LayerMask puckInteractsLayers;
    Vec2 boxcastSize{0.25f, 0.25f};
    /// Marks where a shot ended for three steps, so that what opens for projectiles notices it.
    Ref<GameObject> impactProjectileTrigger;
    int puckSpriteSortingOrder = 20;

    /// Redirections after which a shot is lost: two teleporters that face each other would send it for ever.
    static constexpr int kMostRedirections = 100;

    void UpdateInitialDelay();
    // The shooter's clip calls these.
    void ShootProjectile();
    void WarningSound();
    void ShootingSound();

    void Disable() override;
    void Enable() override;
    void Activate() override;
    void Act(float deltaTime) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

    /// The streaks of the last shot, each from its start to its end.
    const std::vector<std::pair<Vec2, Vec2>>& LastShotLegs() const { return lastShotLegs; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ThrowPuck(Vec2 rayStart, Vec2 rayDir, int recursions);
    CastHit FirstHitBeyondSelf(Vec2 from, Vec2 way) const;
    bool DoRedirect(Vec2 rayStart, Vec2 rayEnd, int recursions);
    Ref<Teleporter> FindTeleporter(Vec2 from, Vec2 way, Vec2& hitPoint) const;
    Ref<AnimalCannon> FindAnimalCannon(Vec2 from, Vec2 way, Vec2& hitPoint) const;
    void TeleportPuck(Vec2 rayDir, Vec2 hit, Teleporter& teleporter, int recursions);
    void ShootPuck(AnimalCannon& cannon, int recursions);
    Ref<GameObject> MakeStreak(Vec2 start, Vec2 end, Vec2 normal, bool showPuck);
    void ShowProjectileTrigger(Vec2 position);
    void HideProjectileTrigger();

    float modInterval = 0;
    float lastShot = 0;
    bool shooting = false;
    bool addImpulseSwitch = false;
    Vec2 impulseToAdd;
    Ref<Character> impulseTarget;
    Ref<Teleporter> lastTraversedTeleporter;
    Ref<AnimalCannon> lastShotCannon;
    /// Physics steps left until the impact mark goes; -1 while none shows.
    int impactStepsLeft = -1;
    std::vector<std::pair<Vec2, Vec2>> lastShotLegs;
};

/// The loose puck where a shot ended: it waits a moment, then hops off and falls, spinning.
class PuckSprite : public Component {
public:
    float initialVelocityUp = 4;
    float gravity = -30;
    float hitFreezeTime = 0.08f;
    float destroyAfterTime = 2;
    float rotationSpeed = 6;  // degrees a second, times a random factor up to 100
    float bounciness = 0.6f;
    Vec2 normalOfCollision;
    Ref<SpriteRenderer> spriteRenderer;

    void SetSortingLayer(const char* layer, int order);

private:
    void Start() override;
    void Update() override;

    Vec2 velocity;
    float hitFreezeTimer = 0;
};

/// The trail of one leg of a shot: it slides from the muzzle to the end, follows a loose puck, and goes.
class PuckStreak : public Component {
public:
    float minStreakTime = 0.08f;
    float maxStreakTime = 0.25f;
    float maxStreakLength = 20;
    int lineSegments = 5;
    Ref<PuckSprite> puckSprite;
    Ref<LineRenderer> lineRenderer;

    void StartPuck(Vec3 start, Vec3 end, const char* layer, int order);

private:
    void Update() override;
    void DrawLine();

    std::vector<Vec3> linePoints;
    Vec3 startpointA, endpointA;
    float timeSinceSpawn = 0;
    float streakTime = 0;
    bool updatedStarted = false;
};

}  // namespace tarnwick
