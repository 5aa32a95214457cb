#pragma once

#include "engine/net/net_host.h"

namespace tarnwick {

namespace NetUtil {

/// The host's own client counts too.
inline int GetServerConnectedClientCount() { return static_cast<int>(NetHost::Connections().size()); }

}  // namespace NetUtil

}  // namespace tarnwick
