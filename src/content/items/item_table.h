#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace tarnwick {

class Placeable;
class PlaceableMetadataList;

/// Registers each item under its name, and its pickable under that name plus " Pickable".
void RegisterItems();

/// Adds the table of block numbers to the scene that is being built.
PlaceableMetadataList& AddBlockTable();

/// The prototypes of the numbered items, by block number.
std::vector<Ref<Placeable>> AllItems();
/// The prototype of an item or a variant. Throws for an unknown name.
Placeable& ItemNamed(std::string_view name);

}  // namespace tarnwick
