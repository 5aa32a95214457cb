// The start of a match, and the memory of the level's own pieces.

#include "game/snapshots/quick_saver.h"
#include "game/core/save_folders.h"

#include <pugixml.hpp>

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/file.h"
#include "engine/storage/lzma.h"
#include "engine/text/strings.h"
#include "game/blocks/crumbling_block.h"
#include "game/blocks/goal_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata.h"
#include "game/core/game_state.h"
#include "game/core/match_in_play.h"
#include "game/core/played_snapshot_info.h"
#include "game/core/worker_thread_manager.h"

namespace tarnwick {

void QuickSaver::Start() {
    try {
        // A file error is logged and start-up goes on; exceptions of other kinds are not caught
        // here.
        SaveFolders::CheckSaveFolders();
    } catch (const FileError& failure) {
        Log::Error("Could not create the snapshot folders: {}", failure.what());
    }
}

Ref<MatchInPlay> QuickSaver::Controller() const { return GetComponent<MatchInPlay>(); }

Ref<Level> QuickSaver::CurrentLevel() const {
    // The match on this same object comes first, and the current match stands in when there is
    // none. With neither, the answer is null.
    const Ref<MatchInPlay> match = Controller() ? Controller() : MatchInPlay::Current();
    return match ? match->Layout() : nullptr;
}

// The host's set-up

void QuickSaver::OnSetupStartLevel(std::function<void()> onAllClientsLoaded) {
    const Ref<MatchInPlay> match = Controller();
    // Anywhere but on the host this returns at once, and `onAllClientsLoaded` is not called.
    if (!match || !match->OnHost()) return;
    // Has to run before the snapshot is loaded below, so that the records hold the level's own
    // pieces and not those the snapshot brings.
    MemorizeInitialLevelPlaceables();

    std::vector<std::string> paths;
    std::vector<int> ids;
    for (const SaveablePiece& record : initialLevelPlaceables) {
        if (!record.placeable) continue;
        std::string path = GetHierarchyPath(record.placeable->SceneObject(), true);
        // The two lists run in parallel, paths[i] belonging to ids[i], and a path can stand for
        // one piece only. If two pieces named Crate lie under Level, both give "Level/Crate": the
        // first is sent, the second logged and left out.
        if (Contains(paths, path)) {
            Log::Error("Could not add path/ID - duplicate entry detected for {}", path);
            continue;
        }
        paths.push_back(std::move(path));
        ids.push_back(record.placeable->id);
    }
    match->PropagateBlockIDs(paths, ids);

    if (!levelPortalXml) {
        // A built-in level as it stands: what an earlier level loaded is nothing of this one's.
        lastLoadedXml.reset();
        return onAllClientsLoaded();
    }
    // Taking the text also empties the member, so the next start counts as a built-in level unless
    // a new text is set.
    const std::string xml = *std::exchange(levelPortalXml, std::nullopt);
    // The host sends a copy of the text to the others and then loads the same text itself.
    match->CompressAndSendSnapshotBytes(Bytes(xml.begin(), xml.end()), std::move(onAllClientsLoaded));
    LoadXmlSnapshotFromString(xml);
    lastLoadedXml = xml;
    EnsureThumbnailOfPlayedSnapshot();
}

void QuickSaver::EnsureThumbnailOfPlayedSnapshot() const {
    const auto& played = GameState::Instance().currentSnapshotInfo;
    // Applies to local snapshots only: one with a share code or without a name is passed over. An
    // existing picture is never overwritten, and an empty capture is not saved.
    if (!played || !played->snapshotCode.empty() || played->snapshotName.empty()) return;
    const std::string path = GetThumbnailFilenameForLocalSave(played->snapshotName);
    if (File::Exists(path)) return;
    const Bytes picture = GetCurrentSceneThumbnailBytes();
    if (!picture.empty() && SaveBytesToFile(picture, path)) Log::Info("Thumbnail successfully created at {}", path);
}

void QuickSaver::LoadCompressedSnapshotThreaded(Bytes compressed,
                                                std::function<void(std::shared_ptr<pugi::xml_document>)> onXmlLoaded) {
    // Filled by the worker's job and read by the finishing one. It stays null when the text does
    // not parse, so `onXmlLoaded` must expect null.
    auto result = std::make_shared<std::shared_ptr<pugi::xml_document>>();
    auto job = [result, compressed = std::move(compressed)] {
        // The text may not unpack to more than a file may hold.
        const Bytes plain = Lzma::Decompress(compressed, kMaxSnapshotBytes);
        *result = ParseSnapshotText(AsText(plain));
    };
    auto finish = [result, onXmlLoaded = std::move(onXmlLoaded), store = Ref<QuickSaver>(this)] {
        // If this object is gone by then, the callback is not called at all.
        if (store) onXmlLoaded(*result);
    };
    WorkerThreadManager::Instance().AddFileOpJob(std::move(job), std::move(finish));
}

std::unique_ptr<pugi::xml_document> QuickSaver::ParseSnapshotText(std::string_view text) {
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer works on a copy of the text, so the caller's buffer may go once this returns.
    // The encoding is fixed as UTF-8, not detected. On an error null is returned, not the part
    // parsed so far.
    const auto parsed = document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        Log::Error("Could not parse XML snapshot from string: {}", parsed.description());
        return nullptr;
    }
    return document;
}

// The level's own pieces

void QuickSaver::MemorizeInitialLevelPlaceables() {
    initialLevelPlaceables = GetSaveablesFromMetadata(GameObject::FindAllOfType<PlaceableMetadata>());
    // A piece of the level that the match has not placed yet keeps its original pose only once it is placed; until
    // then it stands where the level put it, and a snapshot would have it moved from nowhere to there.
    for (SaveablePiece& record : initialLevelPlaceables) {
        if (!record.placeable || record.placeable->placed) continue;
        const GameObject& object = record.placeable->SceneObject();
        // Only the flat position is taken; depth is recorded as 0.
        record.pos = Vec3(object.Position2D(), 0);
        record.rot = object.Rotation();
        record.scale = object.LocalScale();
    }
    // The paths belong to the pieces just replaced, so they are forgotten along with them.
    initialDestroyedPaths.clear();
    Log::Info("Memorized {} placeables that are part of the level.", initialLevelPlaceables.size());
}

const SaveablePiece* QuickSaver::InitialRecordOf(Ref<Placeable> piece) const {
    if (!piece) return nullptr;
    for (const SaveablePiece& record : initialLevelPlaceables) {
        // The pointer leads into the list itself and holds only until the list is next rebuilt.
        if (record.placeable == piece) return &record;
    }
    return nullptr;
}

void QuickSaver::OnUnsaveablePieceDestroyed(Ref<Placeable> piece) {
    // The path is written down now, while the piece still has its place in the hierarchy. Pieces
    // that are not the level's own are ignored.
    if (InitialRecordOf(piece)) initialDestroyedPaths.push_back(GetHierarchyPath(piece->SceneObject(), true));
}

void QuickSaver::OnPieceDestroyed(Ref<Placeable> piece) {
    // Other saveable pieces are simply not collected any more.
    if (piece.As<GoalBlock>() || piece.As<CrumblingBlock>()) OnUnsaveablePieceDestroyed(piece);
}

void QuickSaver::ClearInitialDestroyedObjects() {
    bool destroyedAny = false;
    for (const std::string& path : initialDestroyedPaths) {
        const Ref<GameObject> object = GetTransformFromHierarchyPath(path);
        const Ref<Placeable> piece = object ? object->GetComponent<Placeable>() : nullptr;
        // Paths that no longer lead to a piece, and pieces already marked, are passed over, so
        // nothing is destroyed twice.
        if (!piece || piece->markedForDestruction) continue;
        piece->DestroySelf(false, false, false);
        destroyedAny = true;
    }
    // One pass after the loop removes all that was marked, and it is skipped when nothing was.
    if (const Ref<MatchInPlay> match = Controller(); match && destroyedAny) match->DestroyMarkedPiecesNow();
}

void QuickSaver::QuickClear(bool restoreAll) {
    for (const auto& metadata : GameObject::FindAllOfType<PlaceableMetadata>()) {
        const Ref<Placeable> piece =
            metadata->placeableRef ? metadata->placeableRef : metadata->GetComponent<Placeable>();
        // Passes over unsaveable level geometry and whatever is not placed yet. Saveable geometry
        // does go, as does any placed piece that is not geometry.
        if (!piece || !(piece->isSaveable || !metadata->isLevelGeometry) || !piece->placed) continue;
        // A sub-element with a parent piece is not destroyed on its own.
        if ((piece->isSubElement && piece->parentPiece) || piece->markedForDestruction) continue;
        piece->DestroySelf(false, false, true);
    }
    Records own;
    for (const SaveablePiece& record : initialLevelPlaceables) {
        // Level geometry is left out of the restore; a record without metadata counts as an
        // ordinary piece.
        if (!record.metadata || !record.metadata->isLevelGeometry) own.push_back(record);
    }
    RestoreSaveables(std::move(own), true);
    // A full restore forgets which pieces were destroyed. Otherwise those are destroyed again,
    // which has to follow the restore above so that it acts on the restored pieces.
    if (restoreAll) {
        initialDestroyedPaths.clear();
    } else {
        ClearInitialDestroyedObjects();
    }
}

// Paths

std::string QuickSaver::GetHierarchyPath(const GameObject& object, bool includeLeaf) {
    // Built from the leaf upwards: Crate in Room in Level grows from "Crate" to "Room/Crate" to
    // "Level/Room/Crate". Without the leaf it is "Level/Room", and for a root object it is empty.
    std::string path = includeLeaf ? object.Name() : std::string();
    for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
        path = path.empty() ? above->Name() : above->Name() + "/" + path;
    }
    return path;
}

Ref<GameObject> QuickSaver::GetTransformFromHierarchyPath(std::string_view path) {
    const std::vector<std::string> parts = Split(path, '/');
    // An empty path is refused, which includes the path of a root object taken without its leaf.
    if (parts.empty() || path.empty()) {
        Log::Error("Could not split parent path");
        return nullptr;
    }
    Ref<GameObject> reached;
    for (const auto& root : Scenes::RootObjects()) {
        // Roots must be active, while children below are matched by name alone. The first match
        // wins at each level, and the search does not go back to try another of the same name.
        if (root->ActiveInHierarchy() && root->Name() == parts.front()) {
            reached = root;
            break;
        }
    }
    for (std::size_t i = 1; reached && i < parts.size(); ++i) {
        Ref<GameObject> child;
        for (const auto& candidate : reached->Children()) {
            if (candidate->Name() == parts[i]) {
                child = candidate;
                break;
            }
        }
        if (!child) Log::Error("Could not find {} in path {}", parts[i], path);
        // A missing child makes this null, which ends the loop and leads to the second message
        // with the whole path.
        reached = child;
    }
    if (!reached) Log::Error("Parent path could not be resolved: {}", path);
    return reached;
}

}  // namespace tarnwick
