#pragma once

#include <filesystem>
#include <string_view>

#include "engine/map/map_object.h"

namespace tarnwick {

/// Builds the object layers of a map in the JSON format of the Tiled editor. Call it from a scene's builder, so that
/// everything wakes together.
///
/// A tile is one unit, and the middle of the bottom left tile is the origin. Each object becomes a root, or a child of
/// what its property "parent" points at, and is named by its name or else its class. Once all exist, the template that
/// its class names is built on each, in the file's order; an object without a class is a bare marker. The map itself
/// comes last, as one more object with the map's class and properties, and is what these return.
///
/// They throw, naming the fault, for a malformed map or a class without a template.
MapObject& LoadTiledMap(const std::filesystem::path& file);
MapObject& BuildTiledMap(std::string_view json);

}  // namespace tarnwick
