#pragma once

#include "game/input/controller.h"

namespace tarnwick {

class Pad;

/// A controller that can be bound to a pad.
class DeviceController : public Controller {
public:
    virtual void SetInputDevice(Ref<Pad> newDevice);
    Ref<Pad> GetInputDevice() const { return device; }

    ControllerType GetControllerType() const override { return ControllerType::GENERIC; }
    bool IsUsingPosition() const override { return false; }
    Vec2 GetVector(bool /*absolute*/ = false) override { return {}; }

protected:
    Ref<Pad> device;
};

}  // namespace tarnwick
