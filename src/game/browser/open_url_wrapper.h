#pragma once

#include <string>

#include "engine/input/desktop.h"

namespace tarnwick {

/// Where a link leaves the game.
struct OpenURLWrapper {
    static void Open(const std::string& url) { Desktop::OpenUrl(url); }
};

}  // namespace tarnwick
