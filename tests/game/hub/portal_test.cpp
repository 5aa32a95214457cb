#include "hub_fixture.h"

#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "game/hub/custom_level_portal.h"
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

}  // namespace
}  // namespace tarnwick
