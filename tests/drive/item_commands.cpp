#include "drive/drive.h"
#include "engine/scene/template.h"
#include "game/blocks/active_block.h"
#include "game/core/events/match_events.h"

namespace tarnwick::drive {
namespace {

/// `item-put NAME X Y [ROTATION [mirrored]]` stands an item in the level as if a player had placed it.
const Command put("item-put", [](Arguments& args, Json& answer) {
    const std::string name = args.Word();
    const Vec2 at{args.Float(), args.Float()};
    const float rotation = args.Empty() ? 0 : args.Float();
    Placeable& piece = *Instantiate(Templates::Get(name), WithZ(at), rotation).GetComponent<Placeable>();
    if (!args.Empty() && args.Word() == "mirrored") piece.SceneObject().SetLocalScale(Vec3(-1, 1, 1));
    piece.SetPickedUp(true);
    piece.EnablePlacement(true);
    const Ref<Placeable> placing = piece;
    RunFrames(1);
    if (!placing) throw std::runtime_error("the scene changed under the item");
    placing->Place(1, true, true);
    answer["id"] = placing->id;
});

/// `item-hold NAME X Y` shows an item as it is while a player holds it.
const Command hold("item-hold", [](Arguments& args, Json& answer) {
    const std::string name = args.Word();
    const Vec2 at{args.Float(), args.Float()};
    Placeable& piece = *Instantiate(Templates::Get(name), WithZ(at)).GetComponent<Placeable>();
    piece.SetPickedUp(true);
    piece.EnablePlacement(true);
    answer["id"] = piece.id;
});

/// `item-phase play|place` starts a phase for the items alone; a run also sets them going.
const Command phase("item-phase", [](Arguments& args, Json&) {
    const bool play = args.Word() == "play";
    GameEventManager::SendEvent(StartPhaseEvent(play ? GamePhase::PLAY : GamePhase::PLACE));
    RunFrames(2);
    if (!play) return;
    for (const auto& block : GameObject::FindAllOfType<ActiveBlock>()) {
        if (block->placed) block->SetActive(true);
    }
});

}  // namespace
}  // namespace tarnwick::drive
