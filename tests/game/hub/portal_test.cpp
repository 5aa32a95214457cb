#include "hub_fixture.h"

#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/frame/events/menu_events.h"
#include "game/frame/game_event_manager.h"
#include "game/frame/enum_names.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_picture.h"
#include "game/hub/level_select_controller.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

class CustomPortals : public HubTest {
public:
    static void WriteLevel(const std::string& path) {
        File::Write(path, std::string_view(R"(<scene levelSceneName="Rooftops" />)"));
    }

    void EnterWithSavedSlots(std::vector<std::string> names) {
        EnterHub(2, [&] {
            QuickSaver::CheckSaveFolders();
            auto& entries = MainSave().portalSnapshotEntries;
            entries.clear();
            for (const auto& name : names) entries.push_back({name, "", LevelTypes::Any});
        });
        FinishFileJobs();
        RunFrames(5);
    }

    Ref<CustomLevelPortal> Slot(int i) const { return hub->snapshotPortals[static_cast<std::size_t>(i)]; }
};

TEST_F(CustomPortals, ALevelSavedOnThisDeviceComesBackAndANameThatLeavesTheFolderIsAMissingFile) {
    const std::string folder = QuickSaver::LocalSavesFolder();
    std::filesystem::create_directories(folder);
    WriteLevel(folder + "/Castle.c.snapshot");
    // Each of these would be read if the name were joined into a path as it stands.
    WriteLevel((Paths::Data() / "outside.snapshot").string());
    WriteLevel(folder + "/Cas");
    EnterWithSavedSlots({"Castle", "../outside", std::string("Cas\0tle", 7), "Gone"});

    const auto castle = Slot(0);
    ASSERT_TRUE(castle->populated);
    ASSERT_TRUE(castle->snapshotInfo);
    EXPECT_EQ(castle->snapshotInfo->snapshotName, "Castle");
    EXPECT_EQ(castle->snapshotInfo->levelType, LevelTypes::Challenge);
    EXPECT_EQ(castle->TargetLevel, LevelName::ROOFTOPS);
    EXPECT_NE(castle->snapshotXml.find("levelSceneName=\"Rooftops\""), std::string::npos);
    EXPECT_FALSE(castle->isLoading);

    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Slot(i)->populated);
        EXPECT_FALSE(Slot(i)->snapshotInfo);
        EXPECT_FALSE(Slot(i)->isLoading);
    }
}

TEST_F(CustomPortals, EachDoorSlotShowsThePictureOfTheLevelItsLevelWasBuiltOn) {
    const std::pair<LevelName, const char*> cases[] = {
        {LevelName::FARM, "hub/treehouse#level_0"},           {LevelName::WINDMILL, "hub/treehouse#level_5"},
        {LevelName::BLANKLEVEL, "hub/treehouse#level_10"},    {LevelName::CRUMBLINGBRIDGE, "hub/treehouse#level_13"},
        {LevelName::ROLLERCOASTER, "hub/treehouse#level_18"}, {LevelName::METALPLANT, "hub/treehouse#level_any"},
    };
    for (const auto& [level, picture] : cases) EXPECT_EQ(LevelPicture(level).Name(), picture) << EnumName(level);

    EnterWithSavedSlots({});
    for (int i = 0; i < 3; ++i) {
        const auto [level, picture] = cases[static_cast<std::size_t>(i) + 3];
        hub->ApplyCustomPortalSnapshotInfo(i, SnapshotInfo{.targetLevel = level, .snapshotName = "Built"});
        RunFrames(2);
        ASSERT_TRUE(Slot(i)->levelImage);
        EXPECT_EQ(Slot(i)->levelImage->sprite.Name(), picture) << EnumName(level);
    }
}

TEST_F(CustomPortals, ASharedDoorsAuthorLineFollowsTheLanguage) {
    EnterWithSavedSlots({});
    hub->ApplyCustomPortalSnapshotInfo(
        0, SnapshotInfo{.code = "K7Q2P", .snapshotName = "Barn", .authorInfo = AuthorInfo{"ann01", "Ann", "ann01", {}}});
    RunFrames(2);
    EXPECT_EQ(Slot(0)->levelCode->text, "by Ann");
    LocalizationManager::SetCurrentLanguage("Chinese (Simplified)");
    GameEventManager::SendEvent(LanguageChangeEvent("Chinese (Simplified)"));
    EXPECT_EQ(Slot(0)->levelCode->text, Translate("Snapshot/By") + " Ann");
    EXPECT_NE(Slot(0)->levelCode->text, "by Ann");
    LocalizationManager::SetCurrentLanguage("English");
    GameEventManager::SendEvent(LanguageChangeEvent("English"));
}

}  // namespace
}  // namespace tarnwick
