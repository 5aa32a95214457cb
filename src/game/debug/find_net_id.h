#pragma once

#include <array>
#include <string>

#include "engine/net/net_types.h"
#include "engine/scene/component.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

/// A debug aid: every fifth press of Inventory, on any controller, logs the first hundred networked objects.
class FindNetID : public Component, public InputReceiver {
public:
    /// Looked up once, at the start.
    NetId netId = 0;
    Ref<GameObject> result;

    void ReceiveEvent(InputEvent& e) override;

private:
    void Start() override;
    void LogObjects();

    /// The last object seen under each id.
    std::array<std::string, 100> objs;
    int buttonTrigger = 0;
};

}  // namespace tarnwick
