/*
 * Exercises the back end's request layer against a running service, then checks the parser for a
 * player's answer on plain JSON strings. The fixture logs the device in through QuibLogin before
 * it takes the BackendInstance, because SignIn and MakeModerator read that user's id. SignIn then
 * authenticates with the back end and has to come before queued events or scripts are sent.
 * Replies arrive through callbacks that write into locals, so the tests keep running frames until
 * those locals are filled.
 */
#include <chrono>

#include "engine/net/http.h"
#include "engine/storage/file.h"
#include "game/services/backend_instance.h"
#include "sdk/backend_sdk.h"
#include "sdk/launch.h"
#include "sdk/quib_login.h"
#include "support/engine_fixture.h"
#include "support/engine_running_service.h"

namespace tarnwick {
namespace {

/// The request layer against the real service, signed in with this device's account.
struct BackendTest : EngineTest {
    // The settings come from the running service and must be loaded before the login. Load is
    // expected to return something false, which the fixture takes as success.
    BackendTest() : service(dataFolder / "service") {
        EXPECT_FALSE(SettingsFile::Load(service.settings));
        QuibLogin::Init("test", ScreenOrientation::Landscape, {});
        QuibLogin::Login();
        EXPECT_TRUE(RunUntil([] { return QuibLogin::GetUser().has_value(); }));
        backend = &BackendInstance::Instance();
    }
    // Settings are reached through static calls and would outlive the fixture, so they are cleared
    // for the next test.
    ~BackendTest() override { SettingsFile::Clear(); }

    // The running service picks the file up without a restart: the moderators' test has the same
    // script refused before this call and answered after it.
    void MakeModerator() {
        File::Write(dataFolder / "service" / "moderators.txt", QuibLogin::GetUser()->userId + "\n");
    }

    // An answer without a user id is stored as an empty string, so the wait still ends and the
    // comparison below reports the mismatch. The lambda writes to a local by reference, which is
    // why the method must not return before the wait is over.
    void SignIn() {
        RunUntil([this] { return backend->Available(); });
        std::optional<std::string> signedInAs;
        BackendRequestData scriptData;
        scriptData.AddString("game", "tarnwick");
        backend->DeviceAuthenticationRequest(
            scriptData, [&](const AuthenticationResponse& answer) { signedInAs = answer.UserId().value_or(""); });
        RunUntilInRealTime([&] { return signedInAs.has_value(); });
        EXPECT_EQ(signedInAs, QuibLogin::GetUser()->userId);
    }

    /// The reply of a named script, or none when the layer called nothing back.
    std::optional<BackendData> Run(const std::string& script, BackendRequestData data) {
        // A refused script calls nothing back, so waiting for the reply alone would not be enough.
        // The wait also ends once no HTTP call is pending and three seconds have passed; a pending
        // count of zero on its own could also mean that the request has not gone out yet.
        BackendTypedRequest<BackendTypedResponse> request(script);
        request.SetScriptData(std::move(data));
        std::optional<BackendData> reply;
        request.Send([&](const BackendTypedResponse& answer) { reply = answer.response; });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        RunUntilInRealTime(
            [&] { return reply || (Http::PendingCount() == 0 && std::chrono::steady_clock::now() > until); });
        return reply;
    }

    // As a member it is destroyed before the EngineTest base, whose data folder it works in.
    RunningService service;
    BackendInstance* backend = nullptr;
};

TEST_F(BackendTest, ADeviceSignsInWithoutAnAvailabilityListenerAndNoLogLineHoldsAToken) {
    // Nobody listens for the back end's availability, yet it stops working at start-up once it is ready.
    RunFrames(2);
    EXPECT_TRUE(backend->Available());
    EXPECT_FALSE(backend->IsWorking());
    std::string authenticated;
    // Set before SignIn, since it is the sign-in that triggers the callback.
    backend->backendAuthenticated = [&](const std::string& userId) { authenticated = userId; };
    SignIn();
    EXPECT_EQ(authenticated, QuibLogin::GetUser()->userId);
    EXPECT_EQ(Logged("Post_Auth: ResponseJSON: "), 1);
    EXPECT_EQ(Logged(R"("authToken":"<hidden>")"), 1);
    EXPECT_EQ(Logged(QuibLogin::GetUser()->accessToken), 0);
    // Every session that the log mentions is a placeholder.
    EXPECT_EQ(Logged(R"("authToken":")"), Logged(R"("authToken":"<hidden>")"));
}

TEST_F(BackendTest, QueuedCallsRunOneAFrameAtMostAndSpacedOut) {
    SignIn();
    BackendController& controller = *backend->backendController;
    for (int i = 0; i < 3; ++i) {
        LogEventRequest event;
        event.SetEventKey("featured/current");
        controller.SendRequestToQueue<LogEventResponse>(std::move(event), [](const LogEventResponse&) {});
    }
    std::vector<std::int64_t> framesRun;
    // The loop stops at 40 frames so that a stuck queue fails the size check below instead of
    // hanging. Three calls nine frames apart fit well within that, for example at frames 0, 9 and
    // 18.
    for (std::int64_t frame = 0; frame < 40 && framesRun.size() < 3; ++frame) {
        const std::size_t before = controller.Queued();
        RunFrames();
        // A queue that is shorter after the frame than before it tells that a call left in that
        // frame.
        if (controller.Queued() < before) framesRun.push_back(frame);
        // The subtraction is unsigned: a queue that grew during the frame would wrap to a huge
        // number and fail here too.
        EXPECT_LE(before - controller.Queued(), 1u);
    }
    ASSERT_EQ(framesRun.size(), 3u);
    // 0.15 s apart at 60 frames a second is nine frames.
    EXPECT_GE(framesRun[1] - framesRun[0], 9);
    EXPECT_GE(framesRun[2] - framesRun[1], 9);
}

TEST_F(BackendTest, ModeratorsScriptsAnswerOnlyModeratorsAndARefusalCallsNothingBack) {
    SignIn();
    BackendRequestData ban;
    ban.AddString("playerID", AccountNamed("someone").id)
        .AddNumber("hours", std::int32_t{36})
        .AddString("reason", "rude");
    // No reply here means that Run waited out its three seconds. The log line checked next shows
    // that the service did answer, with a refusal.
    EXPECT_EQ(Run("moderation/bans/set", ban), std::nullopt);
    EXPECT_EQ(Logged("SendScriptRequest Failed: code:40300, status:403"), 1);

    MakeModerator();
    const auto answer = Run("moderation/bans/set", BackendRequestData::CopyOf(ban));
    ASSERT_TRUE(answer);
    const BackendDataPtr record = answer->GetObject("data")->GetObject("response");
    EXPECT_EQ(record->GetBoolean("banned"), true);
    // The request gave hours and the record holds seconds: 36 * 3600 = 129600.
    EXPECT_EQ(record->GetLong("durationSeconds"), 36 * 3600);

    // Sending works on a copy: the caller's request keeps its id and entries.
    BackendRequest request("moderation/bans/get");
    const std::string id = request.RequestId();
    const std::string before = request.JSON();
    request.Send([](const BackendObject&) {});
    EXPECT_EQ(request.RequestId(), id);
    EXPECT_EQ(request.JSON(), before);
    EXPECT_NE(request.DeepCopy().RequestId(), id);
}

TEST_F(BackendTest, CompletionAndTunablesFollowTheirRules) {
    // This request is not sent. Complete is called by hand to see which callback an error reaches.
    BackendRequest request("x");
    int called = 0, completed = 0;
    request.completer = [&](const BackendObject&) { ++completed; };
    // With both callbacks given, the error goes to the second one, so the counter in the first
    // stays at 0.
    request.SetCallbacks([&](const BackendObject&) { ++called; }, [](const BackendObject&) {});
    BackendObject error("ClientError");
    error.AddString("error", "timeout");
    request.Complete(error);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(called, 0);
    // Without a second callback the error falls to the first one, which is why the counter then
    // reads 1.
    request.SetCallbacks([&](const BackendObject&) { ++called; }, nullptr);
    request.Complete(error);
    EXPECT_EQ(called, 1);

    backend->CancelRequest(request);  // only while the back end is in use
    // The second completion came from the Complete call above, so this cancel added nothing.
    EXPECT_EQ(completed, 2);
    backend->usingBackend = true;
    backend->CancelRequest(request);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(request.Response()->GetObject("error")->GetString("error"), "timeout");

    // Each row sets a value and reads it back at once. A value below the limit is replaced by a
    // default and not raised to the limit: a retry maximum of 1999 becomes 60000, while 2000 is
    // kept.
    const struct {
        void (BackendInstance::*set)(int);
        int (BackendInstance::*get)() const;
        int given, kept;
    } cases[] = {{&BackendInstance::SetRetryMax, &BackendInstance::RetryMax, 1999, 60000},
                 {&BackendInstance::SetRetryMax, &BackendInstance::RetryMax, 2000, 2000},
                 {&BackendInstance::SetRequestTimeout, &BackendInstance::RequestTimeout, 0, 15000},
                 {&BackendInstance::SetRetryBase, &BackendInstance::RetryBase, -1, 2000}};
    for (const auto& [set, get, given, kept] : cases) {
        (backend->*set)(given);
        EXPECT_EQ((backend->*get)(), kept) << given;
    }
}

// A ban in progress does not show as zero hours: 129600 seconds with 129599 left give 36, and 3600
// seconds with one left give 1. A ban whose banSeconds is 0 gives -1, which keeps it apart from
// the 0 of a player who is not banned. An empty object leaves a default BackendPlayer.
TEST(BackendPlayerTest, TheScriptsAnswerTellsRoleAndBanInWholeHours) {
    struct Case {
        const char* answer;
        BackendPlayer expected;
    };
    const Case cases[] = {
        {R"({})", {}},
        {R"({"userId":"ann02","moderator":true,"banned":false})", {"ann02", true, false, 0, ""}},
        {R"({"userId":"bob03","banned":true,"banSeconds":129600,"banSecondsLeft":129599,"banReason":"rude"})",
         {"bob03", false, true, 36, "rude"}},
        {R"({"userId":"bob03","banned":true,"banSeconds":3600,"banSecondsLeft":1,"banReason":""})",
         {"bob03", false, true, 1, ""}},
        {R"({"userId":"bob03","banned":true,"banSeconds":0,"banReason":"cheating"})",
         {"bob03", false, true, -1, "cheating"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackendPlayer::FromAnswer(BackendData(std::optional<std::string>(c.answer))), c.expected) << c.answer;
    }
}

}  // namespace
}  // namespace tarnwick
