/*
 * Takes pieces through pick-up, enabling and placement, and moves the match between its phases,
 * letting time pass so that the pieces have reacted before a test reads them.
 */
#include "rider_fixture.h"

#include "engine/scene/template.h"
#include "game/core/events/match_events.h"

namespace tarnwick {

Placeable& RiderTest::Put(const Template& item, Vec2 at, bool mirrored) {
    Placeable& piece = *Instantiate(item, WithZ(at)).GetComponent<Placeable>();
    // Mirrored before it is placed, so that placement already deals with the flipped piece.
    if (mirrored) piece.SceneObject().SetLocalScale(Vec3(-1, 1, 1));
    piece.SetPickedUp(true);
    piece.EnablePlacement(true);
    RunFrames(1, 0.02);
    piece.Place(placer, true, false);
    RunFrames(2, 0.02);
    return piece;
}

void RiderTest::StartRun() {
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    RunSteps(2);
}

void RiderTest::Go() {
    for (const auto& block : GameObject::FindAllOfType<ActiveBlock>()) {
        if (block->placed) block->SetActive(true);
    }
}

void RiderTest::ToPlacing() {
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
    RunSteps(2);
}

}  // namespace tarnwick
