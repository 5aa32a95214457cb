#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class HoneyPiece;
class SpriteRenderer;

/// Glows over placed honey that rides on something that moves, while nothing is glued to it yet: what is put there
/// will travel along.
class CanAttachIndicator : public Component {
public:
    Ref<HoneyPiece> honeyPiece;
    /// Alpha a second is four times this while it fades in, and eight times while it fades out.
    float changeSpeed = 0.01f;
    float currentAlpha = 0;

    bool ShouldShow() const;

private:
    void Start() override;
    void Update() override;
    void SetAlpha(float alpha);

    Ref<SpriteRenderer> spriteRenderer;
    Color initialColor;
};

}  // namespace tarnwick
