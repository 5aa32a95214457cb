#pragma once

#include <string>

#include "engine/input/desktop.h"

namespace tarnwick {

namespace OpenURLWrapper {

/// Opens a web address in the system's browser. An empty one, which is a link that is not set, does nothing.
inline void Open(const std::string& url) {
    if (!url.empty()) Desktop::OpenUrl(url);
}

}  // namespace OpenURLWrapper

}  // namespace tarnwick
