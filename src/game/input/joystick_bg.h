#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Image;
class TouchStick;

/// The faint stick that shows where to put a thumb while the real one is unseen.
class JoystickBG : public Component {
public:
    Ref<TouchStick> joystick;
    Ref<Image> imagea;
    Ref<Image> imageb;

private:
    void Update() override;
};

}  // namespace tarnwick
