#pragma once

namespace tarnwick {

class GameObject;

void BuildTeleporter(GameObject& root);
void BuildTimedDoor(GameObject& root);
void BuildOneWayDoor(GameObject& root);

}  // namespace tarnwick
