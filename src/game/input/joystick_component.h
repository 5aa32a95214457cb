#pragma once

#include "game/frame/component_base.h"

namespace tarnwick {

class TouchStick;

/// Keeps the placeholder of the movement stick in step with the stick.
class JoystickComponent : public ComponentBase {
public:
    void Publish() override;
    void OnAwake() override;
    void OnUpdate(float deltaTime, float realDeltaTime) override;

    void DeactivateLeftJoystick();

private:
    void FindPlaceholder();

    Ref<GameObject> fakeLeftJoystick;
    Ref<TouchStick> leftJoystick;
};

}  // namespace tarnwick
