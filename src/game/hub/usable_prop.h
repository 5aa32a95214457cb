#pragma once

#include <vector>

#include "engine/net/net_component.h"
#include "game/input/input_event.h"

namespace tarnwick {

class Character;
class LobbyPlayer;

/// A thing in the hub that a character standing at it can use.
// TODO(hub): all of it.
class UsableProp : public NetComponent {
public:
    std::vector<Ref<Character>> hoverCharacters;

    virtual bool Use(Ref<LobbyPlayer> /*lobbyPlayer*/, InputKey /*usedInputKey*/) { return false; }
};

}  // namespace tarnwick
