#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Turns saw art and runs it to and fro between two heights of x in the world.
class SawSpinAndMove : public Component {
public:
    float spinSpeed = 10;  // degrees a second
    float moveSpeed = 10;  // units a second
    bool goingLeft = true;
    float maxLeft = 0;
    float maxRight = 6;

private:
    void Update() override;
};

}  // namespace tarnwick
