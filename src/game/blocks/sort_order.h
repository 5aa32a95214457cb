#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tarnwick {

class GameObject;
class Renderer;

/// Moves the sprites below an object, and its first particle system, through the sorting order as one. Each keeps the
/// order that it has now as its distance from the base.
class SortOrder {
public:
    /// With `limitToArtSprites`, the sprites are the `ArtSprites` of the object's Placeable.
    explicit SortOrder(GameObject& object, bool limitToArtSprites = false);

    int currentBaseOrder = 0;

    void SetSortOrder(int baseOrder);

private:
    struct Member {
        Ref<Renderer> renderer;
        int relativeOrder;
    };

    std::vector<Member> members;
};

}  // namespace tarnwick
