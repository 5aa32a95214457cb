/*
 * Listens to all controllers and logs the names of the networked objects with IDs 0 to 99.
 */
#include "game/debug/find_net_id.h"

#include "engine/net/net_objects.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"

namespace tarnwick {

void FindNetID::Start() {
    SceneObject().MakePersistent();
    Controller::AddGlobalReceiver(this);
    result = NetObjects::Find(netId);
}

void FindNetID::ReceiveEvent(InputEvent& e) {
    constexpr int kPressesForList = 5;
    if (!e.IsPress(InputKey::Inventory)) return;

    // Runs 1, 2, 3, 4, 0, so the fifth press logs.
    buttonTrigger = (buttonTrigger + 1) % kPressesForList;
    if (buttonTrigger == 0) LogObjects();
}

void FindNetID::LogObjects() {
    for (NetId id = 0; id < objs.size(); ++id) {
        // An object that has gone keeps its last seen name and is still listed.
        if (const auto object = NetObjects::Find(id)) objs[id] = object->Name();
        if (!objs[id].empty()) Log::Info("Net ID: {} - {}", id, objs[id]);
    }
}

}  // namespace tarnwick
