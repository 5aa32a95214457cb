#pragma once

namespace tarnwick {

class GameObject;

void BuildPunchingBlock(GameObject& root);

}  // namespace tarnwick
