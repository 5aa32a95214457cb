#pragma once

#include "game/blocks/placeable.h"
#include "game/core/game_phase.h"
#include "support/engine_fixture.h"

namespace tarnwick {

/// Items with no match around them: ground whose top is at y = -0.5 from x = -10.5 to 0.5, and a placement area that
/// reaches 20 cells from the origin. The test does what cursors and the match would.
class PieceTest : public EngineTest {
public:
    PieceTest();

    /// A fresh item in hand, with its contacts recorded.
    Placeable& Hold(const Template& item, Vec2 position, float rotation = 0);
    Placeable& Hold(std::string_view item, Vec2 position, float rotation = 0);
    void MoveTo(Placeable& piece, Vec2 position);
    Placeable& Put(Placeable& held, int player = 1);
    Placeable& Put(std::string_view item, Vec2 position, float rotation = 0) {
        return Put(Hold(item, position, rotation));
    }
    void Lift(Placeable& piece);
    /// For PLAY, this also activates the acting pieces.
    void StartPhase(GamePhase phase);

private:
    Ref<Collider> placementArea;
};

}  // namespace tarnwick
