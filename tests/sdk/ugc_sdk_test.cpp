/*
 * Drives the content SDK against a running service, from uploading a level to finding, fetching
 * and failing to fetch it. Each SDK call gives back a task that ends while the fixture runs
 * frames, and Await or AwaitFailure turns it into a result or an error text. The SDK's login and
 * the settings are shared by the whole process, so a test changes player with Init followed by
 * SignInAs, and the fixture resets both at its end.
 */
#include "sdk/ugc_sdk.h"

#include "engine/net/http.h"
#include "engine/render/bitmap.h"
#include "engine/storage/bytes.h"
#include "sdk/launch.h"
#include "support/engine_fixture.h"
#include "support/engine_running_service.h"

namespace tarnwick {
namespace {

constexpr char kLevel[] = R"(<?xml version="1.0"?><scene levelSceneName="Farm" saveFormatVersion="1"/>)";

struct UgcSdkTest : EngineTest {
    UgcSdkTest() : service(dataFolder / "service") {
        // The settings come before the login, since they hold the address that the SDK's requests
        // go to.
        EXPECT_FALSE(SettingsFile::Load(service.settings));
        UgcSdk::Init();
        SignInAs("ann");
    }
    ~UgcSdkTest() override {
        UgcSdk::Init();
        SettingsFile::Clear();
    }

    /// Signs in as the account that the test calls `name`, as the game does at start-up.
    static void SignInAs(std::string_view name) {
        const ServiceAccount account = AccountNamed(name);
        UgcSdk::Login({"Quib", "test", account.id, account.token});
    }

    /// The service answers in real time, so the frames wait for it.
    template <class T>
    const T& Await(const std::shared_ptr<UgcSdk::Task<T>>& task) {
        RunUntilInRealTime([&task] { return task->Ended(); });
        EXPECT_TRUE(task->done) << task->error;
        // This refers into the task. Where the task is made in the same expression it may end with
        // that expression, so callers copy what they need, as `const UgcSdk::Page own =
        // Await(...)` does.
        return task->result;
    }
    template <class T>
    std::string AwaitFailure(const std::shared_ptr<UgcSdk::Task<T>>& task) {
        // Waits for either ending, so a task that wrongly succeeds fails the check below instead
        // of running on until the wait gives up.
        RunUntilInRealTime([&task] { return task->Ended(); });
        EXPECT_TRUE(task->failed);
        return task->error;
    }

    /// Every step of an upload; answers the code.
    std::string Share(const std::string& name, const std::string& mode) {
        const std::string code = Await(UgcSdk::CreateItem(name, "Ann", "First")).id;
        EXPECT_EQ(Await(UgcSdk::UploadItemFile(code, name, kLevel)), std::vector<std::string>{});
        const auto png = Bitmap(8, 6, {200, 100, 50, 255}).EncodePng();
        // The picture goes up before the update, because the update needs the link that this
        // answers as its cover.
        const std::string link = Await(UgcSdk::UploadItemResource(code, name, std::string(png.begin(), png.end())));
        Await(UgcSdk::UpdateItem(
            code, {.name = name,
                   .author = "Ann",
                   .description = "First",
                   .cover = link,
                   .properties = {{"GameMode", mode}, {"Modifier", "False"}, {"isPublished", "false"}}}));
        EXPECT_TRUE(Await(UgcSdk::SubmitVersion(code, "1.0.0", "First Version")).version);
        return code;
    }

    // Destroyed only after the destructor's body, so the SDK is reset while the service still
    // stands.
    RunningService service;
};

TEST_F(UgcSdkTest, ALevelSharedByOnePlayerIsFoundAndFetchedByAnother) {
    const std::string barn = Share("Windy Barn", "1");
    const std::string roof = Share("Roof Run", "0");
    const UgcSdk::Page own = Await(UgcSdk::ListOwnItems(1, 6));
    EXPECT_EQ(own.total, 2);

    UgcSdk::Init();
    SignInAs("bob");
    // Two requests under way together each keep their own answer.
    const auto barnItem = UgcSdk::GetPublishedItem(barn);
    const auto roofItem = UgcSdk::GetPublishedItem(roof);
    const auto barnFlags = UgcSdk::GetOwnFlags(barn);
    // Asking must not wait for the answer. The second request is then awaited first, so an answer
    // handed out merely by order would show up as the wrong name.
    EXPECT_FALSE(barnItem->Ended());
    EXPECT_EQ(Await(roofItem).name, "Roof Run");
    const UgcSdk::Item item = Await(barnItem);
    EXPECT_EQ(item.name, "Windy Barn");
    EXPECT_EQ(item.properties.at("GameMode"), "1");
    ASSERT_TRUE(item.version);
    EXPECT_FALSE(Await(barnFlags).liked);
    EXPECT_EQ(Await(UgcSdk::GetItemCounts(barn)).likes, 0);

    const auto entries = Await(UgcSdk::ListVersionEntries(barn, item.version->id, 1, 10));
    // An ASSERT, because entries[0] is read next.
    ASSERT_EQ(entries.size(), 1u);
    const HttpResponse level = Http::SendAndWait({.url = entries[0].link});
    EXPECT_EQ(level.body, kLevel);
    const HttpResponse cover = Http::SendAndWait({.url = item.cover});
    EXPECT_TRUE(Bitmap::Decode(AsBytes(cover.body)));

    // "RUN" has to match "Roof Run" whatever the case of its letters. Windy Barn fits neither the
    // text nor the mode, which is "1" there.
    const UgcSdk::Page found =
        Await(UgcSdk::SearchPublishedItems({.nameText = "RUN", .properties = {{"GameMode", "0"}}}));
    ASSERT_EQ(found.total, 1);
    EXPECT_EQ(found.items[0].id, roof);
    EXPECT_EQ(Await(UgcSdk::SearchPublishedItems({.owner = AccountNamed("ann").id})).total, 2);
    EXPECT_EQ(Await(UgcSdk::ListSubscribedItems(1, 10)).total, 0);
}

TEST_F(UgcSdkTest, FailuresEndTheirOwnTaskWithTheReason) {
    const std::string code = Share("Mine", "1");
    EXPECT_THAT(AwaitFailure(UgcSdk::GetPublishedItem("CCCCCCC")), testing::HasSubstr("no level has the code"));
    EXPECT_THAT(AwaitFailure(UgcSdk::UploadItemFile(code, "Mine", "<scene/>")), testing::HasSubstr("not a level"));

    UgcSdk::Init();
    SignInAs("bob");
    EXPECT_THAT(AwaitFailure(UgcSdk::DeleteItem(code)), testing::HasSubstr("owner"));

    // A wrong token signs nobody in, yet guests may still read.
    UgcSdk::Init();
    // Ann's id with the token of another name.
    UgcSdk::Login({"Quib", "test", AccountNamed("ann").id, AccountNamed("a guess").token});
    EXPECT_EQ(AwaitFailure(UgcSdk::CreateItem("Theirs", "Ann", "First")), "not signed in");
    EXPECT_EQ(Await(UgcSdk::GetPublishedItem(code)).name, "Mine");

    SettingsFile::SetText("content.address", "");
    const auto unset = UgcSdk::GetPublishedItem(code);
    // Even without an address to ask, the call returns an open task, and the failure arrives
    // through it once frames run.
    EXPECT_FALSE(unset->Ended());
    EXPECT_THAT(AwaitFailure(unset), testing::HasSubstr("no service"));
}

TEST_F(UgcSdkTest, ASessionThatTheServiceNoLongerKnowsIsRenewed) {
    // A request that succeeds here first, so that the SDK has a session with the first service
    // before the settings change.
    Await(UgcSdk::ListOwnItems(1, 6));
    // Another service on a folder of its own has never seen the session.
    RunningService other(dataFolder / "other");
    // Neither Init nor Login follows, so the SDK must sign in anew with what it was given at the
    // first login.
    EXPECT_FALSE(SettingsFile::Load(other.settings));
    EXPECT_EQ(Await(UgcSdk::CreateItem("Fresh", "Ann", "First")).owner, AccountNamed("ann").id);
    // Just the new item counts, as the other folder started with none.
    EXPECT_EQ(Await(UgcSdk::ListOwnItems(1, 6)).total, 1);
}

}  // namespace
}  // namespace tarnwick
