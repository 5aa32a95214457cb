// Builds the pieces of a snapshot's records into the level, and links them as they were.

#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "game/blocks/attachment_group.h"
#include "game/blocks/multipiece_part.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/blocks/teleporter.h"
#include "game/core/events/match_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/match_in_play.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

/// To the nearest quarter turn, halves to even.
float SnappedAngle(float degrees) { return 90 * std::nearbyint(degrees / 90); }

// Compares the scene objects' current names, skips null entries and returns the first match, or
// null when nothing matches. A part that ResolvePart has renamed answers only to its new name from
// then on.
Ref<MultipiecePart> PartNamed(const std::vector<Ref<MultipiecePart>>& parts, std::string_view name) {
    for (const auto& part : parts) {
        if (part && part->SceneObject().Name() == name) return part;
    }
    return nullptr;
}

// Rebuilds the records in passes over the whole list, each finished before the next begins. A
// record may name another that stands later in the list as its twin, main piece or parent, so
// lookups across records have to wait until Create has run for all of them. The passes talk
// through the records themselves: Create and ResolvePart fill in placeable and metadata, and the
// later passes read them.
class Restore {
public:
    Restore(QuickSaver& store, QuickSaver::Records& records, bool asUnsaveable)
        : store(store), records(records), asUnsaveable(asUnsaveable) {
        // If a sceneID occurs twice, the later record wins: IDs 7, 9, 7 leave 7 pointing at index
        // 2. Indices stay right only while the list is neither resized nor reordered.
        for (std::size_t i = 0; i < records.size(); ++i) byScene[records[i].sceneID] = i;
    }

    void Run() {
        for (SaveablePiece& record : records) {
            // Sub-elements are not instantiated on their own. They arrive with their main piece's
            // object, and ResolvePart finds them there by name.
            if (record.subElementName.empty()) Create(record);
        }
        for (SaveablePiece& record : records) PairAndTurn(record);
        // Must precede the linking, because a sub-element's record gets its placeable here and may
        // be either end of a link.
        for (SaveablePiece& record : records) ResolvePart(record);
        for (SaveablePiece& record : records) LinkToParent(record);
        for (SaveablePiece& record : records) HangBelowObject(record);
        // Has to follow LinkToParent, which strikes the parts that records lay claim to off the
        // list. Run earlier, it would destroy parts still in use.
        DestroyUnclaimedParts();
        for (SaveablePiece& record : records) PlaceIfNeeded(record);
        Placeable::SetInitialSequenceID(highestSequence);
    }

private:
    // Null means that no record carries this ID; callers rely on that to notice an absent twin,
    // main piece or parent.
    SaveablePiece* Record(int sceneID) {
        const auto found = byScene.find(sceneID);
        return found == byScene.end() ? nullptr : &records[found->second];
    }

    // Looks for a piece of the initial level with the same ID, so that Create moves the existing
    // object instead of instantiating a second one. A record without an ID never matches and gets
    // a new object.
    Ref<GameObject> ReusableObject(int placeableID) const {
        if (placeableID == SaveablePiece::kNone) return nullptr;
        for (const SaveablePiece& own : store.initialLevelPlaceables) {
            if (own.placeableID == placeableID && own.placeable) return &own.placeable->SceneObject();
        }
        return nullptr;
    }

    // With kNone the piece keeps the ID it has and does not count towards highestSequence.
    void TakeIdentifier(Placeable& piece, int placeableID) {
        if (placeableID == SaveablePiece::kNone) return;
        piece.id = placeableID;
        highestSequence = std::max(highestSequence, piece.GetOriginalSequenceID());
    }

    // A failure here costs one piece, not the whole restore: it is logged and the loop goes on to
    // the next record. The later passes therefore have to check placeable before using it.
    void Create(SaveablePiece& record) {
        const auto blocks = PlaceableMetadataList::Instance();
        const Template source = blocks ? blocks->GetTemplateForPlaceableIndex(record.blockID) : Template();
        if (!source) {
            return Log::Error("Could not find prefab for block ID {} (scene ID {})", record.blockID, record.sceneID);
        }
        try {
            Ref<GameObject> object = ReusableObject(record.placeableID);
            if (!object) object = &Instantiate(source);
            record.metadata = object->GetComponent<PlaceableMetadata>();
            // The metadata may point to a Placeable on another object; only without such a
            // reference is the one on this object taken.
            record.placeable = record.metadata && record.metadata->placeableRef ? record.metadata->placeableRef
                                                                                : object->GetComponent<Placeable>();
            Placeable& piece = *record.placeable;
            object->SetPosition(record.pos);
            // Saved angles are forced onto quarter turns: 134 / 90 is about 1.49 and gives 90,
            // while 135 / 90 is exactly 1.5 and goes to the even 2, giving 180.
            object->SetRotation(SnappedAngle(record.rot));
            object->SetLocalScale(record.scale);
            // Comes before the net surrogate is spawned, since that call is handed piece.id.
            TakeIdentifier(piece, record.placeableID);
            if (!record.overrideName.empty()) object->SetName(record.overrideName);
            if (asUnsaveable) piece.isSaveable = false;
            // Only the host spawns a surrogate, and only for a networked piece that has none yet,
            // as a reused level object may.
            if (const auto match = MatchInPlay::Current();
                piece.isNetworked && !piece.netSurrogate && match && match->OnHost()) {
                match->SpawnNetSurrogate(piece.id);
            }
            // A teleporter saved without a destination gets this flag before Place is called; one
            // with a destination is paired later, in PairAndTurn.
            if (const auto teleporter = object->GetComponent<Teleporter>();
                teleporter && record.teleporterDestinationID == SaveablePiece::kNone) {
                teleporter->preventAutoConnectOnSpawn = true;
            }
            piece.Place(0, true, true);
            // An alpha of 0 stands for no custom colour, and the piece keeps its own.
            if (piece.canSetCustomColor && record.customColor.a > 0) piece.SetColor(record.customColor);
            // A level of 0 is normally skipped. Pieces that always save damage, and all pieces in
            // challenge mode, have it set explicitly, 0 included.
            if (record.damageLevel != 0 || piece.alwaysSaveDamage ||
                RoomRules::Instance().gameMode == GameMode::CHALLENGE) {
                piece.SetInitialDamageLevel(record.damageLevel, true);
            }
            // Every part starts out as unclaimed. LinkToParent removes those that a record
            // accounts for, and DestroyUnclaimedParts takes the rest.
            if (record.metadata) {
                for (const auto& part : record.metadata->subElements) {
                    if (part) unclaimedParts.insert(part.Get());
                }
            }
        } catch (const std::exception& failure) {
            Log::Error("Exception while instantiating object {} ({}): {}", record.sceneID, source.Name(),
                       failure.what());
            record.placeable = nullptr;
        }
    }

    // Needs every whole piece to exist, as the twin may be created from a later record. Each
    // teleporter sets only its own link; the opposite direction comes from the twin's record.
    void PairAndTurn(SaveablePiece& record) {
        if (!record.placeable) return;
        if (record.teleporterDestinationID != SaveablePiece::kNone) {
            const SaveablePiece* other = Record(record.teleporterDestinationID);
            const auto self = record.placeable->GetComponent<Teleporter>();
            const auto twin = other && other->placeable ? other->placeable->GetComponent<Teleporter>() : nullptr;
            // A record that names itself as its destination is left unpaired.
            if (self && twin && self != twin) self->startupLinkedTeleporter = twin;
        }
        // A piece whose direction is None does not turn, so its saved clockwise value is ignored.
        if (record.placeable->RotationDirection() != RotationDirections::None) {
            record.placeable->SetRotationDirection(record.clockwise ? RotationDirections::Clockwise
                                                                    : RotationDirections::CounterClockwise);
        }
    }

    // Gives a sub-element's record the live part inside its main piece, then applies the saved
    // transform to parts and whole pieces alike.
    void ResolvePart(SaveablePiece& record) {
        if (!record.subElementName.empty()) {
            const SaveablePiece* main = Record(record.mainPiece);
            const auto part =
                main && main->metadata ? PartNamed(main->metadata->subElements, record.subElementName) : nullptr;
            // Both are asked for because a failed Create clears the main record's placeable but
            // may leave its metadata set.
            if (part && main->placeable) {
                record.placeable = part;
                // Sharing the main piece's metadata lets LinkToParent find attachment points
                // through a part's record too.
                record.metadata = main->metadata;
                TakeIdentifier(*part, record.placeableID);
                // This is how asUnsaveable reaches the parts: Create sets it on the main piece
                // only.
                part->isSaveable = main->placeable->isSaveable;
                if (!record.overrideSubElementName.empty()) part->SceneObject().SetName(record.overrideSubElementName);
                if (part->canSetCustomColor && record.customColor.a > 0) part->SetColor(record.customColor);
            } else {
                Log::Error("Could not find sub-element for saveable {}", record.sceneID);
            }
        }
        if (!record.placeable) {
            return Log::Error("Could not set transforms for saveable {} because placeable was not set.",
                              record.sceneID);
        }
        GameObject& object = record.placeable->SceneObject();
        object.SetPosition(record.pos);
        object.SetRotation(SnappedAngle(record.rot));
        // Read back from the object, so it holds the snapped rotation and not the raw saved angle.
        record.placeable->originalRotation = object.Rotation();
        object.SetLocalScale(record.scale);
    }

    // A hierarchy path takes precedence over parentPiece. An object found by path is linked as a
    // piece if it has a Placeable, and otherwise serves merely as the transform's parent. A parent
    // given by scene ID is linked directly or through its named attachment point.
    void LinkToParent(SaveablePiece& record) {
        if (!record.parentPath.empty()) {
            const Ref<GameObject> parent = QuickSaver::GetTransformFromHierarchyPath(record.parentPath);
            if (!parent) {
                Log::Error("Parent path could not be resolved: {}", record.parentPath);
            } else if (const auto top = parent->GetComponent<Placeable>()) {
                QuickSaver::LinkPlaceables(top, record.placeable);
            } else if (record.placeable) {
                record.placeable->SceneObject().SetParent(parent);
            }
        } else if (const SaveablePiece* parent = Record(record.parentPiece)) {
            if (record.parentAttachmentPoint.empty()) {
                // Either side may be null after a failed Create; LinkPlaceables logs that and
                // returns.
                QuickSaver::LinkPlaceables(parent->placeable, record.placeable);
            } else if (const auto point = parent->metadata ? PartNamed(parent->metadata->attachmentPoints,
                                                                       record.parentAttachmentPoint)
                                                           : nullptr) {
                QuickSaver::LinkPlaceables(point, record.placeable);
            } else {
                Log::Error("Could not find parent attachment point {}", record.parentAttachmentPoint);
            }
        }
        // Having a record is what claims a part, whether or not its link succeeded. Erasing a
        // piece that is not in the set does nothing.
        if (record.mainPiece != SaveablePiece::kNone && record.placeable) unclaimedParts.erase(record.placeable.Get());
    }

    // Applies only to pieces hung below an object by path. The saved offset is relative to the
    // parent, so the parent has to be set first, and originalPosition is read after the move.
    void HangBelowObject(SaveablePiece& record) {
        if (record.parentPath.empty() || !record.placeable) return;
        GameObject& object = record.placeable->SceneObject();
        object.SetLocalPosition(record.relativeAttachPosition);
        record.placeable->originalPosition = object.Position2D();
        record.placeable->relativeAttachPosition = record.relativeAttachPosition;
    }

    void DestroyUnclaimedParts() {
        bool destroyedAny = false;
        for (Placeable* part : unclaimedParts) {
            Log::Info("Destroying unused sub-element {}", part->SceneObject().Name());
            part->id = -9999999;
            // A part already marked is not destroyed again, and does not by itself cause the flush
            // below.
            if (part->markedForDestruction) continue;
            part->DestroySelf(false, false, true);
            destroyedAny = true;
        }
        if (const auto match = MatchInPlay::Current(); match && destroyedAny) match->DestroyMarkedPiecesNow();
    }

    void PlaceIfNeeded(SaveablePiece& record) {
        if (!record.placeable) {
            return Log::Error(
                "Error while trying to restore saveable: placeable is null (block ID: {}, placeable ID: {})",
                record.blockID, record.placeableID);
        }
        // Whole pieces went through Place in Create, so this mainly catches sub-elements; the
        // second argument is true only for records without a main piece.
        if (!record.placeable->placed) record.placeable->Place(0, record.mainPiece == SaveablePiece::kNone, true);
    }

    QuickSaver& store;
    // Refers to the list owned by RestoreSaveables, which outlives this object.
    QuickSaver::Records& records;
    bool asUnsaveable;
    std::unordered_map<int, std::size_t> byScene;
    std::set<Placeable*> unclaimedParts;
    int highestSequence = 0;
};

}  // namespace

// Takes the records by value, so the placeables filled in during the passes do not show in the
// caller's list. The event goes out after the last pass, even if some pieces were skipped or the
// list was empty.
void QuickSaver::RestoreSaveables(Records records, bool restoreAsUnsaveable) {
    Restore(*this, records, restoreAsUnsaveable).Run();
    GameEventManager::SendEvent(QuicksaverLevelFinishedLoading());
}

// Joins two pieces both logically, through a shared attachment group, and in the scene, by hanging
// bottom below top. Null ends and self-links are logged and change nothing.
void QuickSaver::LinkPlaceables(Ref<Placeable> top, Ref<Placeable> bottom) {
    if (!top || !bottom) {
        if (!top && !bottom) return Log::Error("ERROR: Tried to link two null placeables.");
        if (!top) {
            return Log::Error("ERROR: Tried to link placeables: Top = null, Bottom = {} (ID {})",
                              bottom->SceneObject().Name(), bottom->id);
        }
        return Log::Error("ERROR: Tried to link placeables: Top = {} (ID {}), Bottom = null", top->SceneObject().Name(),
                          top->id);
    }
    if (top == bottom) return Log::Error("ERROR: Tried to link a placeable to itself (ID {})", top->id);
    // Remembered before the new link is made, because creating a group or adding a link may change
    // the group bottom belongs to. With top in group A and bottom in group B, the link goes into A
    // and B is then merged into A.
    const std::shared_ptr<AttachmentGroup> bottomGroup = bottom->attachmentGroup;
    if (!top->attachmentGroup) {
        const auto group = AttachmentGroup::Create(*top, *bottom);
        if (bottomGroup && group && bottomGroup != group) AttachmentGroup::MergeGroups(group, bottomGroup);
    } else if (!top->attachmentGroup->AddLink(*top, *bottom, false)) {
        Log::Error("Could not add link");
    } else if (bottomGroup && bottomGroup != top->attachmentGroup) {
        AttachmentGroup::MergeGroups(top->attachmentGroup, bottomGroup);
    }
    // Skipped when bottom already hangs directly below top, so an existing parent relation is not
    // made twice.
    if (bottom->SceneObject().Parent().Get() != &top->SceneObject()) top->AttachPiece(*bottom);
}

}  // namespace tarnwick
