#pragma once

namespace tarnwick {

class GameObject;

void BuildPunchingBlock(GameObject& root);
void BuildBeehive(GameObject& root);

}  // namespace tarnwick
