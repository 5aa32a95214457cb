/*
 * Tests the custom level doors of the tree house: how a slot is filled, what it shows and what the
 * host sends about it. Saved slots start as names in the main save, which the hub turns into file
 * reads as it opens; other tests fill a slot directly. The wire test needs no hub: it hosts a
 * session, joins a scripted device and compares the bytes of the call that the device receives.
 */
#include "hub_fixture.h"

#include "content/hub/hub_props.h"
#include "engine/core/paths.h"
#include "engine/net/net_host.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/save_folders.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_picture.h"
#include "game/hub/level_select_controller.h"
#include "game/net/ugc_name_tag.h"
#include "support/engine_scripted_peer.h"

namespace tarnwick {
namespace {

class CustomPortals : public HubTest {
public:
    static void WriteLevel(const std::string& path) {
        File::Write(path, std::string_view(R"(<scene levelSceneName="Rooftops" />)"));
    }

    // The names go into the save through EnterHub's hook, since the hub reads them while its scene
    // is set up. The old entries are cleared so that name i belongs to slot i. The files are read
    // by jobs, so these are finished and a few frames run before a test looks at the slots.
    void EnterWithSavedSlots(std::vector<std::string> names) {
        EnterHub(2, [&] {
            SaveFolders::CheckSaveFolders();
            auto& entries = MainSave().portalSnapshotEntries;
            entries.clear();
            for (const auto& name : names) entries.push_back({name, "", LevelTypes::Any});
        });
        FinishFileJobs();
        RunFrames(5);
    }

    // Valid only after EnterHub, which sets hub.
    Ref<CustomLevelPortal> Slot(int i) const { return hub->snapshotPortals[static_cast<std::size_t>(i)]; }
};

TEST_F(CustomPortals, ALevelSavedOnThisDeviceComesBackAndANameThatLeavesTheFolderIsAMissingFile) {
    const std::string folder = SaveFolders::LocalSavesFolder();
    std::filesystem::create_directories(folder);
    WriteLevel(folder + "/Castle.c.snapshot");
    // Each of these would be read if the name were joined into a path as it stands.
    WriteLevel((Paths::Data() / "outside.snapshot").string());
    // No extension on purpose: a path built from the third name below would end at its zero byte,
    // and the system would open exactly this file.
    WriteLevel(folder + "/Cas");
    // The explicit length 7 keeps the zero byte in the string; without it the name would be just
    // Cas. Gone has no file at all, as the plain case to compare the others with.
    EnterWithSavedSlots({"Castle", "../outside", std::string("Cas\0tle", 7), "Gone"});

    const auto castle = Slot(0);
    ASSERT_TRUE(castle->populated);
    ASSERT_TRUE(castle->snapshotInfo);
    EXPECT_EQ(castle->snapshotInfo->snapshotName, "Castle");
    // The save entry says Any and the file's text names no type, so Challenge can only come from
    // the .c in the file name.
    EXPECT_EQ(castle->snapshotInfo->levelType, LevelTypes::Challenge);
    EXPECT_EQ(castle->destination, LevelName::ROOFTOPS);
    EXPECT_NE(castle->snapshotXml.find("levelSceneName=\"Rooftops\""), std::string::npos);
    EXPECT_FALSE(castle->isLoading);

    // A slot that failed must also stop loading, not just stay empty.
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Slot(i)->populated);
        EXPECT_FALSE(Slot(i)->snapshotInfo);
        EXPECT_FALSE(Slot(i)->isLoading);
    }
}

TEST_F(CustomPortals, ASharedSlotNamesItsMakerInTheLanguageOfTheMomentAndAnEmptiedOneForgetsThem) {
    EnterHub(2);
    const auto slot = Slot(0);
    slot->SetContents(LevelName::FARM, "Barn", "AB12CD", "<scene/>", AuthorInfo{"acc", "Ann", "", {}}, 0);
    RunFrames(3);
    // The word on the plate's first line, the name on the second.
    ASSERT_TRUE(slot->authorLines);
    GameObject& author = *slot->authorLines;
    const auto localized = author.GetComponentInChildren<Localize>();
    ASSERT_TRUE(localized);
    const Ref<Text> word = localized->GetComponent<Text>();
    ASSERT_TRUE(author.ActiveInHierarchy() && slot->authorNameTag->SceneObject().ActiveInHierarchy() && word);
    // Screen y grows upwards, so the word's lower edge lies above the name's upper edge, give or
    // take one unit.
    EXPECT_GT(word->Area().ScreenRect().min.y, slot->authorNameTag->usernameText->Area().ScreenRect().max.y - 1);
    EXPECT_EQ(slot->authorNameTag->usernameText->text, "Ann");
    EXPECT_EQ(word->text, "by");
    EXPECT_FALSE(slot->levelCode->IsEnabled()) << "the maker stands where the code would";
    EXPECT_EQ(slot->levelCode->text, "AB12CD") << "clients are told the code, not the maker's line";

    LocalizationManager::SetCurrentLanguage(LocalizationManager::kSimplifiedChinese);
    // Setting the language does not stand in for the event here: the test sends it itself, as the
    // language button would, so that texts already on screen are translated again.
    GameEventManager::SendEvent(LanguageChangeEvent(std::string(LocalizationManager::kSimplifiedChinese)));
    RunFrames(2);
    // Copied now, because the switch back to English changes the text.
    const std::string chinese = word->text;
    LocalizationManager::SetCurrentLanguage(LocalizationManager::kEnglish);
    GameEventManager::SendEvent(LanguageChangeEvent(std::string(LocalizationManager::kEnglish)));
    EXPECT_EQ(chinese, "作者");
    EXPECT_EQ(slot->authorNameTag->usernameText->text, "Ann");

    // A name longer than a nickname may be shrinks both lines to the plate's width rather than leave it.
    slot->SetContents(LevelName::FARM, "Barn", "AB12CD", "<scene/>",
                      AuthorInfo{"acc", "Annabel Montgomery-Fairweather", "", {}}, 0);
    RunFrames(4);
    const float door = UiRect::Of(*author.Parent()).Width();
    EXPECT_LT(author.LocalScale().x, 1);
    // The scale is the door's width divided by the block's own: a block twice as wide as the door
    // would end at 0.5. The scaled width therefore meets the door's width within 1.
    EXPECT_NEAR(UiRect::Of(author).Width() * author.LocalScale().x, door, 1);

    // A level of this device has no maker to show, and its label is back.
    slot->SetContents(LevelName::FARM, "Shed", "", "<scene/>", std::nullopt, 0);
    RunFrames(2);
    EXPECT_FALSE(author.ActiveSelf());
    EXPECT_TRUE(slot->levelCode->IsEnabled());
    EXPECT_EQ(slot->levelCode->text, Translate("Snapshot/localSnapshot"));
    // The previous step has already hidden the maker, so one is shown again first; otherwise the
    // check after ClearContents would prove nothing.
    slot->SetContents(LevelName::FARM, "Barn", "AB12CD", "<scene/>", AuthorInfo{"acc", "Ann", "", {}}, 0);
    slot->ClearContents();
    RunFrames(2);
    EXPECT_FALSE(author.ActiveSelf());
}

using PortalWireTest = HostedTest;

TEST_F(PortalWireTest, TheHostTellsEveryClientAgainHowAFilledSlotLooks) {
    HostOnline();
    const auto device = JoinDevice();
    GameObject& row = GameObject::Create("Row");
    CustomLevelPortal& slot = AddCustomPortal(row, 0, {0, 0});
    ASSERT_TRUE(NetHost::Spawn(slot.SceneObject()));
    RunFrames(3);
    const std::uint32_t call = NetMemberId(typeid(CustomLevelPortal), "Rpc", "RpcSetAppearance");
    // Takes the waiting client calls from the device, keeps those addressed to RpcSetAppearance
    // and returns their arguments without the address. Taken calls are gone, so each use sees only
    // what came since the last one.
    const auto calls = [&] {
        std::vector<Bytes> found;
        for (const Bytes& payload : device->Take(protocol::kClientCall)) {
            NetReader reader(payload);
            if (reader.Read<protocol::MemberAddress>().memberId == call)
                found.emplace_back(reader.Rest().begin(), reader.Rest().end());
        }
        return found;
    };
    device->Settle();
    // Throws away whatever joining and spawning have sent, so that the checks below see only the
    // explicit updates.
    calls();

    slot.UpdateAppearanceForClients();
    device->Settle();
    EXPECT_TRUE(calls().empty()) << "an empty slot says nothing";

    // UpdateAppearanceForClients sends only for a populated slot, so the flag is set along with
    // the texts, the level and the maker that the call carries.
    slot.populated = true;
    slot.destination = LevelName::WATERFALL;
    slot.levelName->text = "Falls";
    slot.levelCode->text = "AB12CD";
    slot.SetSnapshotInfo(LevelName::WATERFALL, "AB12CD", "Falls", "<scene/>", LevelTypes::Any);
    slot.SetAuthorInfo("acc", "Ann", "steam-1", SocialPlatform::Steam);
    slot.UpdateAppearanceForClients();
    device->Settle();
    // Compared byte for byte, so the order of the fields counts: the platform comes before the
    // maker's id on it, although SetAuthorInfo takes them the other way round.
    EXPECT_THAT(calls(), testing::ElementsAre(Encode(LevelName::WATERFALL, std::string("Falls"), std::string("AB12CD"),
                                                     std::string("acc"), std::string("Ann"), SocialPlatform::Steam,
                                                     std::string("steam-1"))));
    // Clearing the maker still produces a call, with empty author fields and the level unchanged,
    // so that clients hear of the removal.
    slot.SetAuthorInfo("", "", "", SocialPlatform::Undefined);
    slot.UpdateAppearanceForClients();
    device->Settle();
    EXPECT_THAT(calls(),
                testing::ElementsAre(Encode(LevelName::WATERFALL, std::string("Falls"), std::string("AB12CD"),
                                            std::string(), std::string(), SocialPlatform::Undefined, std::string())));
}

TEST_F(CustomPortals, EachDoorSlotShowsThePictureOfTheLevelItsLevelWasBuiltOn) {
    // METALPLANT stands for the levels without a numbered picture, which get level_any. The last
    // three rows are used again below for the doors.
    const std::pair<LevelName, const char*> cases[] = {
        {LevelName::FARM, "hub/treehouse#level_0"},           {LevelName::WINDMILL, "hub/treehouse#level_5"},
        {LevelName::BLANKLEVEL, "hub/treehouse#level_10"},    {LevelName::CRUMBLINGBRIDGE, "hub/treehouse#level_13"},
        {LevelName::ROLLERCOASTER, "hub/treehouse#level_18"}, {LevelName::METALPLANT, "hub/treehouse#level_any"},
    };
    for (const auto& [level, picture] : cases) EXPECT_EQ(LevelPicture(level).Name(), picture) << EnumName(level);

    EnterWithSavedSlots({});
    for (int i = 0; i < 3; ++i) {
        // Slots 0 to 2 take rows 3 to 5, so the last slot covers the level_any picture.
        const auto [level, picture] = cases[static_cast<std::size_t>(i) + 3];
        hub->customDoors.Apply(i, SnapshotInfo{.targetLevel = level, .snapshotName = "Built"});
        RunFrames(2);
        ASSERT_TRUE(Slot(i)->levelImage);
        EXPECT_EQ(Slot(i)->levelImage->sprite.Name(), picture) << EnumName(level);
    }
}

}  // namespace
}  // namespace tarnwick
