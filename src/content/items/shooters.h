/*
 * Declares the builder that sets up a hockey shooter on a given object.
 */
#pragma once

namespace tarnwick {

class GameObject;

void BuildHockeyShooter(GameObject& root);

}  // namespace tarnwick
