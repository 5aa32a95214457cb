#pragma once

#include "engine/core/curve.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Collider;
class Image;
class Rigidbody;
class Text;
class UnLockInfo;
class ZoomCamera;

/// Hangs in a level with what a player has earned. The first touch of a character or a hazard pops it: the unlock is
/// written into that player's save there and then, and the box falls and opens where it lands, or flies to the middle
/// of the screen when it falls into a pit or lands nowhere.
class UnLockBox : public ActiveBlock {
public:
    bool popped = false;
    bool landed = false;
    Ref<Animator> animator;  // triggers "Pop", "Open", "OpenCenter"
    Ref<Rigidbody> rb;
    float gravitySpeed = 1;
    Ref<ZoomCamera> zoomCamera;
    float centerInCameraTime = 2;
    float removeFromSceneTime = 10;
    bool moving = false;
    Curve x, y;  // the flight's easing over 0..1
    float belowCenterY = -1.5f;
    float sizeScaleMod = 1;
    Ref<UnLockInfo> currentUnLockInfo;
    Vec2 prePauseVelocity;
    Ref<Collider> box;
    Ref<Text> upperText, lowerText, steamNameText;
    Ref<class SpriteRenderer> unlockImage;
    Vec2 pictureFrame{0, 0};  // units: the prize's picture is scaled to fit it; left as drawn when zero
    float poppedTimer = 7;

    void SetupUnlockTextAndImage(UnLockInfo& unlock);
    void Pop();
    void RemoveCameraTarget();
    void Tint() override {}
    void ToPlaceMode(bool enableSelection) override;
    void Pause() override;
    void Unpause() override;

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    /// A saw that switches on for the run may touch the box before the box takes part in it: it pops then.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnCollisionEnter(const Collision& collision) override;
    void FlyToCentre();
    Routine ToCenterScreen();
    void WriteUnlock() const;
};

}  // namespace tarnwick
