#pragma once

#include "game/core/level_name.h"

namespace tarnwick {

/// A hub door's identity on the wire. A level's door carries its level's number, except that the four custom slots
/// take 16 to 19 and push the numbered levels from SPACELEVEL on up by four.
enum class PortalID { CUSTOMA = 16, CUSTOMB, CUSTOMC, CUSTOMD };

constexpr PortalID PortalOf(LevelName level) {
    const int number = static_cast<int>(level);
    return static_cast<PortalID>(level >= LevelName::SPACELEVEL && number < levelCount ? number + 4 : number);
}

}  // namespace tarnwick
