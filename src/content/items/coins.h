#pragma once

namespace tarnwick {

class GameObject;

void BuildCoin(GameObject& root);

}  // namespace tarnwick
