#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class Player;

// TODO(browser): the other presence texts.
class RichPresenceManager {
public:
    static RichPresenceManager& Instance() {
        static RichPresenceManager instance;
        return instance;
    }

    void SetDefaultPresenceString(Ref<Player> /*player*/) {}
};

}  // namespace tarnwick
