#pragma once

namespace tarnwick {

class GameObject;

// Pieces that do their work once and go: three bombs, and a spray can that paints instead.
void BuildSmallBomb(GameObject& root);
void BuildBomb(GameObject& root);
void BuildBigBomb(GameObject& root);
void BuildSpraypaint(GameObject& root);

}  // namespace tarnwick
