/*
 * Runs the level browser's feedback operations (vote, favourite, report and delete) against a
 * running service and checks the outcome that each one reports. An operation is a Routine that a
 * spawned host component runs; the callback made by Into stores its outcome in an optional, and
 * Run waits until that is filled. Share must come first wherever a published level is needed. Some
 * favourites live in the local save and not at the service, so the delete test checks both places.
 * Changing the player means signing the content service in again under another account.
 */
#include "game/services/level_feedback.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "sdk/launch.h"
#include "sdk/ugc_sdk.h"
#include "support/engine_running_service.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

constexpr char kLevel[] = R"(<?xml version="1.0"?><scene levelSceneName="Farm" saveFormatVersion="1"/>)";

// Routines are started on a component, so the tests need one, even if it has nothing of its own.
struct RoutineHost : Component {};

/// The operations against the real service, as the browser starts them.
struct LevelFeedbackTest : GameTest {
    LevelFeedbackTest() : service(dataFolder / "service") {
        BootToEmptyScene();
        EXPECT_FALSE(SettingsFile::Load(service.settings));
        UgcSdk::Init();
        SignInAs("ann");
        host = &Spawn<RoutineHost>("Browser");
        // A persistent host is not lost with its scene, so a routine running on it can finish.
        host->SceneObject().MakePersistent();
    }
    ~LevelFeedbackTest() override {
        UgcSdk::Init();
        SettingsFile::Clear();
    }

    /// Signs the content service in as the account that the test calls `name`, as the game does at start-up.
    static void SignInAs(std::string_view name) {
        const ServiceAccount account = AccountNamed(name);
        UgcSdk::Login({"Quib", "test", account.id, account.token});
    }

    // A task also counts as ended when it failed, so a failure stops the wait and is reported with
    // the task's own error. Tests that expect a failure wait by hand and do not use this helper.
    template <class T>
    T Await(const std::shared_ptr<UgcSdk::Task<T>>& task) {
        RunUntilInRealTime([&] { return task->Ended(); });
        EXPECT_TRUE(task->done) << task->error;
        return task->result;
    }

    // Publishes a level in three steps, each awaited before the next: creating the item yields the
    // code that the upload and the version need. The level belongs to the account signed in at
    // that moment.
    std::string Share(const std::string& name) {
        const std::string code = Await(UgcSdk::CreateItem(name, "Ann", "")).id;
        Await(UgcSdk::UploadItemFile(code, name, kLevel));
        Await(UgcSdk::SubmitVersion(code, "1.0.0", ""));
        return code;
    }

    // The optional is taken by reference because the routine fills it through the callback from
    // Into; both must be given the same one.
    LevelFeedback::Outcome Run(Routine routine, std::optional<LevelFeedback::Outcome>& outcome) {
        host->StartRoutine(std::move(routine));
        RunUntilInRealTime([&] { return outcome.has_value(); });
        return outcome.value_or(LevelFeedback::Outcome{});
    }
    LevelFeedback::Done Into(std::optional<LevelFeedback::Outcome>& outcome) {
        // Clears the last outcome, so that one optional can serve several runs. Otherwise Run
        // would find it filled and return the old outcome at once.
        outcome.reset();
        return [&outcome](const LevelFeedback::Outcome& given) { outcome = given; };
    }

    SaveFileData& Save() { return *StatTracker::Instance().GetSaveFileDataForLocalPlayer(1, true); }

    RunningService service;
    RoutineHost* host = nullptr;
};

TEST_F(LevelFeedbackTest, AVoteAndAFavouriteConfirmWhatTheServiceKept) {
    const std::string barn = Share("Barn");
    std::optional<LevelFeedback::Outcome> outcome;
    auto liked = Run(LevelFeedback::Vote(barn, 1, Into(outcome)), outcome);
    EXPECT_TRUE(liked.confirmed);
    EXPECT_EQ(std::pair(liked.state, liked.count), std::pair(true, 1));
    // A vote of -1 takes the like back: the count returns to 0 and does not go below it.
    auto unliked = Run(LevelFeedback::Vote(barn, -1, Into(outcome)), outcome);
    EXPECT_EQ(std::pair(unliked.state, unliked.count), std::pair(false, 0));

    // The outcome names the level that was toggled, whatever the browser has selected meanwhile.
    auto subscribed = Run(LevelFeedback::Favourite(barn, false, Into(outcome)), outcome);
    EXPECT_EQ(std::tuple(subscribed.confirmed, subscribed.code, subscribed.state, subscribed.count),
              std::tuple(true, barn, true, 1));
    EXPECT_EQ(Await(UgcSdk::ListSubscribedItems(1, 10)).items.at(0).id, barn);
    EXPECT_EQ(Run(LevelFeedback::Favourite(barn, true, Into(outcome)), outcome).state, false);

    // With the service gone nothing is confirmed, and the state stays what it was.
    service.Stop();
    const auto lost = Run(LevelFeedback::Favourite(barn, false, Into(outcome)), outcome);
    EXPECT_FALSE(lost.confirmed);
    // The state passed in was false, and a call that failed must not report the toggled one.
    EXPECT_FALSE(lost.state);
    EXPECT_FALSE(lost.error.empty());
    EXPECT_FALSE(Run(LevelFeedback::Vote(barn, 1, Into(outcome)), outcome).confirmed);
    EXPECT_FALSE(Run(LevelFeedback::Report(barn, 5, "", Into(outcome)), outcome).confirmed);
}

TEST_F(LevelFeedbackTest, ReportsSendTheReasonsTextAndAnUnknownReasonSendsNothing) {
    // The comment is used only with reason 6, where it is appended unchanged, trailing space
    // included. For reason 0 it is dropped, and numbers outside the table, such as 7 or -1, give
    // an empty text.
    const struct {
        int reason;
        const char* comment;
        const char* text;
    } reasons[] = {{0, "x", "不恰当的标题"},
                   {5, "", "有故障的关卡"},
                   {6, "too hard ", "其他:too hard "},
                   {6, "", "其他:"},
                   {7, "x", ""},
                   {-1, "", ""}};
    for (const auto& [reason, comment, text] : reasons) EXPECT_EQ(LevelFeedback::ReasonText(reason, comment), text);

    const std::string barn = Share("Barn");
    std::optional<LevelFeedback::Outcome> outcome;
    EXPECT_TRUE(Run(LevelFeedback::Report(barn, 5, "", Into(outcome)), outcome).confirmed);
    EXPECT_TRUE(Run(LevelFeedback::Report(barn, 6, "again", Into(outcome)), outcome).confirmed);
    const auto unknown = Run(LevelFeedback::Report(barn, 9, "", Into(outcome)), outcome);
    EXPECT_FALSE(unknown.confirmed);
    // Here the reason is valid, but this test has shared no level under that code.
    EXPECT_FALSE(Run(LevelFeedback::Report("CCCCCCC", 5, "", Into(outcome)), outcome).confirmed);
}

TEST_F(LevelFeedbackTest, ADeleteDropsTheFavouriteOnlyOnceTheServiceHasDeleted) {
    const std::string barn = Share("Barn");
    Save().AddFavoriteSnapshotCode("Barn", barn);
    std::optional<LevelFeedback::Outcome> outcome;

    // Another player's delete is refused, and nothing changes.
    SignInAs("bob");
    // Bob did not publish the level, so the service refuses. The favourite in the save must then
    // survive, which shows that it is not removed ahead of the answer.
    EXPECT_FALSE(Run(LevelFeedback::Delete(barn, "Barn", Into(outcome)), outcome).confirmed);
    EXPECT_TRUE(Save().IsFavorite("Barn", barn));

    SignInAs("ann");
    EXPECT_TRUE(Run(LevelFeedback::Delete(barn, "Barn", Into(outcome)), outcome).confirmed);
    EXPECT_FALSE(Save().IsFavorite("Barn", barn));
    // The lookup is expected to fail, as the level is gone, so it is waited for by hand.
    const auto lookup = UgcSdk::GetPublishedItem(barn);
    RunUntilInRealTime([&] { return lookup->Ended(); });
    EXPECT_TRUE(lookup->failed);

    // A local level's favourite toggles in the save and leaves the others.
    Save().AddFavoriteSnapshotCode("Other", "K7Q2P");
    // The return value is the new state. A local level is stored with an empty code, which keeps
    // it apart from published ones.
    EXPECT_TRUE(LevelFeedback::ToggleLocalFavourite("Mine"));
    EXPECT_TRUE(Save().IsFavorite("Mine", ""));
    EXPECT_FALSE(LevelFeedback::ToggleLocalFavourite("Mine"));
    EXPECT_FALSE(Save().IsFavorite("Mine", ""));
    EXPECT_TRUE(Save().IsFavorite("Other", "K7Q2P"));
}

}  // namespace
}  // namespace tarnwick
