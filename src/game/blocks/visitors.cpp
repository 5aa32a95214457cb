/*
 * Keeps one entry for each touch and tells its caller only when the list turns from empty to
 * occupied or back to empty.
 */
#include "game/blocks/visitors.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace tarnwick {

bool Visitors::Arrive(Collider& collider) {
    touches.emplace_back(collider);
    return touches.size() == 1;
}

bool Visitors::Leave(Collider& collider) {
    const auto touch = std::ranges::find(touches, Ref<Collider>(collider));
    if (touch == touches.end()) return false;
    touches.erase(touch);
    return touches.empty();
}

}  // namespace tarnwick
