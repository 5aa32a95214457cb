/*
 * Five builders, each used by the item table as the build function of one numbered item.
 */
#pragma once

namespace tarnwick {

class GameObject;

void BuildPunchingBlock(GameObject& root);
void BuildBeehive(GameObject& root);
void BuildBlackhole(GameObject& root);
void BuildPunchingPlant(GameObject& root);
void BuildMagnet(GameObject& root);

}  // namespace tarnwick
