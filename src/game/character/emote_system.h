#pragma once

#include "engine/scene/component.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

/// A player's emote wheel.
// TODO(character): the wheel, its lists and its limit.
class EmoteSystem : public Component, public InputReceiver {
public:
    void ReceiveEvent(InputEvent& /*e*/) override {}
};

}  // namespace tarnwick
