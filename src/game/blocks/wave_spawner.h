#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Keeps a wave that travels along the world's x axis coming round: once it is beyond `endPoint`, it is shifted by
/// `startPoint`, which with the defaults takes it from beyond 40 back by 81. What moves the wave is its own.
class WaveSpawner : public Component {
public:
    Ref<GameObject> waveOfDoom;
    float endPoint = 40;     // world x
    float startPoint = -81;  // a shift in world x

private:
    void Update() override {
        if (!waveOfDoom || waveOfDoom->Position().x <= endPoint) return;
        waveOfDoom->SetPosition(waveOfDoom->Position() + Vec3(startPoint, 0, 0));
    }
};

}  // namespace tarnwick
