/*
 * Uploads small levels to a service that runs beside the test and checks what each upload leaves
 * behind. The fixture loads the service's settings, logs a test account in and puts the uploader
 * into an empty scene. Share starts an upload and runs frames until its callback answers with a
 * code or with none. The tests then compare the clipboard, the player's save, the published item
 * and the running sum of loading changes, which has to come back to zero however an upload ends.
 */
#include "game/snapshots/level_upload.h"

#include "engine/input/desktop.h"
#include "engine/render/bitmap.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/frame/game_tuning.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "sdk/launch.h"
#include "sdk/ugc_sdk.h"
#include "support/engine_running_service.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using Code = std::optional<std::string>;

struct LevelUploadTest : GameTest {
    // The base class is built first, so dataFolder is ready for the service. The settings have to
    // be loaded before Init and Login, which reach the service through them.
    LevelUploadTest() : service(dataFolder / "service") {
        BootToEmptyScene();
        EXPECT_FALSE(SettingsFile::Load(service.settings));
        UgcSdk::Init();
        const ServiceAccount ann = AccountNamed("ann");
        UgcSdk::Login({"Quib", "test", ann.id, ann.token});
        upload = &GameObject::Create("Uploader").AddComponent<LevelUpload>();
        // Summing the changes shows whether each rise was matched by a fall: anything but 0 after
        // an upload means a loading sign left on or taken off twice.
        upload->onLoadingChanged = [this](int change) { loading += change; };
        blockCost = PlaceableMetadataList::Instance()->GetPlaceableByIndex(0)->placementCost;
    }
    // This body runs before the members are destroyed, so the service object still exists while
    // the SDK is set up again and the settings are cleared.
    ~LevelUploadTest() override {
        UgcSdk::Init();
        SettingsFile::Clear();
    }

    /// A level on Farm with this many of the first block.
    static std::string LevelWith(int blocks) {
        std::string xml = R"(<scene levelSceneName="Farm" saveFormatVersion="1">)";
        for (int n = 0; n < blocks; ++n) xml += fmt::format(R"(<block blockID="0" sceneID="{}" />)", n + 1);
        return xml + "</scene>";
    }

    // The cover is a real encoded PNG. The local file is Barn whatever the level's name, so tests
    // can tell entries kept by file from those kept by name.
    LevelUpload::Level Level(std::string name, int blocks) const {
        return {.name = std::move(name),
                .xml = LevelWith(blocks),
                .type = LevelTypes::Challenge,
                .cover = Bitmap(8, 6, {200, 100, 50, 255}).EncodePng(),
                .localFile = "Barn"};
    }

    /// Uploads and waits for the answer.
    Code Share(LevelUpload::Level level) {
        // The outer optional tells whether the callback ran, the inner one whether it brought a
        // code. A wait that ends without an answer gives the same empty Code as a refusal.
        std::optional<Code> answer;
        upload->UploadLevelText(std::move(level), [&answer](const Code& code) { answer = code; });
        RunUntilInRealTime([&answer] { return answer.has_value(); });
        return answer.value_or(Code{});
    }

    template <class T>
    std::shared_ptr<UgcSdk::Task<T>> Await(std::shared_ptr<UgcSdk::Task<T>> task) {
        // Ended covers failure as well as success, so callers check done before they use the
        // result.
        RunUntilInRealTime([&task] { return task->Ended(); });
        return task;
    }

    SaveFileData& Save() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

    RunningService service;
    LevelUpload* upload = nullptr;
    int loading = 0;
    int blockCost = 0;
};

TEST_F(LevelUploadTest, ASharedLevelGetsItsCodeOnTheClipboardInTheSaveAndOnTheService) {
    // The favorite is stored without a code first. The upload has to fill the code in, or
    // IsFavorite below would not find the pair.
    Save().AddFavoriteSnapshotCode("Barn", "");
    const Code code = Share(Level("Windy Barn", 3));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->size(), 7u);
    EXPECT_EQ(Desktop::ClipboardText(), *code);
    EXPECT_EQ(loading, 0);
    EXPECT_FALSE(upload->Running());

    ASSERT_FALSE(Save().recentSnapshotEntries.empty());
    EXPECT_EQ(Save().recentSnapshotEntries[0].code, *code);
    EXPECT_EQ(Save().recentSnapshotEntries[0].name, "Windy Barn");
    EXPECT_TRUE(Save().IsLocalSnapshotWithCode("Barn", *code));
    EXPECT_TRUE(Save().IsFavorite("Barn", *code));

    const auto item = Await(UgcSdk::GetPublishedItem(*code));
    ASSERT_TRUE(item->done) << item->error;
    EXPECT_EQ(item->result.name, "Windy Barn");
    EXPECT_EQ(item->result.properties.at("GameMode"), "1");
    EXPECT_EQ(item->result.properties.at("Modifier"), "False");
    EXPECT_FALSE(item->result.cover.empty());
    ASSERT_TRUE(item->result.version);
}

TEST_F(LevelUploadTest, OnlyThePictureMayFail) {
    LevelUpload::Level level = Level("No Cover", 1);
    // These bytes are no PNG, yet the level is still published, just with an empty cover.
    level.cover = {'n', 'o', 't', ' ', 'p', 'n', 'g'};
    const Code code = Share(std::move(level));
    ASSERT_TRUE(code);
    const auto item = Await(UgcSdk::GetPublishedItem(*code));
    ASSERT_TRUE(item->done) << item->error;
    EXPECT_TRUE(item->result.cover.empty());

    // A file that the service refuses leaves the level without a code.
    LevelUpload::Level refused = Level("Refused", 0);
    refused.xml = "<notALevel />";
    EXPECT_FALSE(Share(std::move(refused)));
    // New entries go to the front, so the earlier name at index 0 shows that the refused level was
    // not recorded.
    EXPECT_EQ(Save().recentSnapshotEntries.at(0).name, "No Cover");

    // Without the service nothing is handed out, stored or left spinning.
    service.Stop();
    // The first share left its code on the clipboard, so a known text is needed to see that the
    // failed one does not touch it.
    Desktop::SetClipboardText("before");
    const std::size_t recent = Save().recentSnapshotEntries.size();
    EXPECT_FALSE(Share(Level("Lost", 1)));
    EXPECT_EQ(Desktop::ClipboardText(), "before");
    EXPECT_EQ(Save().recentSnapshotEntries.size(), recent);
    // The lost level names the same local file, and its failure must not wipe the code stored
    // earlier.
    EXPECT_TRUE(Save().IsLocalSnapshotWithCode("Barn", *code));
    EXPECT_EQ(loading, 0);
}

TEST_F(LevelUploadTest, ALevelAsFullAsTheLimitIsSharedAndOneMoreIsRefusedWithoutARequest) {
    // With a block cost of c the limit is 2c: three blocks score 3c and are refused, two score
    // exactly 2c and pass.
    GameTuning::Instance().levelFullnessScoreLimit = 2 * blockCost;
    EXPECT_FALSE(Share(Level("Too Full", 3)));
    EXPECT_EQ(Await(UgcSdk::ListOwnItems(1, 6))->result.total, 0);
    EXPECT_EQ(loading, 0);
    EXPECT_TRUE(Share(Level("Just Fits", 2)));
}

TEST_F(LevelUploadTest, ANewUploadStopsTheRunningOneWhichLetsGoOfItsCount) {
    int answers = 0;
    Code last;
    const auto count = [&](const Code& code) { ++answers, last = code; };
    upload->UploadLevelText(Level("First", 1), count);
    // The second upload has to meet a running first one, otherwise nothing would be stopped.
    RunUntilInRealTime([this] { return upload->Running(); });
    upload->UploadLevelText(Level("Second", 1), count);
    RunUntilInRealTime([&answers] { return answers > 0; });
    // A few more frames give a late answer from the stopped upload the chance to show. The count
    // stays at 1 because that upload never calls back.
    RunFrames(3);
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(Save().recentSnapshotEntries.at(0).name, "Second");
    EXPECT_EQ(loading, 0);
}

}  // namespace
}  // namespace tarnwick
