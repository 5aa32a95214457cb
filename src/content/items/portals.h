#pragma once

namespace tarnwick {

class Animator;
class AutoDoor;
class GameObject;

/// A door's panel, hung from `hinge`, that rolls up in `opening` seconds and drops in `closing` (with a little bounce),
/// switching the door's solid part and putting out whoever it catches as it drops.
Animator& AddDoorPanelClips(GameObject& hinge, AutoDoor& door, float opening, float closing);

void BuildTeleporter(GameObject& root);
void BuildTimedDoor(GameObject& root);
void BuildOneWayDoor(GameObject& root);

}  // namespace tarnwick
