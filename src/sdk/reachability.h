#pragma once

namespace tarnwick {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// What the device says of its network. A desktop has no reliable way to tell, so it reads as reachable, and a request
/// that fails says otherwise.
inline Reachability internetReachability = Reachability::ViaLocalNetwork;

}  // namespace tarnwick
