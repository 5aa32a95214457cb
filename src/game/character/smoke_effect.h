#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class SpriteRenderer;

/// One puff of the `SmokePool`. Its animation ends by calling `donePoofing`.
class SmokeEffect : public Component {
public:
    Ref<Animator> animator;
    Ref<SpriteRenderer> spriteRenderer;
    Vec3 positionOffset;
    Vec3 defaultScale{1, 1, 1};

    void Poof();
    void DonePoofing();

private:
    void Awake() override;
    void SetPlaying(bool playing);
};

}  // namespace tarnwick
