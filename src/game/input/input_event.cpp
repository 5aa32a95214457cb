/*
 * Formats an event as one line of text, ending in an exclamation mark when changed is set.
 */
#include "game/input/input_event.h"

#include <fmt/core.h>

#include "engine/text/numbers.h"

namespace tarnwick {

std::string InputEvent::ToString() const {
    return fmt::format("(Player {}) {}: {} ({}) {}", playerBitMask, EnumName(key), FloatToText(valuef),
                       BoolToText(valueb), changed ? "!" : "");
}

}  // namespace tarnwick
