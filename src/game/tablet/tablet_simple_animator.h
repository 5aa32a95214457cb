/*
 * Plays one colour fade at a time on an image: FadeColor replaces the held routine, even one still
 * running, and Update steps it until it is done.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/tablet/value_tweeners.h"

namespace tarnwick {

/// Fades an image from one colour to another.
class TabletSimpleAnimator : public Component {
public:
    Ref<Image> targetImage;

    void FadeColor(Color startColor, Color endColor, float duration, Easings::Functions easingFunc) {
        anim = Tween<ImageColorTweener>(targetImage, startColor, endColor, duration, easingFunc)->PrimeAndAnimate();
    }

private:
    void Update() override {
        if (!anim.IsDone()) anim.Step();
    }

    Routine anim;
};

}  // namespace tarnwick
