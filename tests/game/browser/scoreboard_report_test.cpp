/*
 * Shares a level on a content service that runs for the test, shows it on a challenge scoreboard
 * and reports it from the dialog there. The service's settings must be loaded before the SDK
 * starts, and an account signed in before a level can be uploaded. The code that the upload
 * returns is what lets the board offer its flag. Sending a report ends later, in real time, so the
 * tests wait for the dialog to stop sending before they look at the outcome.
 */
#include "engine/render/bitmap.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/party/challenge_scoreboard.h"
#include "game/party/scoreboard_report_dialog.h"
#include "game/snapshots/level_upload.h"
#include "sdk/launch.h"
#include "sdk/ugc_sdk.h"
#include "support/engine_running_service.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

struct ScoreboardReportTest : GameTest {
    // The service is a member, so it is constructed before this body runs and its settings are
    // there to load. Load is expected to return a false value, which is how it tells that nothing
    // went wrong.
    ScoreboardReportTest() : service(dataFolder / "service") {
        BootToEmptyScene();
        EXPECT_FALSE(SettingsFile::Load(service.settings));
        UgcSdk::Init();
        SignInAs("ann");
    }
    // This body runs before the members are destroyed, so the service object still exists here.
    ~ScoreboardReportTest() override {
        UgcSdk::Init();
        SettingsFile::Clear();
    }

    /// Signs the content service in as the account that the test calls `name`, as the game does at start-up.
    static void SignInAs(std::string_view name) {
        const ServiceAccount account = AccountNamed(name);
        UgcSdk::Login({"Quib", "test", account.id, account.token});
    }

    std::string SharedLevel() {
        auto& upload = GameObject::Create("Uploader").AddComponent<LevelUpload>();
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // a code. Both are needed to tell a failed upload from one still under way.
        std::optional<std::optional<std::string>> answer;
        upload.UploadLevelText({.name = "Barn",
                                .xml = R"(<scene levelSceneName="Farm" saveFormatVersion="1"></scene>)",
                                .type = LevelTypes::Challenge,
                                .cover = Bitmap(8, 6, {200, 100, 50, 255}).EncodePng(),
                                .localFile = "Barn"},
                               [&answer](const std::optional<std::string>& code) { answer = code; });
        // The callback writes to a local variable, so the function must not return before the
        // answer is in.
        RunUntilInRealTime([&answer] { return answer.has_value(); });
        // A refused upload and a missing answer both become an empty string, which the caller has
        // to check for.
        return answer.value_or(std::nullopt).value_or("");
    }

    // The dialog sits on the same object as the scoreboard. An empty code stands for a level that
    // was not shared.
    ScoreboardReportDialog& Board(const std::string& code) {
        auto& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
        RunFrames(2);
        board.SetLevelInfo(PlayedSnapshotInfo{.snapshotName = "Barn", .snapshotCode = code});
        board.SetLevelData(false, 0, 0, false, false);
        return *board.GetComponent<ScoreboardReportDialog>();
    }

    // One value for each reason, in the dialog's order, so a comparison also shows that no second
    // reason is ticked.
    static std::vector<bool> Ticks(const ScoreboardReportDialog& dialog) {
        std::vector<bool> ticks;
        for (const auto& row : dialog.reasons) ticks.push_back(row->checkMarkImage->IsEnabled());
        return ticks;
    }

    RunningService service;
};

TEST_F(ScoreboardReportTest, AReportFlagsTheLevelOnlyOnceTheServiceHasIt) {
    const std::string code = SharedLevel();
    ASSERT_FALSE(code.empty());
    ScoreboardReportDialog& dialog = Board(code);
    // Stops the test here if the list is shorter, since reasons[5] is used below.
    ASSERT_EQ(dialog.reasons.size(), 7u);
    EXPECT_TRUE(dialog.flagButton->SceneObject().ActiveSelf());

    dialog.OnClickReport();
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(dialog.hiddenWhileOpen.front()->ActiveSelf());
    EXPECT_EQ(Ticks(dialog), (std::vector{true, false, false, false, false, false, false}));
    // Picking a reason moves the tick from the first to the sixth, so one reason is chosen at a
    // time.
    dialog.OnClickReason(*dialog.reasons[5]);
    EXPECT_EQ(Ticks(dialog), (std::vector{false, false, false, false, false, true, false}));

    dialog.OnClickSubmit();
    // Sending ends on success and on failure alike, so the wait says nothing about the outcome;
    // flagged does.
    RunUntilInRealTime([&dialog] { return !dialog.sending; });
    EXPECT_TRUE(dialog.flagged);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_TRUE(dialog.hiddenWhileOpen.front()->ActiveSelf());
    // A flagged level is not reported again.
    dialog.OnClickReport();
    EXPECT_FALSE(dialog.IsOpen());

    // Reopening starts from the first reason. Without the service nothing is flagged, and the reasons stay open
    // for another try.
    ScoreboardReportDialog& next = Board(code);
    next.OnClickReport();
    EXPECT_TRUE(Ticks(next)[0]);
    // Stopped only after the dialog is open, so that it is the submission that fails.
    service.Stop();
    next.OnClickSubmit();
    RunUntilInRealTime([&next] { return !next.sending; });
    EXPECT_FALSE(next.flagged);
    EXPECT_TRUE(next.IsOpen());
}

TEST_F(ScoreboardReportTest, ALevelWithoutACodeHasNoFlag) {
    ScoreboardReportDialog& dialog = Board("");
    EXPECT_FALSE(dialog.flagButton->SceneObject().ActiveSelf());
    // Even when called directly, with the flag hidden, a report without a code must not start
    // sending.
    dialog.OnClickReport();
    EXPECT_FALSE(dialog.sending);
}

}  // namespace
}  // namespace tarnwick
