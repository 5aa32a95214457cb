#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class SpriteRenderer;

/// Rows of waves on a stretch of water, behind and before the players, each row with its tint and pace.
class WaveSystem : public Component {
public:
    Ref<GameObject> frontwaves, backwaves, veryFrontWaves;
    Color frontWaveColor = colors::kWhite, backWaveColor = colors::kWhite, veryFrontWaveColor = colors::kWhite;
    float frontAnimatorSpeed = 1, backAnimatorSpeed = 1, veryFrontAnimatorSpeed = 1;
    /// Applies the tints and paces again in every frame, so that they can be changed while it runs.
    bool updateAlways = false;
    bool dontUpdateLayerOrder = false;

protected:
    void Start() override;
    void Update() override;

private:
    struct Row {
        std::vector<Ref<SpriteRenderer>> sprites;
        std::vector<Ref<tarnwick::Animator>> animators;
    };
    static Row Gather(const Ref<GameObject>& holder);
    void Apply();

    Row front, back, veryFront;
};

}  // namespace tarnwick
