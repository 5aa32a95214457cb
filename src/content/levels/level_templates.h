#pragma once

#include <string_view>

#include "game/character/tag_comparer.h"

namespace tarnwick {

class Collider;
class GameObject;
class Level;

/// Registers the classes that every level's map is made of. docs/architecture.md lists them under "Levels".
void RegisterLevelTemplates();

/// Builds assets/levels/<name>.tmj, whose own class is "Level". For the builder of a scene.
Level& BuildLevelFromMap(std::string_view name);

/// Makes the rectangle or polygon of a map object ground that can be stood on and built on.
Collider& AddGroundCollider(GameObject& root, Tag tags = Tag::Solid);
/// Makes it a trigger.
Collider& AddZone(GameObject& root, Tag tags, int layer);

}  // namespace tarnwick
