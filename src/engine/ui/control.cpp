/*
 * Decides whether a control responds, asking the groups only if its own flag is set.
 */
#include "engine/ui/control.h"

#include "engine/ui/ui_parts.h"

namespace tarnwick {

bool Control::IsInteractable() const { return interactable && UiParts::GroupsAbove(SceneObject(), true).interactable; }

}  // namespace tarnwick
