#include "content/items/block_table.h"

#include "game/snapshots/placeable_metadata_list.h"

namespace tarnwick {

void AddBlockTable() {
    // TODO(blocks): fill allBlockTemplates, extraBlocks and teleporterTemplateMetadata.
    GameObject::Create("Placeable Metadata List").AddComponent<PlaceableMetadataList>();
}

}  // namespace tarnwick
