#pragma once

#include "game/blocks/travelling_carrier.h"

namespace tarnwick {

/// A boat of ice that sails its course while players run, with blades that turn at their own pace.
class IcebergMove : public TravellingCarrier {
public:
    /// The boat's.
    Ref<tarnwick::Animator> icebergAnimator;
    /// The blades', which may be missing.
    Ref<tarnwick::Animator> bladeAnimator;
    float bladeSpeed = 1;

    void Pause() override;
    void Unpause() override;

protected:
    Ref<tarnwick::Animator> Travel() const override { return icebergAnimator; }
    void Update() override;
};

/// A raft of cooled rock that drifts over the lava while players run.
class VolcanoRockMove : public TravellingCarrier {
public:
    /// The rock's.
    Ref<tarnwick::Animator> icebergAnimator;

    VolcanoRockMove() {
        startSoundFxString = "SFX_Level_Iceberg_Boat_Start";
        stopSoundFxString = "SFX_Level_Iceberg_Boat_Stop";
    }

protected:
    Ref<tarnwick::Animator> Travel() const override { return icebergAnimator; }
};

}  // namespace tarnwick
