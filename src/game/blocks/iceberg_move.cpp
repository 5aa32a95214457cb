/*
 * Keeps the blades' animator in step with the boat: it gets their speed each update, and its
 * playback stops and resumes with the carrier.
 */
#include "game/blocks/iceberg_move.h"

#include "engine/animation/animator.h"

namespace tarnwick {

void IcebergMove::Update() {
    if (bladeAnimator) bladeAnimator->SetFloat("Speed", bladeSpeed);
}

void IcebergMove::Pause() {
    TravellingCarrier::Pause();
    if (bladeAnimator) bladeAnimator->speed = 0;
}

void IcebergMove::Unpause() {
    TravellingCarrier::Unpause();
    if (bladeAnimator) bladeAnimator->speed = 1;
}

}  // namespace tarnwick
