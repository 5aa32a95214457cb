#pragma once

namespace tarnwick {

class GameObject;

void BuildTeleporter(GameObject& root);

}  // namespace tarnwick
