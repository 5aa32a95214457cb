#include "game/input/pad_controllers.h"

#include "engine/core/log.h"
#include "engine/input/pad.h"
#include "engine/scene/template.h"
#include "game/core/game_state.h"
#include "game/input/cheat_listener.h"
#include "game/input/device_controller.h"
#include "game/input/pad_controller.h"

namespace tarnwick::PadControllers {

void ListenForCheats(Controller& controller) {
    const Template cheater = Templates::Find("CheaterTemplate");
    if (!cheater) return;

    auto& listener = Instantiate<CheatListener>(cheater, controller.SceneObject());
    listener.SceneObject().SetName("Cheater");
    controller.AddReceiver(listener);
}

void Watch(GameState& state) {
    for (const auto& pad : Pad::All()) Attach(state, *pad);
    Pad::attached.Connect(state, [&state](Pad& device) { Attach(state, device); });
    // The controller keeps the pad, by whose name it knows it again.
    Pad::detached.Connect(
        state, [](Pad& device) { Log::Info("{} Unplugged{}", device.Name(), device.IsAttached() ? "True" : "False"); });
}

void Attach(GameState& state, Pad& device) {
    Ref<DeviceController> bereft;
    for (const auto& entry : state.controllers) {
        const auto controller = entry.As<DeviceController>();
        const Ref<Pad> last = controller ? controller->GetInputDevice() : nullptr;
        if (!last) continue;

        Log::Warning("lastDevice{}d{}", last->Name(), device.Name());
        if (last == &device) {
            Log::Info("Controller with input mask {} and device {} Re-Plugged in", controller->GetControlMask(),
                      device.Name());
            controller->SetInputDevice(device);
            return;
        }
        if (!bereft && !last->IsAttached() && last->Name() == device.Name()) bereft = controller;
    }

    if (bereft) {
        Log::Info(
            "Couldn't find matching existing device: {}. Assigning to controller missing device with input mask {}",
            device.Name(), bereft->GetControlMask());
        bereft->SetInputDevice(device);
        return;
    }

    auto& controller = state.SceneObject().AddChild(device.Name()).AddComponent<PadController>();
    state.controllers.emplace_back(controller);
    controller.SetInputDevice(device);
    ListenForCheats(controller);
    Log::Info("New device {} plugged in with input mask {}", device.Name(), controller.GetControlMask());
}

}  // namespace tarnwick::PadControllers
