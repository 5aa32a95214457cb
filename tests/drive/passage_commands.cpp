// What the teleporters, doors and blocks that give way are doing, for scenarios that compare machines.

#include "drive/drive.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/collapsing_block.h"
#include "game/blocks/crumbling_block.h"
#include "game/blocks/teleporter.h"

namespace tarnwick::drive {
namespace {

/// Answers `teleporters`: each one's `id`, `at`, the `twin`'s id (0 without one), its `colour` and whether it is
/// `ready`.
const Command teleporters("teleporters", [](Arguments&, Json& answer) {
    answer["teleporters"] = Json::array();
    for (const auto& teleporter : Teleporter::allTeleporters) {
        if (!teleporter || !teleporter->placed || teleporter->markedForDestruction) continue;
        answer["teleporters"].push_back({{"id", teleporter->id},
                                         {"at", ToJson(teleporter->SceneObject().Position2D())},
                                         {"twin", teleporter->destination ? teleporter->destination->id : 0},
                                         {"colour", teleporter->grid ? teleporter->grid->color.ToHex() : ""},
                                         {"ready", teleporter->ready}});
    }
});

/// Answers `slabs`: each crumbling block's `at` (where it was placed), `damage` and whether it is `falling`.
const Command slabs("slabs", [](Arguments&, Json& answer) {
    answer["slabs"] = Json::array();
    for (const auto& slab : GameObject::FindAllOfType<CrumblingBlock>()) {
        if (!slab->placed) continue;
        answer["slabs"].push_back(
            {{"at", ToJson(slab->originalPosition)}, {"damage", slab->damageLevel}, {"falling", slab->Falling()}});
    }
});

/// Answers `trapdoors`: each collapsing block's `at` and whether somebody has `stepped` on it.
const Command trapdoors("trapdoors", [](Arguments&, Json& answer) {
    answer["trapdoors"] = Json::array();
    for (const auto& door : GameObject::FindAllOfType<CollapsingBlock>()) {
        if (door->placed)
            answer["trapdoors"].push_back({{"at", ToJson(door->originalPosition)}, {"stepped", door->Collided()}});
    }
});

/// `teleporter-bomb ID` destroys that teleporter as a bomb does, here and on every other machine.
const Command bomb("teleporter-bomb", [](Arguments& args, Json&) {
    const int id = args.Int();
    for (const auto& teleporter : std::vector(Teleporter::allTeleporters)) {
        if (teleporter && teleporter->id == id) return teleporter->DestroySelf(true, true, true);
    }
    throw std::runtime_error("no teleporter has that id");
});

}  // namespace
}  // namespace tarnwick::drive
