#pragma once

#include "game/blocks/placeable.h"

namespace tarnwick {

class Animator;
class BombKillzone;

/// Placed like any piece, it burns its fuse, blows away the pieces in its area, and goes itself. Its placement counts
/// only once it has gone off. It never hurts a character.
class Bomb : public Placeable {
public:
    Ref<BombKillzone> killzone;
    /// It will light its fuse when placed.
    bool bombArmed = true;
    bool bombExploded = false;
    Ref<SpriteRenderer> bombSprite;
    /// "Placed" lights the fuse; its states "Explode" and "Done" follow.
    Ref<Animator> bombAnimator;
    std::string explodeSoundString;
    std::string fuseSoundString;

    /// For the animation: the bang.
    void ExplodeSound();
    /// For the animation, after the bang: the bomb goes, and its placement is reported.
    void FinishExplode();
    virtual void OnExplode();

    void Disable() override;
    void Enable() override;
    void EnablePlacement(bool showGuides) override;
    void Place(int playerNumber) override;
    void Place(int playerNumber, bool sendEvent, bool force) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetKillzoneOn(bool on);
};

}  // namespace tarnwick
