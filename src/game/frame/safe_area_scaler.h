#pragma once

#include "engine/scene/component.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {

/// Scales its object by the settings' `safeAreaScaleRatio`, whenever that changes.
class SafeAreaScaler : public Component {
public:
private:
    void LateUpdate() override {
        const float ratio = GameTuning::Instance().safeAreaScaleRatio;
        if (ratio == currentSafeAreaRatio) return;
        currentSafeAreaRatio = ratio;
        SceneObject().SetLocalScale(Vec3(ratio));
    }

    float currentSafeAreaRatio = 1;
};

}  // namespace tarnwick
