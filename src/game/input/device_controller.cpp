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

void DeviceController::DebugOutputAllReceivers() const {
    std::string line = "Receivers for controller " + DeviceName(device) + ":\n";
    for (const Ref<InputReceiver>& receiver : GetAllReceivers()) line += (receiver ? NameOf(receiver) : "null") + "\n";
    Log::Info(line);
}

}  // namespace tarnwick
