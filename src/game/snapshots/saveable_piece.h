#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarnwick {

class Placeable;
class PlaceableMetadata;

/// One piece while a snapshot is written, read or restored. Records name each other by scene id, which means nothing
/// outside one document or collection.
struct SaveablePiece {
    static constexpr int kNone = -1;

    int blockID = 0;
    int sceneID = 0;
    int placeableID = kNone;

    Vec3 pos;
    float rot = 0;
    Vec3 scale{1, 1, 1};

    int parentPiece = kNone;
    std::string parentAttachmentPoint;
    /// What it hangs below when that is not a saved piece, and where.
    std::string parentPath;
    Vec3 relativeAttachPosition;

    // For a part of a multi-piece block.
    int mainPiece = kNone;
    std::string subElementName;
    /// The name of the part's object, where that is no longer `subElementName`. Documents carry only `overrideName`.
    std::string overrideSubElementName;
    std::string overrideName;

    int teleporterDestinationID = kNone;
    bool clockwise = false;
    int damageLevel = 0;
    bool alwaysSaveDamage = false;
    Color customColor = colors::kClear;  // clear: not painted

    Ref<Placeable> placeable;
    Ref<PlaceableMetadata> metadata;
};

}  // namespace tarnwick
