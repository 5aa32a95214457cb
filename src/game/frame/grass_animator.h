#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

class SpriteRenderer;

/// Flips many sprites through one list of frames, each from a random point.
class GrassAnimator : public Component {
public:
    float framerate = 12;
    std::vector<Sprite> grassSpriteAnimation;
    std::vector<Ref<SpriteRenderer>> grassSR;
    /// Otherwise the frames run back and forth.
    bool loop = false;

    /// Also to be called after the frames were changed.
    void Start() override;

private:
    void OnEnable() override { routine = StartRoutine(UpdateGrass()); }
    void OnDisable() override { routine.Stop(); }
    Routine UpdateGrass();
    void ShowNextFrames();

    /// For each sprite, its frame; negative on the way back.
    std::vector<int> grassNum;
    RoutineHandle routine;
};

}  // namespace tarnwick
