/*
 * Eases a local pose along a curve, one step a frame, while a delayed destruction already counts
 * down.
 */
#include "game/character/arrow_hit_debris.h"

namespace tarnwick {

void ArrowHitDebris::StartSettleHitDebris(Vec3 startLocal, Vec3 endLocalDiff, float startRotation,
                                          float endRotationDiff, float timeOfSettle) {
    StartRoutine(Settle(startLocal, endLocalDiff, startRotation, endRotationDiff, timeOfSettle));
    Destroy(SceneObject(), destroyAfterSeconds);
}

Routine ArrowHitDebris::Settle(Vec3 start, Vec3 shift, float startRotation, float turn, float seconds) {
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        const float blend = easeSettle.Evaluate(elapsed / seconds);
        // Only the move is clamped: at a blend of 1.1 the shift stops at its end and the turn goes
        // to 110%.
        SceneObject().SetLocalPosition(start + shift * Clamp01(blend));
        SceneObject().SetLocalRotation(startRotation + turn * blend);
        co_await NextFrame();
    }
}

}  // namespace tarnwick
