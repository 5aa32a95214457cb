#pragma once

#include "engine/core/math.h"

namespace tarnwick {

class GameObject;

/// In a development build, the scene "Rigs": the motion graph over its card, tracing whatever moves there (the arrow
/// keys move a marker), the wall-jump rig's wall of planks, and the network tester cube.
void RegisterDebugRigs();

/// The network tester cube; a development build also stands one beside the tree house's network terminal, where a
/// session carries its colour to every machine.
void AddNetworkTester(GameObject& parent, Vec2 position);

}  // namespace tarnwick
