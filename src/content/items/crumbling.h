/*
 * Declares the builders of the crumbling block and the trapdoor.
 */
#pragma once

namespace tarnwick {

class GameObject;

void BuildCrumblingBlock(GameObject& root);
void BuildCollapsingBlock(GameObject& root);

}  // namespace tarnwick
