#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Turns a picture clockwise, whatever the game's speed.
class Rotate : public Component {
public:
    Ref<GameObject> image;
    float speed = 1;  // degrees a frame

private:
    void Update() override {
        if (image) image->Rotate(-speed);
    }
};

}  // namespace tarnwick
