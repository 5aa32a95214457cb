#pragma once

#include "sdk/reachability.h"

namespace tarnwick {

struct NetworkConnectivityStatus {
    static bool Connected() { return internetReachability != Reachability::NotReachable; }
};

/// Whether online content, players' levels and chat may be shown on this device.
struct PlatformFeatureRestrictions {
    static bool HideOnlineContent() { return IsNotConnected(); }
    static bool IsNotConnected() { return !NetworkConnectivityStatus::Connected(); }
    static bool IsUGCRestricted() { return false; }
    static bool MustHideAllUGC() { return false; }
};

}  // namespace tarnwick
