// For scenarios that put pieces into a level. tests/e2e/building.py wraps these.

#include "drive/drive.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/attachment_group.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/rules/room_rules.h"

namespace tarnwick::drive {
namespace {

Json DescribePiece(Placeable& piece) {
    const GameObject& object = piece.SceneObject();
    std::vector<int> group;
    if (piece.attachmentGroup) {
        for (const auto& member : piece.attachmentGroup->AllPieces()) group.push_back(member->id);
    }
    std::sort(group.begin(), group.end());
    return {{"id", piece.id},
            {"name", piece.name},
            {"part", piece.isSubElement},
            {"at", ToJson(object.Position2D())},
            {"rotation", object.Rotation()},
            {"scale", ToJson(XY(object.WorldScale()))},
            {"parent", piece.parentPiece ? piece.parentPiece->id : 0},
            {"group", group},
            {"held", piece.pickedUp},
            {"enabled", piece.Enabled()},
            {"set", piece.isSetPiece}};
}

// Before the level loads, on every device: a creative match whose first placement phase does not end.
const Command endless("build-endlessly", [](Arguments&, Json&) {
    RoomRules& rules = RoomRules::Instance();
    rules.gameMode = GameMode::CREATIVE;
    rules.creativePiecesPerRound = 999;
    rules.usePlaceTimer = false;
});

const Command pieces("pieces", [](Arguments&, Json& answer) {
    answer["pieces"] = Json::array();
    for (const auto& piece : Placeable::allPlaceables) {
        if (!piece->markedForDestruction && (piece->placed || piece->pickedUp)) {
            answer["pieces"].push_back(DescribePiece(*piece));
        }
    }
});

// This device's placement cursor.
const Command hand("hand", [](Arguments&, Json& answer) {
    answer["open"] = false;
    for (const auto& cursor : GameObject::FindAllOfType<PiecePlacementCursor>()) {
        if (!cursor->HasAuthority()) continue;
        answer["open"] = cursor->Enabled() && !cursor->Frozen();
        answer["busy"] = cursor->waitingForPlaceMessageResponse || cursor->placementPhysicsLock;
        answer["at"] = ToJson(cursor->SceneObject().Position2D());
        answer["piece"] = cursor->heldPiece ? DescribePiece(*cursor->heldPiece) : Json();
        answer["hovers"] = cursor->hoveredPiece ? cursor->hoveredPiece->id : 0;
        answer["looks_refused"] = cursor->cursorSpriteRenderer->sprite == cursor->bad;
        return;
    }
});

// X Y in the level: where the game's camera shows that, in pixels from the top left.
const Command onScreen("on-screen", [](Arguments& args, Json& answer) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint({args.Float(), args.Float(), 0});
    answer["screen"] = ToJson({point.x, Screen::Size().y - point.y});
});

}  // namespace
}  // namespace tarnwick::drive
