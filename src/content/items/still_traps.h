#pragma once

namespace tarnwick {

class GameObject;

// The traps that only wait.
void BuildSpikeBall(GameObject& root);
void BuildBarbedWire(GameObject& root);

}  // namespace tarnwick
