/*
 * Binds a controller to another pad, or to none, and logs only a real change, with an empty name
 * for a missing pad.
 */
#include "game/input/device_controller.h"

#include "engine/input/pad.h"

namespace tarnwick {
namespace {

std::string DeviceName(Ref<Pad> device) { return device ? device->Name() : ""; }

}  // namespace

void DeviceController::SetInputDevice(Ref<Pad> newDevice) {
    if (newDevice != device) {
        Log::Info("Device for controller {} changed from {} to {}", SceneObject().Name(), DeviceName(device),
                  DeviceName(newDevice));
    }
    device = newDevice;
}

}  // namespace tarnwick
