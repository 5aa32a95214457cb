#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace tarnwick {

class GameObject;
class SpinObject;
class SpriteRenderer;

/// Registers the decorations that any map can use. docs/architecture.md lists them under "Levels".
void RegisterLevelProps();

/// A picture that cannot be touched: behind the graph paper, so that builders see what counts.
SpriteRenderer& AddLevelProp(GameObject& parent, Sprite sprite, Vec2 position = {});
/// Rocks an object about its origin, by `degrees` to either side.
void AddSway(GameObject& object, float degrees, float seconds = 3.2f);
SpinObject& AddSpin(GameObject& object, float degreesPerSecond);

}  // namespace tarnwick
