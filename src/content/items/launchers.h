/*
 * Four launcher builders with the signature that the item table's build pointer takes.
 */
#pragma once

namespace tarnwick {

class GameObject;

void BuildCrossbow(GameObject& root);
void BuildFlamingBallLauncher(GameObject& root);
void BuildPaperPlaneLauncher(GameObject& root);
void BuildAnimalCannon(GameObject& root);

}  // namespace tarnwick
