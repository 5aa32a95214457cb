#pragma once

#include <string>

#include "engine/text/localization.h"

namespace tarnwick {

/// A region of the relay service.
// TODO(services): its addresses and ping.
class AvailableRegion {
public:
    std::string name;

    std::string LocalizedName() const { return Translate("Network/" + name); }
};

}  // namespace tarnwick
