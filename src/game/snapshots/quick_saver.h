#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "engine/storage/bytes.h"
#include "game/core/game_xml.h"
#include "game/core/level_types.h"
#include "game/snapshots/saveable_piece.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace tarnwick {

class Bitmap;
class Level;
class MatchInPlay;

/// Saves what players built in the running level and builds it again, from a file or from the host. It sits on the
/// match controller's object. Its static file and XML operations serve the game's other formats too.
class QuickSaver : public Component {
public:
    using SaveablePiece = tarnwick::SaveablePiece;
    using Records = std::vector<SaveablePiece>;
    using Names = std::vector<std::string>;

    /// For a snapshot's file, and for its text once unpacked.
    static constexpr std::size_t kMaxSnapshotBytes = GameXml::kMaxDocumentBytes;

    // The start of a match (quick_saver.cpp). A snapshot that a peer sends may unpack to no more than a file holds.

    /// The snapshot that the host builds at the next start of a level.
    static inline std::optional<std::string> levelPortalXml;
    static inline std::optional<std::string> lastLoadedXml;

    /// On the host: sends the identifiers of the level's own pieces, and then sends and builds `levelPortalXml`.
    void OnSetupStartLevel(std::function<void()> onAllClientsLoaded);
    void OnClientBlockIDsPropagated() { MemorizeInitialLevelPlaceables(); }
    /// Unpacks and parses on the worker thread. The document is null when that fails, and there is no answer once this
    /// component is gone.
    void LoadCompressedSnapshotThreaded(Bytes compressed,
                                        std::function<void(std::shared_ptr<pugi::xml_document>)> onXmlLoaded);

    // The level's own pieces (quick_saver.cpp)

    Records initialLevelPlaceables;
    Names initialDestroyedPaths;

    void MemorizeInitialLevelPlaceables();
    void OnUnsaveablePieceDestroyed(Ref<Placeable> piece);
    /// Of saveable pieces, only goals and crumbling blocks are recorded.
    void OnPieceDestroyed(Ref<Placeable> piece);
    void ClearInitialDestroyedObjects();
    /// Removes what players placed, and puts the level's own pieces back: with `restoreAll`, the destroyed ones too.
    void QuickClear(bool restoreAll);

    static std::string GetHierarchyPath(const GameObject& object, bool includeLeaf);
    /// Finds only what belongs to the level, never an object that outlives it.
    static Ref<GameObject> GetTransformFromHierarchyPath(std::string_view path);

    // Writing a snapshot (quick_saver_collecting.cpp, quick_saver_writing.cpp)

    /// A record's scene id is its index.
    static Records GetSaveablesFromMetadata(const std::vector<Ref<PlaceableMetadata>>& allMetadata);
    static bool TransformChanged(const SaveablePiece& initial, const SaveablePiece& current);
    std::unique_ptr<pugi::xml_document> GetCurrentXmlSnapshot(bool omitModifiers) const;
    /// Whether a snapshot holds other pieces than one loaded before, or holds them elsewhere, broken otherwise, or
    /// linked otherwise (quick_saver_comparing.cpp). Rules, and the order and numbering of records, make no
    /// difference; no document holds nothing.
    static bool PlacedDiffers(const pugi::xml_document* loaded, const pugi::xml_document& placed);

    /// What the placed pieces cost together.
    int CalculateLevelFullness() const;
    /// Here each saved part costs as much again as its block.
    static int CalculateLevelFullnessFromXML(const pugi::xml_document& document);

    // Reading one (quick_saver_reading.cpp, quick_saver_restoring.cpp)

    /// False, with an error line and the level untouched, for a document that is malformed, absurd or of another level.
    bool LoadSnapshotFromXmlDocument(const pugi::xml_document& document);
    bool LoadXmlSnapshotFromString(std::string_view text);
    static bool CheckNonDefaultModsFromXML(const pugi::xml_document& document);

    void RestoreSaveables(Records records, bool restoreAsUnsaveable);
    /// Makes `bottom` ride on `top`, in one group.
    static void LinkPlaceables(Ref<Placeable> top, Ref<Placeable> bottom);

    // Snapshots on this device (quick_saver_store.cpp). Where `existing` is given, the disk is not asked.

    static inline int numLocalSaves = -1;
    static inline bool numLocalSavesQueried = false;
    static inline const bool forgetsLoads = Resets::Add(Resets::Engine, [] {
        levelPortalXml.reset();
        lastLoadedXml.reset();
        numLocalSaves = -1;
        numLocalSavesQueried = false;
    });

    /// A blank name gets a generated one. The path is empty on failure.
    void DoLocalSave(std::string_view suggestedName, LevelTypes levelType, bool omitModifiers,
                     const std::function<void(bool success, const std::string& path)>& onDone) const;
    /// Null, with an error line, for anything that cannot be read.
    static std::unique_ptr<pugi::xml_document> TryLoadSnapshotXMLFromPath(const std::string& path);
    static std::unique_ptr<pugi::xml_document> TryLoadSnapshotXMLFromBytes(ByteView bytes);

    /// A free path. A generated name is reserved with an empty file.
    static std::optional<std::string> GetValidFilename(std::string_view suggestedName, LevelTypes levelType,
                                                       const Names* existing = nullptr);
    /// "level.nickname.001"; every name tried uses up a sequence number.
    static std::optional<std::string> GetNewLocalSaveName(const Names* existing = nullptr);
    /// "level.001", with the sequence number last used.
    static std::optional<std::string> GetAlternateNewLocalSaveName(const Names* existing = nullptr);
    static int GetNextSequenceNumber(const std::string& sceneName);
    static std::string GetZeroPaddedNumberString(int value, int minDigits);

    static std::string GetLocalSaveSuffixForLevelType(LevelTypes levelType);
    static LevelTypes InferLevelTypeFromFilename(std::string_view name);
    static bool CheckLocalSaveExistsThreadSafe(const std::string& folder, const std::string& name);
    static bool CheckLocalSaveExists(const std::string& name);
    /// Answers with the name and the suffix of its file. A name that could lead out of the folder comes back empty.
    static void FindLocalSaveFilenameWithoutExt(const std::string& name,
                                                const std::function<void(const std::string&)>& onFound);
    /// Newest first, listed on the worker thread.
    static void GetLocalSaveFilenamesWithoutExtensions(std::string extension,
                                                       std::function<void(const Names&)> onListed);
    static void RecountLocalSaves(const std::function<void()>& onCounted = {});

    // Pictures (quick_saver_pictures.cpp)

    static std::string PreferredThumbnailFormatExtension();
    /// Empty for an unknown format.
    static Bytes EncodeTextureToPreferredFormat(const Bitmap& picture);
    static std::string GetThumbnailFilenameForLocalSave(std::string_view snapshotName);
    static std::string GetThumbnailFilenameForCode(std::string_view code);

    static std::uint32_t GetScreenshotCullingMask(bool withPlayer);
    Rect GetScreenshotCameraThumbnailBounds() const;
    Bitmap GetScreenshotTexture(const Rect& bounds, int width, int height, float halfHeight, bool showGraphPaper,
                                bool withPlayer) const;
    Bitmap GetCurrentSceneScreenshot(int width, int height, bool showGraphPaper) const;
    Bitmap GetCurrentSceneScreenshotWidthPriority(int width, bool showGraphPaper) const;
    /// A limit of 0 is none.
    Bitmap GetCurrentSceneScreenshotHighRes(float pixelsPerUnit, bool showGraphPaper, bool withPlayer, int maxWidth,
                                            int maxHeight) const;
    Bitmap GetCurrentSceneThumbnailTexture() const;
    Bytes GetCurrentSceneThumbnailBytes() const;
    Bitmap GetScreenshotChallengeScoreboardTexture(int width, int height) const;
    void SaveLocalThumbnail(std::string_view snapshotName) const;

    /// Replaces what a file's name cannot hold.
    static std::string SanitizePath(std::string_view text, std::string_view replacement = "_");
    /// Safe on the worker thread. False, with an error line, on failure.
    static bool SaveBytesToFile(ByteView bytes, const std::string& path);
    static void CopyStringToClipboard(const std::string& text);

private:
    void Start() override;

    /// The match on this object; absent when this stands alone.
    Ref<MatchInPlay> Controller() const;
    Ref<Level> CurrentLevel() const;
    const SaveablePiece* InitialRecordOf(Ref<Placeable> piece) const;
    void EnsureThumbnailOfPlayedSnapshot() const;
    static std::unique_ptr<pugi::xml_document> ParseSnapshotText(std::string_view text);
};

}  // namespace tarnwick
