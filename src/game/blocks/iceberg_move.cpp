#include "game/blocks/iceberg_move.h"

#include "engine/animation/animator.h"

namespace tarnwick {

void IcebergMove::Update() {
    if (BladeAnimator) BladeAnimator->SetFloat("Speed", bladeSpeed);
}

void IcebergMove::Pause() {
    TravellingCarrier::Pause();
    if (BladeAnimator) BladeAnimator->speed = 0;
}

void IcebergMove::Unpause() {
    TravellingCarrier::Unpause();
    if (BladeAnimator) BladeAnimator->speed = 1;
}

}  // namespace tarnwick
