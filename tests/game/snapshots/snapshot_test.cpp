/*
 * Turns placed pieces into scene XML, brings them back from it, and checks what is refused on the
 * way. A test puts pieces into the scene, takes their text with Snapshot(), empties the level,
 * loads text through the store and runs a few steps before it looks at the result.
 * Placeable::allPlaceables, QuickSaver::lastLoadedXml and the save folders are shared beyond a
 * single object, so tests set them up before they rely on them. The later tests turn to files on
 * disk, names typed by players and the thumbnail cache.
 */
#include <pugixml.hpp>

#include <chrono>
#include <thread>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/storage/file.h"
#include "engine/storage/lzma.h"
#include "game/blocks/attachment_group.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/core/played_snapshot_info.h"
#include "game/core/save_folders.h"
#include "game/core/sdk_runtime_data.h"
#include "game/core/worker_thread_manager.h"
#include "game/match/freeplay_play_level_button.h"
#include "game/save/stat_tracker.h"
#include "game/services/billboard_manager.h"
#include "game/snapshots/level_thumbnail_cache.h"
#include "game/snapshots/quick_saver.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

struct SnapshotTest : PieceTest {
    QuickSaver& store = Spawn<QuickSaver>("Store");

    // Member initialisers run before this body, so the store is already in the scene when the
    // first frame passes.
    SnapshotTest() { RunFrames(1); }

    // Text rather than a document, so two states of the scene can be compared for equality and
    // searched for single attributes.
    std::string Snapshot() const { return GameXml::GetXmlStringFromDoc(*store.GetCurrentXmlSnapshot(true)); }

    // Leaves out empty entries, pieces not yet placed and pieces already marked for destruction.
    // The result is a list of its own, so a caller may destroy pieces while walking it.
    static std::vector<Ref<Placeable>> PlacedPieces() {
        std::vector<Ref<Placeable>> placed;
        for (const auto& piece : Placeable::allPlaceables) {
            if (piece && piece->placed && !piece->markedForDestruction) placed.push_back(piece);
        }
        return placed;
    }

    // Gathers all the roots before destroying the first, because one root can carry several pieces
    // and a piece may be gone along with it. Linked pieces can put the same root in the list
    // twice; the test of the reference passes over one that no longer exists.
    static void ClearLevel() {
        std::vector<Ref<GameObject>> roots;
        for (const auto& piece : PlacedPieces()) roots.push_back(&piece->SceneObject().Root());
        for (const auto& root : roots) {
            if (root) DestroyImmediate(root);
        }
    }

    /// A snapshot of this scene with these elements.
    static std::string Document(const std::string& inside) {
        // The scene name has to be the active one, since a snapshot naming another level is
        // refused before its contents matter.
        return fmt::format(R"(<scene levelSceneName="{}" saveFormatVersion="1">{}</scene>)", Scenes::ActiveName(),
                           inside);
    }

    // Extra attributes follow the fixed ones. No pY or rotation is written here, so a case can
    // supply its own without naming an attribute twice; a case that needs another scale has to
    // write its block out in full.
    static std::string Crate(int sceneID, const std::string& more = {}) {
        return fmt::format(R"(<block sceneID="{}" blockID="0" pX="-3" sX="1" sY="1" sZ="1" {} />)", sceneID, more);
    }
};

TEST_F(SnapshotTest, ABuiltLevelComesBackWithItsIdentifiersAndAttachments) {
    Placeable& lower = Put("Crate", {-3, 0});
    Placeable& upper = Put("Crate", {-3, 1});
    Placeable& plank = Put("LongPlank", {-7, 4}, 90);
    // The first argument becomes the parent and the second rides on it, as the next assertion
    // confirms.
    QuickSaver::LinkPlaceables(&lower, &upper);
    ASSERT_EQ(upper.parentPiece, &lower);
    // The numbers are copied because the three references point at pieces that ClearLevel
    // destroys. After loading, the pieces are new objects that can be found by id alone.
    const int lowerID = lower.id, upperID = upper.id, plankID = plank.id;
    const std::string saved = Snapshot();

    ClearLevel();
    ASSERT_TRUE(PlacedPieces().empty());
    ASSERT_TRUE(store.LoadXmlSnapshotFromString(saved));
    RunSteps(2);

    const auto again = [](int id) { return Placeable::FindByID(id); };
    // Stops the test here if a piece is absent, since the checks below dereference what FindByID
    // returns.
    ASSERT_TRUE(again(lowerID) && again(upperID) && again(plankID));
    EXPECT_EQ(PlacedPieces().size(), 3u);
    EXPECT_EQ(again(upperID)->parentPiece, again(lowerID));
    // Two missing groups would compare equal, so the group must first be shown to exist.
    EXPECT_TRUE(again(upperID)->attachmentGroup && again(upperID)->attachmentGroup == again(lowerID)->attachmentGroup);
    EXPECT_EQ(again(upperID)->SceneObject().Position2D(), Vec2(-3, 1));
    EXPECT_EQ(again(plankID)->SceneObject().Rotation(), 90);
    // Saved again, it reads the same.
    EXPECT_EQ(Snapshot(), saved);
}

TEST_F(SnapshotTest, ALevelIsChangedWhenItsPiecesDifferFromThoseLoadedWhateverItsRulesAndNumbering) {
    // Takes what was loaded first and what stands in the level second. Both documents are
    // temporaries that live until the end of the return statement, so the raw pointer from get()
    // stays valid during the call.
    const auto differs = [](const std::string& loaded, const std::string& placed) {
        return QuickSaver::PlacedDiffers(GameXml::GetXmlDocFromString(Document(loaded)).get(),
                                         *GameXml::GetXmlDocFromString(Document(placed)));
    };
    // The basis for the cases below: crate 0 at height 0, and crate 1 one unit above it with crate
    // 0 as its parent.
    const std::string linked = Crate(0) + Crate(1, R"(pY="1" parentID="0")");
    EXPECT_FALSE(differs("", R"(<mods gameSpeed="2" />)")) << "rules are no piece of the level";
    // The same two crates, listed child first and numbered 7 and 4 instead of 1 and 0. The parent
    // link is followed to the crate it means, not compared as a number, and a height of 1.0000001
    // still counts as 1.
    EXPECT_FALSE(differs(linked, Crate(7, R"(pY="1.0000001" parentID="4")") + Crate(4))) << "order and numbering";
    // Both positions match the loaded ones here, so the missing parent link alone has to make the
    // difference.
    EXPECT_TRUE(differs(linked, Crate(0) + Crate(1, R"(pY="1")"))) << "no longer riding on the crate below";
    EXPECT_TRUE(differs(linked, Crate(0) + Crate(1, R"(pY="2" parentID="0")"))) << "moved";
    EXPECT_TRUE(differs(linked, Crate(0))) << "taken away";
    // A destroyed element places nothing, yet it counts as a change because the level has lost a
    // piece.
    EXPECT_TRUE(differs("", R"(<destroyed path="Level/Bridge" />)")) << "one of the level's own pieces broken";

    // A built-in level loads nothing, so anything placed in it changes it; a board and counters go with that.
    GameState& state = GameState::Instance();
    // CurrentMapId takes its answer from the shared game state, so each call installs a fresh copy
    // of the given info before asking.
    const auto boardOf = [&state](const PlayedSnapshotInfo& played) {
        state.currentSnapshotInfo = std::make_shared<PlayedSnapshotInfo>(played);
        return BillboardManager::CurrentMapId();
    };
    // With no loaded text to compare against, the level is judged as a built-in one, for which an
    // empty scene is the unchanged state.
    QuickSaver::lastLoadedXml.reset();
    EXPECT_FALSE(FreeplayPlayLevelButton::ChangedSinceLoaded(store));
    Put("Crate", {-3, 0});
    Put("Crate", {-3, 1});
    EXPECT_TRUE(FreeplayPlayLevelButton::ChangedSinceLoaded(store));
    // Without a snapshot code the board is named after the scene, with a prefix; with the changed
    // flag set the name is empty, which stands for no board.
    EXPECT_EQ(boardOf({}), "level:" + Scenes::ActiveName());
    EXPECT_EQ(boardOf({.changed = true}), "");

    // A shared level, loaded as it was shared and raced as it stands, keeps its board; once changed it has none.
    QuickSaver::lastLoadedXml = Snapshot();
    // The two crates placed above are now the loaded text. Clearing first makes the load rebuild
    // them, so the comparison is between a file and the pieces made from it.
    ClearLevel();
    ASSERT_TRUE(store.LoadXmlSnapshotFromString(*QuickSaver::lastLoadedXml));
    RunSteps(2);
    EXPECT_FALSE(FreeplayPlayLevelButton::ChangedSinceLoaded(store));
    Put("Crate", {3, 0});
    EXPECT_TRUE(FreeplayPlayLevelButton::ChangedSinceLoaded(store));
    // A shared level uses its code as the board's name, without the prefix that built-in levels
    // get. The changed flag outweighs the code in the next check.
    EXPECT_EQ(boardOf({.snapshotCode = "K7Q2M"}), "K7Q2M");
    EXPECT_EQ(boardOf({.snapshotCode = "K7Q2M", .changed = true}), "");
}

TEST_F(SnapshotTest, APieceComesBackInItsOwnColoursAndOnlyAPaintedOneInItsPaint) {
    Placeable& plain = Put("Crate", {-3, 0});
    Placeable& painted = Put("Crate", {3, 0});
    const Color paint = Color::Hex(0x3fb8a0);
    painted.SetColor(paint);
    // Taken from an untouched crate before the level is cleared. It serves as the expected colour
    // for unpainted crates in both files.
    const Color neutral = plain.artSprites.front()->color;
    const int plainID = plain.id, paintedID = painted.id;
    const std::string saved = Snapshot();
    // The painted crate cannot cause a false match, since its red part is 0x3f and not zero.
    EXPECT_EQ(saved.find("colR=\"0\""), std::string::npos) << "an unpainted piece writes no colour";

    // As this build writes it, and as earlier ones wrote an unpainted crate: black, which no paint is.
    for (const std::string& file : {saved, Document(Crate(900, R"(placeableID="77" colR="0" colG="0" colB="0")"))}) {
        ClearLevel();
        ASSERT_TRUE(store.LoadXmlSnapshotFromString(file));
        RunSteps(2);
        for (const auto& piece : PlacedPieces()) {
            // Just the crate with paintedID should wear the paint. The crate with placeableID 77
            // from the older form has to show the neutral colour, not the black that its
            // attributes spell out.
            const bool isPainted = piece->id == paintedID;
            // Compared in hex form, so a rounding difference too small to change the hex value
            // does not fail the test.
            EXPECT_EQ(piece->artSprites.front()->color.ToHex(), (isPainted ? paint : neutral).ToHex())
                << (isPainted              ? "the painted crate"
                    : piece->id == plainID ? "the plain crate"
                                           : "an old file's crate");
        }
    }
}

TEST_F(SnapshotTest, OfTheLevelsOwnPiecesTheDestroyedGoalsCrumblersAndUnsaveablesAreRecordedByTheirPaths) {
    Placeable& goal = Put("GoalBlock", {-6, 0});
    Placeable& crumbler = Put("CrumblingBlock", {-3, 0});
    Placeable& crate = Put("Crate", {0, 0});
    Placeable& prop = Put("Crate", {3, 0});
    prop.isSaveable = false;
    // Level pieces have names of their own, which their paths are made of.
    crate.SceneObject().SetName("Plain Crate");
    prop.SceneObject().SetName("Prop");
    // Whatever stands in the scene at this moment becomes the level's own. Names and the
    // isSaveable flag are set before it, and the crate placed after it must not be recorded.
    store.MemorizeInitialLevelPlaceables();
    Placeable& later = Put("Crate", {6, 0});
    later.SceneObject().SetName("Later Crate");
    const auto path = [](const Placeable& piece) { return QuickSaver::GetHierarchyPath(piece.SceneObject(), true); };

    // As the match hands them on: a saveable piece that is no goal to the first, the rest to the second.
    store.OnPieceDestroyed(crumbler);
    store.OnPieceDestroyed(crate);
    store.OnUnsaveablePieceDestroyed(goal);
    store.OnUnsaveablePieceDestroyed(prop);
    store.OnUnsaveablePieceDestroyed(later);
    // The goal is reported a second time on purpose: its path is expected twice below, so repeated
    // reports are kept rather than merged.
    store.OnUnsaveablePieceDestroyed(goal);
    // The paths stand in the order of the reports. The crumbler is recorded although it arrives by
    // the same call as the plain crate, which is not.
    EXPECT_EQ(store.initialDestroyedPaths, (QuickSaver::Names{path(crumbler), path(goal), path(prop), path(goal)}))
        << "a plain saveable piece, and one that came later, are not the level's to record";
    const std::string saved = Snapshot();
    // The closing quote belongs to the search text, so a longer path that merely starts the same
    // way cannot match. Further attributes may follow it.
    EXPECT_NE(saved.find(fmt::format(R"(<destroyed path="{}")", path(crumbler))), std::string::npos) << saved;
    EXPECT_EQ(saved.find(fmt::format(R"(<destroyed path="{}")", path(crate))), std::string::npos);

    // Memorising again starts a new record, so destroyed paths do not carry over from one start to
    // the next.
    store.MemorizeInitialLevelPlaceables();
    EXPECT_TRUE(store.initialDestroyedPaths.empty()) << "a new start forgets them";
}

TEST_F(SnapshotTest, WhatIsMalformedAbsurdOrForAnotherLevelChangesNothing) {
    Put("Crate", {-5, 0});
    // The reference for every case: one crate at -5. A load that removed it, or added anything
    // before failing, would change this text.
    const std::string kept = Snapshot();
    std::string enormous;
    // The loop includes both ends, so it writes 10,001 elements. Each is well formed by itself,
    // which leaves their number as the reason for refusal.
    for (int i = 0; i <= 10000; ++i) enormous += R"(<destroyed path="x" />)";
    // Cases built with Document() name the right scene, so the flaw in the label is what gets them
    // refused. In the parent loop, crate 0 names 1 and crate 1 names 0, so neither could be
    // attached first. The value 1e39 exceeds the largest float, about 3.4e38, while 1e9 fits a
    // float but lies too far out. The huge scale is written as a block of its own because Crate
    // already sets sX to 1.
    const std::pair<std::string, std::string> cases[] = {
        {"not XML", "<scene levelSceneName=\"x\"><block"},
        {"another level", R"(<scene levelSceneName="Elsewhere"><block sceneID="0" blockID="0" /></scene>)"},
        {"no scene", "<level />"},
        {"a parent loop", Document(Crate(0, R"(parentID="1")") + Crate(1, R"(parentID="0")"))},
        {"its own parent", Document(Crate(0, R"(parentID="0")"))},
        {"a main-block loop",
         Document(Crate(0, R"(mainID="1" subElementName="a")") + Crate(1, R"(mainID="0" subElementName="b")"))},
        {"a scene id twice", Document(Crate(0) + Crate(0))},
        {"no number", Document(Crate(0, R"(rZ="NaN")"))},
        {"infinity", Document(Crate(0, R"(pY="Infinity")"))},
        {"beyond floats", Document(Crate(0, R"(pY="1e39")"))},
        {"far away", Document(Crate(0, R"(pY="1e9")"))},
        {"a huge scale", Document(R"(<block sceneID="0" blockID="0" sX="1000" />)")},
        {"a broken flag", Document(R"(<moved path="Ground" alwaysSaveDamage="maybe" />)")},
        {"too many elements", Document(enormous)},
    };
    for (const auto& [what, text] : cases) {
        EXPECT_FALSE(store.LoadXmlSnapshotFromString(text)) << what;
        // A step passes before the comparison, so effects that a refused load had merely put off
        // would show as well.
        RunSteps(1);
        EXPECT_EQ(Snapshot(), kept) << what;
    }
    // The broken flag case names the ground in a moved element, and the ground is not a placed
    // crate, so its position is checked separately.
    EXPECT_EQ(GameObject::Find("Ground")->Position2D(), Vec2(0, 0));
}

// Counts every event it is handed without looking at its kind, which is enough where the expected
// number is zero.
struct MusicListener : Object, IGameEventListener {
    int heard = 0;
    void HandleEvent(GameEvent&) override { ++heard; }
};

TEST_F(SnapshotTest, ABlankLevelsSettingsAreLeftAloneInAnotherLevel) {
    MusicListener listener;
    // Registered before the load, or events sent during it would be missed.
    GameEventManager::ChangeListener<SetCustomMusicEvent, SetCustomAmbienceEvent>(listener, true);
    // The text names BlankLevel while a different scene is active. The load has to fail before any
    // of the music or ambience settings goes out as an event.
    EXPECT_FALSE(store.LoadXmlSnapshotFromString(
        R"(<scene levelSceneName="BlankLevel" customLevelBackground="3" customLevelMusic="2" customLevelAmbience="4" />)"));
    EXPECT_EQ(listener.heard, 0);
    // The listener lives on this function's stack, so it must be taken off the list before the
    // function returns.
    GameEventManager::ChangeListener<SetCustomMusicEvent, SetCustomAmbienceEvent>(listener, false);
}

TEST_F(SnapshotTest, AFileIsReadWhenItIsWholeAndSmallEnough) {
    // Comes before the writes below, which need the folder to be there.
    SaveFolders::CheckSaveFolders();
    const std::string folder = SaveFolders::LocalSavesFolder();
    const std::string plain = Document(Crate(0));
    File::Write(folder + "/plain.snapshot", plain);
    File::Write(folder + "/packed.snapshot", GameXml::GetCompressedBytesFromXmlString(plain));
    Bytes damaged = GameXml::GetCompressedBytesFromXmlString(plain);
    // Half of a valid packed file still begins like one, so the failure has to come from unpacking
    // it.
    damaged.resize(damaged.size() / 2);
    File::Write(folder + "/damaged.snapshot", damaged);
    File::Write(folder + "/empty.snapshot", std::string_view());
    // One byte over the limit, which makes it the smallest size that must be refused.
    File::Write(folder + "/huge.snapshot", std::string(QuickSaver::kMaxSnapshotBytes + 1, '<'));
    // A small file that claims to unpack to more than a file may hold.
    Bytes bomb = Lzma::Compress(Bytes(QuickSaver::kMaxSnapshotBytes + 1, ' '));
    // A long run of one byte packs down to very little, so the size on disk gives no warning; the
    // limit has to hold for the unpacked size too.
    File::Write(folder + "/bomb.snapshot", bomb);

    EXPECT_TRUE(QuickSaver::TryLoadSnapshotXMLFromPath(folder + "/plain.snapshot"));
    // Plain and packed files share the same extension, so the loader has to tell them apart by
    // their contents.
    EXPECT_TRUE(QuickSaver::TryLoadSnapshotXMLFromPath(folder + "/packed.snapshot"));
    // The last name was not written above, so a file that does not exist is covered along with the
    // four bad ones.
    for (const char* refused : {"damaged", "empty", "huge", "bomb", "missing"}) {
        EXPECT_FALSE(QuickSaver::TryLoadSnapshotXMLFromPath(folder + "/" + refused + ".snapshot")) << refused;
    }
    EXPECT_EQ(Logged("Could not open snapshot file " + folder + "/damaged.snapshot"), 1);
    EXPECT_EQ(Logged("Could not open snapshot file: File too big!"), 1);
    EXPECT_EQ(Logged("Snapshot file is empty"), 1);
}

TEST_F(SnapshotTest, NamesFromPlayersAndPeersStayInsideTheSnapshotsFolder) {
    SaveFolders::CheckSaveFolders();
    const std::string folder = SaveFolders::LocalSavesFolder();
    // An absent path counts as not inside. The comparison is made on the text of the path, so
    // folder/../../x fails: its parent reads folder/../.. and not folder.
    const auto inside = [&](const std::optional<std::string>& path) {
        return path && std::filesystem::path(*path).parent_path() == folder;
    };
    // A name with a path in it is made harmless and still accepted, whereas a name of nothing but
    // dots, further down, yields no path.
    EXPECT_TRUE(inside(QuickSaver::GetValidFilename("../../outside", LevelTypes::Versus)));
    EXPECT_TRUE(inside(QuickSaver::GetValidFilename("  Hill  ", LevelTypes::Any)));
    // Spaces at both ends are dropped, and LevelTypes::Any adds no letter before the extension.
    EXPECT_EQ(*QuickSaver::GetValidFilename("  Hill  ", LevelTypes::Any), folder + "/Hill.snapshot");
    EXPECT_FALSE(QuickSaver::GetValidFilename("..", LevelTypes::Any));

    // A nickname that would make a path gives way to the other name.
    SDKRuntimeData::userNick = "../me";
    // An empty name asks for a generated one, built from a name, a three-digit number and, for a
    // challenge, the letter c.
    const auto generated = QuickSaver::GetValidFilename("", LevelTypes::Challenge);
    ASSERT_TRUE(inside(generated));
    EXPECT_TRUE(generated->ends_with(".001.c.snapshot")) << *generated;
    EXPECT_TRUE(File::Exists(*generated));  // reserved
    SDKRuntimeData::userNick = "me";
    // The number goes on to 002 although the name and the level type differ from the first file,
    // so the reserved 001 counts for all generated names.
    EXPECT_TRUE(QuickSaver::GetValidFilename("", LevelTypes::Any)->ends_with(".me.002.snapshot"));

    // Starts with a text that is no valid answer, so an empty answer can be told from a callback
    // that did not run.
    std::string found = "unset";
    QuickSaver::FindLocalSaveFilenameWithoutExt("../saveData", [&](const std::string& name) { found = name; });
    EXPECT_EQ(found, "");
    EXPECT_FALSE(QuickSaver::CheckLocalSaveExists("../snapshots/Hill"));
    EXPECT_EQ(std::filesystem::path(QuickSaver::GetThumbnailFilenameForLocalSave("../../x")).parent_path(),
              SaveFolders::LocalThumbnailsFolder());
    EXPECT_EQ(std::filesystem::path(QuickSaver::GetThumbnailFilenameForCode("a/b")).parent_path(),
              SaveFolders::RemoteThumbnailsFolder());
}

TEST_F(SnapshotTest, TheCacheKeepsPicturesInUseAndRefusesWhatIsNoPicture) {
    // The workers have to be running before the thumbnail is requested below, and they are stopped
    // again at the end of the test.
    WorkerThreadManager::Instance().Initialize();
    LevelThumbnailCache& cache = LevelThumbnailCache::Instance();
    const auto picture = [] { return std::make_shared<Texture>(Bitmap(2, 2)); };
    // Adds 22 pictures, two more than the 20 expected to remain. Without a user, key0 and key1
    // would be the oldest and the first to go.
    for (int i = 0; i < 22; ++i) cache.AddCachedTexture("key" + std::to_string(i), picture());
    const auto oldest = cache.Cached("key0");
    Object user;
    // Marks key0 as in use, so the two to be dropped become key1 and key2. The count is checked
    // after a frame has run.
    cache.AddTextureUser(oldest, &user);
    RunFrames(1);
    EXPECT_EQ(cache.CachedCount(), 20u);
    EXPECT_EQ(cache.Cached("key0"), oldest);
    EXPECT_FALSE(cache.Cached("key1") || cache.Cached("key2"));

    // A broken picture on disk is no picture, and is not kept.
    SaveFolders::CheckSaveFolders();
    File::Write(QuickSaver::GetThumbnailFilenameForLocalSave("Broken"), std::string_view("not a picture"));
    bool answered = false;
    // The callback writes to a local variable, so the test waits for the answer before it goes on.
    cache.LoadLocalSaveThumbnail("Broken", [&](auto loaded) {
        answered = true;
        EXPECT_FALSE(loaded);
    });
    // The worker naps between jobs, and frames on the test's clock take no time at all.
    ASSERT_TRUE(RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            return answered;
        },
        5));
    // A picture loaded from disk would be cached under its file path, not under the name of the
    // save, so that path is the key to ask for.
    EXPECT_FALSE(cache.Cached(QuickSaver::GetThumbnailFilenameForLocalSave("Broken")));
    WorkerThreadManager::Instance().StopAllThreads();
}

}  // namespace
}  // namespace tarnwick
