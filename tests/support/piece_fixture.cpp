/*
 * Sets up a small world for handling single pieces, with a ground, a placement area and party
 * rules but no match controller. A test holds a piece, moves it and puts it down, and each move
 * runs physics steps so that contacts are up to date before the next question is asked. StartPhase
 * sends the phase event and, for play, sets the placed blocks going itself.
 */
#include "support/piece_fixture.h"

#include "content/content.h"
#include "content/items/item_table.h"
#include "engine/physics/collider.h"
#include "game/blocks/active_block.h"
#include "game/blocks/check_colliding.h"
#include "game/character/collision_tag.h"
#include "game/core/events/match_events.h"
#include "game/core/layers.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

PieceTest::PieceTest() {
    RegisterContent();
    AddBlockTable();
    RoomRules::Instance().gameMode = GameMode::PARTY;

    GameObject& ground = GameObject::Create("Ground");
    ground.SetLayer(layers::kFixed);
    SetCollisionTag(ground, Tag::Solid);
    ground.AddComponent<BoxCollider>(Vec2(11, 2), Vec2(-5, -1.5f));

    GameObject& area = GameObject::Create("Placement Area");
    area.SetLayer(layers::kPlacementBounds);
    placementArea = AddBoxTrigger(area, {40, 40});
}

Placeable& PieceTest::Hold(const Template& item, Vec2 position, float rotation) {
    Placeable& piece = *Instantiate(item, WithZ(position), rotation).GetComponent<Placeable>();
    // The pieces' checks are given this fixture's area, and that must happen before the first
    // physics step below.
    for (const auto& check : piece.GetComponentsInChildren<CheckColliding>()) check->checkBounds = placementArea;
    piece.SetPickedUp(true);
    piece.EnablePlacement(true);
    // The piece was created at this position already; the call is for its physics step, now that
    // the piece counts as picked up.
    MoveTo(piece, position);
    return piece;
}

Placeable& PieceTest::Hold(std::string_view item, Vec2 position, float rotation) {
    return Hold(Templates::Get(item), position, rotation);
}

void PieceTest::MoveTo(Placeable& piece, Vec2 position) {
    piece.SceneObject().SetPosition(position);
    RunSteps(1);
}

Placeable& PieceTest::Put(Placeable& held, int player) {
    // Only records a failure: the piece is placed regardless and the reference returned.
    EXPECT_TRUE(held.CanPlace()) << held.name;
    held.Place(player, true, false);
    RunSteps(2);
    return held;
}

void PieceTest::Lift(Placeable& piece) {
    piece.DetachChildrenForPickup(true);
    piece.EnablePlacement(true);
    piece.PickUp();
}

void PieceTest::StartPhase(GamePhase phase) {
    GameEventManager::SendEvent(StartPhaseEvent(phase));
    RunSteps(2);
    if (phase != GamePhase::PLAY) return;
    for (const auto& block : GameObject::FindAllOfType<ActiveBlock>()) {
        // Pieces still held are passed over.
        if (block->placed) block->SetActive(true);
    }
}

}  // namespace tarnwick
