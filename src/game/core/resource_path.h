#pragma once

#include <string>

#include "game/core/ui_window_id.h"

namespace tarnwick {

namespace ResourcePath {

/// The name under which a window's template is registered.
inline std::string GetUIPrefabPath(UIWindowId uiWindowId) { return "UI/" + EnumName(uiWindowId); }

}  // namespace ResourcePath

}  // namespace tarnwick
