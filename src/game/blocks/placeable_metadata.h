#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class MultipiecePart;
class Placeable;

/// Says how a piece is saved. Every item has one, and so has each piece of a level that can change.
class PlaceableMetadata : public Component {
public:
    /// Its block number; -1 without one.
    int blockSerializeIndex = -1;
    bool isLevelGeometry = false;
    /// When absent, the piece on the same object is meant.
    Ref<Placeable> placeableRef;
    /// The parts that other pieces attach to.
    std::vector<Ref<MultipiecePart>> attachmentPoints;
    std::vector<Ref<MultipiecePart>> subElements;
};

}  // namespace tarnwick
