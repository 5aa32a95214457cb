#pragma once

#include "engine/net/net_component.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

class BoxCollider;
class Controller;

/// One player's hand in every phase in which players point instead of run.
// TODO(cursors): movement, looks, input, idle time, commands and the other synchronised values.
class Cursor : public NetComponent, public InputReceiver {
public:
    Synced<int> networkNumber{*this};
    Synced<int> localNumber{*this};
    Ref<BoxCollider> BoundingBox;
    float extraZoomCurrent = 1;  // widens the camera's frame in free play

    void SetLocalController(Ref<Controller> /*controller*/) {}
    void ReceiveEvent(InputEvent& /*e*/) override {}
};

}  // namespace tarnwick
