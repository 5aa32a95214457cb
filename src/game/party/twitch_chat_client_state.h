#pragma once

#include <vector>

#include "engine/net/net_component.h"

namespace tarnwick {

/// The viewers' votes, as every machine sees them.
// TODO(party): all of it.
class TwitchChatClientState : public NetComponent {
public:
    static inline Ref<TwitchChatClientState> instance;

    /// Network numbers.
    std::vector<int> playersWithTwitchItem;
};

}  // namespace tarnwick
