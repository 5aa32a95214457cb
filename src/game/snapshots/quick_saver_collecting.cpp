// Turns the pieces of the scene into records, and tells whether one of the level's own pieces has moved.

#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/multipiece_part.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

// Builds one flat list of records whose links to one another are indices into that list.
// GetSaveablesFromMetadata makes three passes over one Collection: Process records each piece and
// goes on to its children and parts, FindMainPieces ties sub-elements to their main blocks, and
// FindParents decides what each record hangs on. The order matters, because the later passes look
// records up by scene object and FindParents reads the mainPiece that FindMainPieces sets.
// TransformChanged stands apart and compares two finished records.
Ref<Placeable> PieceOf(const PlaceableMetadata& metadata) {
    return metadata.placeableRef ? metadata.placeableRef : metadata.GetComponent<Placeable>();
}

// Climbs from the object's parent, so a piece is not found as its own carrier. Null when no
// ancestor holds a piece.
Ref<Placeable> FirstPieceAbove(const GameObject& object) {
    for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
        if (const auto piece = above->GetComponent<Placeable>()) return piece;
    }
    return nullptr;
}

class Collection {
public:
    // A record's index is also its sceneID. Records may only be appended: removing or sorting them
    // would break byObject and the links stored as ids.
    QuickSaver::Records records;

    void Process(Placeable& piece, const PlaceableMetadata& metadata) {
        // The piece is entered before it is recorded, so one that is reached both from the list
        // and through its parent gets a single record, and pieces that refer to each other cannot
        // recurse for ever.
        if (!seen.insert(&piece).second || piece.markedForDestruction) return;

        SaveablePiece record;
        // A part without metadata of its own is passed its main block's, and so shares that
        // block's index.
        record.blockID = metadata.blockSerializeIndex;
        record.sceneID = static_cast<int>(records.size());
        record.placeable = &piece;
        record.metadata = const_cast<PlaceableMetadata*>(&metadata);
        // Taken from the stored original transform, not from the live one, which may differ while
        // the level runs.
        record.pos = Vec3(piece.originalPosition, 0);
        record.rot = piece.originalRotation;
        record.scale = piece.originalScale;
        const std::string& objectName = piece.SceneObject().Name();
        if (piece.isSubElement && !piece.originalSubElementName.empty() && piece.originalSubElementName != objectName) {
            record.overrideName = objectName;
        }
        record.placeableID = piece.id;
        // Leaving here drops the piece before it gets an id, and its children are not visited
        // through it.
        if (!RecordDamage(piece, record)) return;

        // The size before the append is the index of the new record: with two records stored, the
        // third gets index and sceneID 2.
        byObject[&piece.SceneObject()] = records.size();
        records.push_back(std::move(record));
        for (const auto& child : piece.childPieces) {
            if (child) ProcessChild(*child);
        }
        // Parts that rest on nothing, such as those that a mover carries round, are nobody's children.
        if (const auto whole = piece.GetComponent<MultipieceBlock>()) {
            for (const auto& part : whole->pieceParts) {
                if (part && !part->parentPiece) ProcessChild(*part);
            }
        }
    }

    /// The index of the record of a piece on that object.
    const SaveablePiece* RecordOn(const GameObject& object) const {
        // Points into the vector, so it holds only until the next append. The passes that call
        // this run after collecting has ended.
        const auto found = byObject.find(&object);
        return found == byObject.end() ? nullptr : &records[found->second];
    }

private:
    /// False for a piece that is gone for good.
    static bool RecordDamage(Placeable& piece, SaveablePiece& record) {
        const GameMode mode = RoomRules::Instance().gameMode;
        // In these modes the damage is kept as it stands. With a destroyedDamageLevel of 3, a
        // piece at 3 is dropped if its damage is always saved, and recorded with damage 3 if not.
        if (mode == GameMode::CREATIVE || mode == GameMode::PARTY) {
            record.damageLevel = piece.damageLevel;
            record.alwaysSaveDamage = piece.alwaysSaveDamage;
            return !(piece.alwaysSaveDamage && piece.damageLevel >= piece.destroyedDamageLevel);
        }
        // In the other modes this resets the live piece too, so collecting changes the scene here
        // and not just the record.
        piece.damageLevel = piece.initialDamage;
        record.damageLevel = piece.damageLevel;
        record.alwaysSaveDamage = piece.alwaysSaveDamage;
        return true;
    }

    // Prefers the child's own metadata and otherwise borrows that of the main block it is a part
    // of. A child with neither is logged and left out, and the rest go on.
    void ProcessChild(Placeable& child) {
        if (const auto own = child.GetComponent<PlaceableMetadata>()) return Process(child, *own);
        const auto part = child.GetComponent<MultipiecePart>();
        if (!part) return Log::Warning("Could not find metadata for child block");
        if (!part->mainBlock) return Log::Warning("Found multipart block without main block.");
        const auto mainMetadata = part->mainBlock->GetComponent<PlaceableMetadata>();
        if (!mainMetadata) return Log::Warning("Could not find metadata for multipart child block");
        Process(child, *mainMetadata);
    }

    // Also holds pieces that were dropped, which have no entry in byObject.
    std::set<const Placeable*> seen;
    std::unordered_map<const GameObject*, std::size_t> byObject;
};

// Needs the finished list, since a part can be recorded before its main block.
void FindMainPieces(Collection& collection) {
    for (SaveablePiece& record : collection.records) {
        if (!record.placeable || !record.placeable->isSubElement) continue;
        const auto part = record.placeable->GetComponent<MultipiecePart>();
        if (!part || !part->mainBlock) {
            Log::Error("Sub-element is not MultipiecePart.");
            continue;
        }
        // A main block that was dropped while collecting has no record; its part stays in the list
        // without the link.
        const SaveablePiece* main = collection.RecordOn(part->mainBlock->SceneObject());
        if (!main) {
            Log::Error("Could not find main block for sub-element {}", record.placeable->SceneObject().Name());
            continue;
        }
        record.mainPiece = main->sceneID;
        record.subElementName = record.placeable->SceneObject().Name();
        const std::string& original = record.placeable->originalSubElementName;
        if (!original.empty() && original != record.subElementName) {
            // The original name identifies the part and the current one becomes the override:
            // original "Arm", now "Arm2", gives subElementName "Arm" and overrideSubElementName
            // "Arm2".
            record.overrideSubElementName = std::exchange(record.subElementName, original);
        }
    }
}

bool IsConnectedToMainPiece(const SaveablePiece& record, const Collection& collection) {
    if (record.mainPiece < 0) return false;
    const SaveablePiece& main = collection.records[record.mainPiece];
    // IsAtOrBelow also accepts the same object, so the second test narrows this to parts strictly
    // below their main block.
    return main.placeable && record.placeable->SceneObject().IsAtOrBelow(main.placeable->SceneObject()) &&
           &main.placeable->SceneObject() != &record.placeable->SceneObject();
}

/// The attachment point of a platform's main block that the record's piece hangs on.
bool FindAttachmentPoint(SaveablePiece& record, const Placeable& carrier, const Collection& collection) {
    if (carrier.category != PieceCategory::PLATFORM && carrier.category != PieceCategory::MOVINGPLATFORM) return false;
    const auto point = carrier.GetComponent<MultipiecePart>();
    if (!point || !point->mainBlock) return false;
    const auto mainMetadata = point->mainBlock->GetComponent<PlaceableMetadata>();
    if (!mainMetadata || !Contains(mainMetadata->attachmentPoints, point)) return false;
    const SaveablePiece* main = collection.RecordOn(point->mainBlock->SceneObject());
    if (!main || !main->placeable || !main->placeable->isSaveable) return false;
    // Both fields are written after the last test, so a false answer leaves the record untouched
    // for the other rules in FindParents.
    record.parentPiece = main->sceneID;
    record.parentAttachmentPoint = point->SceneObject().Name();
    return true;
}

// Tries the closest kind of link first: an attachment point, then the record on the parent object,
// then a path into the level. A record without a parent object, or a connected part below a piece
// that has no record, gets no link.
void FindParents(Collection& collection) {
    for (SaveablePiece& record : collection.records) {
        const GameObject& object = record.placeable->SceneObject();
        const Ref<GameObject> parentObject = object.Parent();
        if (!parentObject) continue;
        const Ref<Placeable> carrier = FirstPieceAbove(object);
        if (carrier && FindAttachmentPoint(record, *carrier, collection)) continue;

        // A part that hangs from its own main block comes back with it; linked to it, it would ride on it instead.
        const SaveablePiece* main = record.mainPiece >= 0 ? &collection.records[record.mainPiece] : nullptr;
        if (main && main->placeable && &main->placeable->SceneObject() == parentObject.Get()) continue;

        // A part outside its main block's hierarchy does not come back along with that block, so
        // it needs a place of its own even when another piece carries it.
        const bool loosePart = record.placeable->isSubElement && !IsConnectedToMainPiece(record, collection);
        const auto hangBelowObject = [&] {
            // The path leaves out the object itself and so names its parent, which the local
            // position is relative to.
            record.parentPath = QuickSaver::GetHierarchyPath(object, false);
            record.relativeAttachPosition = object.LocalPosition();
        };
        if (const SaveablePiece* parent = collection.RecordOn(*parentObject)) {
            if (parent->placeable && parent->placeable->isSaveable) {
                record.parentPiece = parent->sceneID;
            } else if (!(record.placeable->isSubElement && IsConnectedToMainPiece(record, collection))) {
                hangBelowObject();
            }
        } else if (!carrier || loosePart) {
            hangBelowObject();
        }
    }
}

}  // namespace

QuickSaver::Records QuickSaver::GetSaveablesFromMetadata(const std::vector<Ref<PlaceableMetadata>>& allMetadata) {
    Collection collection;
    for (const auto& metadata : allMetadata) {
        if (!metadata) continue;
        const Ref<Placeable> piece = PieceOf(*metadata);
        if (piece && !piece->pickedUp) collection.Process(*piece, *metadata);
    }
    FindMainPieces(collection);
    FindParents(collection);
    // A member of a local object is not moved on return by itself; without this the whole list
    // would be copied.
    return std::move(collection.records);
}

bool QuickSaver::TransformChanged(const SaveablePiece& initial, const SaveablePiece& current) {
    constexpr float kTolerance = 0.01f;
    return Length(initial.pos - current.pos) > kTolerance || std::abs(initial.rot - current.rot) > kTolerance ||
           Length(initial.scale - current.scale) > kTolerance;
}

}  // namespace tarnwick
