#pragma once

namespace tarnwick {

class GameObject;

// The items that do nothing but carry.
void BuildCrate(GameObject& root);
void BuildShortPlank(GameObject& root);
void BuildLongPlank(GameObject& root);
void BuildLog(GameObject& root);
void BuildStoneBlock(GameObject& root);
void BuildBrickCorner(GameObject& root);
void BuildBookStack(GameObject& root);
void BuildGardenArch(GameObject& root);

}  // namespace tarnwick
