#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class GameObject;
class Placeable;

/// The piece that a touched object stands for: one at or below it, else the nearest above it. Sensors ask this of
/// what they touch on every step, and that is often a level's ground or scenery, a large tree with no piece anywhere
/// in it. That empty answer is kept until some piece wakes, is enabled or comes under another parent, which is all
/// that can put a piece below an object where there was none.
class OwningPiece {
public:
    static Ref<Placeable> Of(const GameObject& object);
    /// Told by pieces whenever they may have come to lie below some object.
    static void PiecesMoved();
};

}  // namespace tarnwick
