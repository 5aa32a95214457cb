#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/core/easings.h"
#include "game/tablet/tweener.h"

namespace tarnwick {

/// Moves one value of a target along an easing curve, and ends exactly on the end value. With a duration of 0 it is
/// done before it has written anything.
template <class Target, class Value, void (*Write)(Target&, Value)>
class ValueTweener : public TimedTweener {
public:
    ValueTweener(Ref<Target> target, Value start, Value end, float duration, Easings::Functions easingFunc)
        : TimedTweener(duration), target(target), start(start), end(end), easingFunc(easingFunc) {}

    void Prime() override { Write(*target, start); }
    void Update() override {
        TimedTweener::Update();
        Write(*target, IsDone() ? end : Blend(Easings::Interpolate(time / duration, easingFunc)));
    }

private:
    /// Curves may overshoot, and only a colour must not follow them.
    Value Blend(float share) const {
        if constexpr (std::is_same_v<Value, Color>) {
            return Lerp(start, end, Clamp01(share));
        } else {
            return start + (end - start) * share;
        }
    }

    Ref<Target> target;
    Value start;
    Value end;
    Easings::Functions easingFunc;
};

namespace tween_writers {
inline void Alpha(CanvasGroup& group, float alpha) { group.alpha = alpha; }
inline void Tint(Graphic& image, Color color) { image.color = color; }
inline void Scale(GameObject& object, Vec3 scale) { object.SetLocalScale(scale); }
inline void Position(UiRect& rect, Vec2 position) { rect.SetAnchoredPosition(position); }
}  // namespace tween_writers

using CanvasGroupAlphaTweener = ValueTweener<CanvasGroup, float, tween_writers::Alpha>;
using ImageColorTweener = ValueTweener<Graphic, Color, tween_writers::Tint>;
using LocalScaleTweener = ValueTweener<GameObject, Vec3, tween_writers::Scale>;
using AnchoredPositionTweener = ValueTweener<UiRect, Vec2, tween_writers::Position>;

}  // namespace tarnwick
