/*
 * Declares builders, named for moving and turning items, that each take a root object.
 */
#pragma once

namespace tarnwick {

class GameObject;

void BuildFloatingPlatform(GameObject& root);
void BuildRailPlatform(GameObject& root);
void BuildRotatingPlank(GameObject& root);
void BuildRotatingCross(GameObject& root);
void BuildFerrisWheel(GameObject& root);
void BuildTreadmill(GameObject& root);

}  // namespace tarnwick
