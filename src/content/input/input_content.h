#pragma once

#include <string>

#include "engine/ui/placement.h"
#include "game/input/input_key.h"

namespace tarnwick {

class GameObject;
class MultiControllerButton;

/// Registers the templates "TouchPanel" (one, in the first scene), "CheaterTemplate", "ControllerDisconnect" (one in
/// each scene in which people play), "ControlTip" and the layout editor.
void RegisterInputContent();

void BuildTouchPanel(GameObject& root);

/// The editor of the touch layout, a window of the window layer, with the templates of its parts.
void RegisterTouchLayoutEditor();

/// The glyph of an action's button, for a prompt.
MultiControllerButton& AddControllerGlyph(GameObject& parent, std::string name, InputKey action,
                                          const Placement& placement);

}  // namespace tarnwick
