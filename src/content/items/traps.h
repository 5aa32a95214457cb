#pragma once

namespace tarnwick {

class GameObject;

// Traps that move: saws, swinging weights, spikes, flames, a flipping block, and a hydrant that lifts.
void BuildSpinningSaw(GameObject& root);
void BuildLinearSaw(GameObject& root);
void BuildSwingingAxe(GameObject& root);
void BuildWreckingBall(GameObject& root);
void BuildPressureSpikes(GameObject& root);
void BuildLighter(GameObject& root);
void BuildFlippingBlock(GameObject& root);
void BuildFireHydrant(GameObject& root);

}  // namespace tarnwick
