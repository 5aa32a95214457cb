/*
 * Declares the builder that turns an empty root into an up blower.
 */
#pragma once

namespace tarnwick {

class GameObject;

void BuildUpBlower(GameObject& root);

}  // namespace tarnwick
