#pragma once

#include "engine/net/net_component.h"
#include "game/character/animals.h"

namespace tarnwick {

/// The prompt above one player's slot in the hub.
// TODO(net): everything else, and showing and relaying the name.
class playerJoinIndicator : public NetComponent {
public:
    bool altSkin = false;

    void setAnimalName(Animals /*animal*/, bool wearsSkin) { altSkin = wearsSkin; }
};

}  // namespace tarnwick
