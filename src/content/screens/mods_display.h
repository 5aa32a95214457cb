#pragma once

namespace tarnwick {

class GameObject;
class ModsDisplayController;

/// Adds the panel of active modifiers and unusual rules at the left edge of the screen. The hub and every level put
/// one below their interface camera.
ModsDisplayController& AddModsDisplay(GameObject& parent);

}  // namespace tarnwick
