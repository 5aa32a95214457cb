#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// Drifts the children of `cloudHolder` along x, and brings each round again between two lines.
class CloudScroller : public Component {
public:
    // In hundredths of a unit a second.
    float cloudScrollSpeed = 0;
    float randomSpeedRange = 0;
    /// The left line and the right.
    Ref<GameObject> cloudStart, cloudEnd;
    Ref<GameObject> cloudHolder;
    bool cloudsEnabled = true;

private:
    struct Cloud {
        Ref<GameObject> object;
        float randomSpeed = 0;
    };

    void Start() override;
    void Update() override;

    std::vector<Cloud> clouds;
};

}  // namespace tarnwick
