#pragma once

#include <string_view>

#include "engine/core/math.h"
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

/// The two ends of a start line on `ground` between the x of `fromTo`, and the spots where runners wait beside it:
/// the children "Start Point", "Start Point 2" and "Spectators" that a level's markers name.
void AddStartLine(GameObject& root, Vec2 fromTo, float ground);
/// A waving flag whose pole stands on the origin, with the spots of those who reached it below "Spectators".
void AddGoalFlag(GameObject& root, const char* sortingLayer);

}  // namespace tarnwick
