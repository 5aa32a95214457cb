#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class BoxCollider;
class Collider;
class SpriteRenderer;

/// Every interval it opens or shuts: a column of water lifts its cap, and whoever stands there, to full height, then
/// lets them down again.
class FireHydrant : public ActiveBlock {
public:
    /// The column; its height and middle follow it.
    Ref<BoxCollider> geyser;
    /// Rides on top of the column.
    Ref<GameObject> cap;
    Ref<Collider> capProjectile;
    /// The water's picture, stretched with the column.
    Ref<SpriteRenderer> columnArt;
    float interval = 2;  // seconds at the normal speed
    float riseTime = 0.5f;
    /// At 0 or below the column drops at once.
    float fallTime = 0.8f;
    float riseHeight = 3;
    float timer = 0;
    bool on = false;
    bool animating = false;
    Ref<Animator> hydrantAnimator;
    float height = kLowest;

    static constexpr float kLowest = 0.001f;

    void Disable() override;
    void Enable() override;
    void Act(float deltaTime) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    /// The column carries what stands on it while it rises or falls.
    ModifierList GetPhysicsModifier() override;

protected:
    void Start() override;

private:
    /// `moving` while the column rises or falls in play, rather than being put at a height.
    void ApplyHeight(bool moving);

    float velocity = 0;  // of the column's top, in units a second
};

}  // namespace tarnwick
