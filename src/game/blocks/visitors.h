#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tarnwick {

class Collider;

/// The colliders of one kind that touch a piece, once for each touch. Every collider of a piece hears its neighbours
/// on every step, so a piece that acts only on one kind of visitor hears of what stays only while one is there.
class Visitors {
public:
    /// Whether it is the first one there now.
    bool Arrive(Collider& collider);
    /// Whether it was the last one there. One that never arrived changes nothing.
    bool Leave(Collider& collider);

private:
    std::vector<Ref<Collider>> touches;
};

}  // namespace tarnwick
