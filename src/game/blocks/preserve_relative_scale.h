#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Keeps something on a character at one size, whatever size the rules give the character.
class PreserveRelativeScale : public Component {
public:
    float relativeScale = 1;

private:
    void LateUpdate() override;

    float lastScale = -1;
};

}  // namespace tarnwick
