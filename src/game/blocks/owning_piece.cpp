#include "game/blocks/owning_piece.h"

#include <unordered_set>

#include "engine/scene/game_object.h"
#include "game/blocks/placeable.h"

namespace tarnwick {
namespace {

// Objects with no active piece at or below them. Addresses suffice: an object made later at a freed address either
// holds no piece, which agrees, or holds one that woke or came there, which empties the set.
std::unordered_set<const GameObject*>& NoneBelow() {
    static std::unordered_set<const GameObject*> objects;
    return objects;
}

}  // namespace

Ref<Placeable> OwningPiece::Of(const GameObject& object) {
    auto& noneBelow = NoneBelow();
    if (!noneBelow.contains(&object)) {
        if (const auto below = object.GetComponentInChildren<Placeable>()) return below;
        noneBelow.insert(&object);
    }
    return object.GetComponentInParent<Placeable>();
}

void OwningPiece::PiecesMoved() { NoneBelow().clear(); }

}  // namespace tarnwick
