#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class MultipieceBlock;

/// One part of a MultipieceBlock.
class MultipiecePart : public ActiveBlock {
public:
    Ref<SpriteRenderer> partSprite;
    Ref<MultipieceBlock> mainBlock;

    /// What it rests on while it is held.
    Ref<GameObject> CollidingWith() const;
    float GetTotalMass() override;

protected:
    void OnDestroy() override;
};

}  // namespace tarnwick
