#pragma once

#include "game/cursors/pick_lock.h"
#include "game/cursors/piece_placement_cursor.h"

namespace tarnwick {

/// Grabs a piece that lies in the level, and then waits with it.
class PartyCursor : public PiecePlacementCursor {
public:
    void Enable() override;
    void OnAccept() override;

private:
    void FixedUpdate() override;
    void UseSprites(const CharacterSpriteLibrary& spriteLib) override;
    Vec2 OffsetFromTouchPoint() const override { return {}; }
    Routine TryPickPiece();
    void Puff(Vec2 offset);

    static inline PickLock placementLock;
};

}  // namespace tarnwick
