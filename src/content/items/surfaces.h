#pragma once

namespace tarnwick {

class GameObject;

void BuildHoney(GameObject& root);
void BuildIce(GameObject& root);
void BuildSpring(GameObject& root);

// Glued variants: the item with honey already on its top.
void BuildShortPlankGlued(GameObject& root);
void BuildLongPlankGlued(GameObject& root);
void BuildStoneBlockGlued(GameObject& root);

}  // namespace tarnwick
