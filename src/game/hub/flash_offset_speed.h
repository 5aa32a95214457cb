#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Animator;

/// One of the arrows that flash at the doors in party mode.
class FlashOffsetSpeed : public Component {
public:
    float offset = 0;  // share of a flash by which it runs late
    float speed = 1;   // seconds a flash takes
    Ref<Animator> animator;

    void Show(bool show);
};

}  // namespace tarnwick
