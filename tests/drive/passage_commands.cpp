// What the teleporters, doors and blocks that give way are doing, for scenarios that compare machines.

#include "drive/drive.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/teleporter.h"

namespace tarnwick::drive {
namespace {

/// Answers `teleporters`: each one's `id`, `at`, the `twin`'s id (0 without one), its `colour` and whether it is `ready`.
const Command teleporters("teleporters", [](Arguments&, Json& answer) {
    answer["teleporters"] = Json::array();
    for (const auto& teleporter : Teleporter::AllTeleporters) {
        if (!teleporter || !teleporter->placed || teleporter->markedForDestruction) continue;
        answer["teleporters"].push_back(
            {{"id", teleporter->ID},
             {"at", ToJson(teleporter->SceneObject().Position2D())},
             {"twin", teleporter->Destination ? teleporter->Destination->ID : 0},
             {"colour", teleporter->grid ? teleporter->grid->color.ToHex() : ""},
             {"ready", teleporter->ready}});
    }
});

}  // namespace
}  // namespace tarnwick::drive
