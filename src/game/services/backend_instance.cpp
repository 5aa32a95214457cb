/*
 * Runs the connection to the back end: it starts the SDK, signs this machine in and sends script
 * requests through a paced queue. `SignInDevice` only raises a flag; `Update` acts on it once the
 * SDK is initialised, and `AuthenticationSuccess` follows the reply with a second call, the
 * post-authentication script. That script's record becomes the `BackendPlayer`, and `Heard` tells
 * listeners when it differs. `signingIn` stays set across both calls; a failed or unusable sign-in
 * reply clears it, so that `SignInAgainIfUnanswered` can try again. Callbacks that touch the
 * instance hold a `Ref` and test it first, since it may be gone by then.
 */
#include "game/services/backend_instance.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "game/services/backend_json.h"
#include "sdk/backend_sdk.h"
#include "sdk/launch.h"
#include "sdk/quib_login.h"

namespace tarnwick {
namespace {

constexpr const char* kWrapperName = "TarnwickBackend";
constexpr const char* kPostAuthenticationScript = "ootb/post_auth";
// The service's answer when the player's profile was deleted: sign in afresh.
constexpr int kProfileDeletedStatus = 202;
constexpr int kProfileDeletedCode = 40206;

/// The device is this machine's account: its user id is the identifier that the back end knows it by.
std::string DeviceUniqueIdentifier() {
    const auto& user = QuibLogin::GetUser();
    return user ? user->userId : "";
}

/// A text member that must be there.
std::string RequiredText(const BackendData& record, const std::string& name) {
    const auto text = record.GetString(name);
    if (!text) throw std::invalid_argument("the sign-in's answer has no text " + name);
    return *text;
}

}  // namespace

BackendInstance& BackendInstance::Instance() {
    if (instance) return *instance;
    Log::Info("Backend: Initializing Backend Instance...");
    // The search includes inactive objects, so an instance switched off in the scene is taken over
    // instead of joined by a second one.
    if (const auto found = GameObject::FindFirstOfType<BackendInstance>(Search::IncludeInactive)) {
        instance = found;
    } else {
        Log::Info("Backend: Creating Backend Object...");
        instance = GameObject::Create("BackendInstance").AddComponent<BackendInstance>();
    }
    return *instance;
}

BackendPlayer BackendPlayer::FromAnswer(const BackendData& answer) {
    BackendPlayer read;
    read.userId = answer.GetString("userId").value_or("");
    // Without a user id nothing else in the answer counts: the result is the default player, the
    // same as before any sign-in.
    if (read.userId.empty()) return {};
    read.moderator = answer.GetBoolean("moderator").value_or(false);
    read.banned = answer.GetBoolean("banned").value_or(false);
    // `GetLong` gives 0 for a missing entry, which would look like a ban about to end, so
    // `ContainsKey` decides first.
    if (read.banned) {
        // A ban without end has no time left to tell.
        const std::int64_t secondsLeft =
            answer.ContainsKey("banSecondsLeft") ? answer.GetLong("banSecondsLeft").value_or(-1) : -1;
        constexpr std::int64_t kSecondsPerHour = 3600;
        // Hours are rounded up, so a ban with time left does not show 0: 1 second gives 1, 3600
        // seconds give 1 and 3601 give 2. -1 stands for no known end.
        read.banHoursLeft =
            secondsLeft < 0 ? -1 : static_cast<int>((secondsLeft + kSecondsPerHour - 1) / kSecondsPerHour);
        read.banEnds = answer.GetString("banEnds").value_or("");
        read.banReason = answer.GetString("banReason").value_or("");
    }
    return read;
}

void BackendInstance::SignInDevice() {
    // Tested before `Instance()` is called, so no back-end object is created where there is no
    // address or user.
    if (SettingsFile::Text("backend.address").empty() || !QuibLogin::GetUser()) return;
    Instance().signInWhenReady = true;
}

void BackendInstance::SignInAgainIfUnanswered() {
    constexpr float kSecondsBetweenTries = 1;
    BackendInstance& backend = Instance();
    if (!backend.player.userId.empty() || backend.signInWhenReady || backend.signingIn) return;
    if (Time::Real() < backend.nextSignInAgain) return;
    // Moved on before the try, so calls made every frame lead to one attempt a second at most.
    backend.nextSignInAgain = Time::Real() + kSecondsBetweenTries;
    SignInDevice();
}

void BackendInstance::Start() {
    Log::Info("Backend: Setting Up Backend...");
    // Holds back the controller's queue until `SetAvailability` reports the back end ready.
    working = true;
    SceneObject().MakePersistent();
    GameObject& controllerObject = GameObject::Create("BackendController");
    controllerObject.MakePersistent();
    backendController = controllerObject.AddComponent<BackendController>();
    backendClient = controllerObject.AddComponent<BackendSdk>();
    backendClient->SetWrapperName(kWrapperName);
    backendClient->Initialise();
    Log::Info("Backend: Backend Ready...");
}

void BackendInstance::Update() {
    if (backendClient && backendClient->Initialised() && !Available()) SetAvailability(true);
    if (signInWhenReady && Available()) {
        // The flag is lowered first, so one `SignInDevice` leads to one request. `signingIn` is
        // raised before the call, as a failure callback may lower it again.
        signInWhenReady = false;
        signingIn = true;
        // An answer without a record arrives here as an empty player, which leaves `player.userId`
        // empty, so the sign-in can be repeated.
        DeviceAuthenticationRequest({}, [self = Ref<BackendInstance>(*this)](const AuthenticationResponse& answer) {
            if (!self) return;
            self->signingIn = false;
            self->Heard(BackendPlayer::FromAnswer(answer.response));
        });
    }
}

void BackendInstance::Heard(BackendPlayer signedIn) {
    // An unchanged answer is silent. `player` is replaced before the signal, so listeners that
    // read the instance see the new state.
    if (signedIn == player) return;
    player = std::move(signedIn);
    Log::Info("Backend: signed in as {}{}{}", player.userId, player.moderator ? ", a moderator" : "",
              player.banned ? ", banned" : "");
    playerChanged.Emit(player);
}

void BackendInstance::AskAgain(std::function<void(const BackendPlayer&)> heard) {
    if (!backendController || !Authenticated()) return;
    LogEventRequest event;
    event.SetEventKey(kPostAuthenticationScript).SetEventAttribute("deviceId", DeviceUniqueIdentifier());
    backendController->SendRequestToQueue<LogEventResponse>(
        std::move(event), [self = Ref<BackendInstance>(*this), heard = std::move(heard)](const LogEventResponse& done) {
            const BackendDataPtr data = done.response.GetObject("data");
            const BackendDataPtr record = data ? data->GetObject("response") : nullptr;
            // An answer without a record is a failed call, which leaves what was known as it was.
            if (!self || !record) return;
            self->Heard(BackendPlayer::FromAnswer(*record));
            // `heard` runs for each answer with a record, while `playerChanged` is emitted on a
            // change only.
            if (heard) heard(self->player);
        });
}

void BackendInstance::OnDestroy() {
    // Only the registered instance clears the pointer; another one that is destroyed must not
    // unregister it.
    if (instance == this) instance = nullptr;
}

bool BackendInstance::Authenticated() const { return backendClient && backendClient->Authenticated(); }

void BackendInstance::SetAvailability(bool available) {
    if (ready == available) return;
    ready = available;
    // Whether or not anybody listens, a ready back end is no longer starting up, so the queue may run.
    if (ready) working = false;
    if (backendAvailable) {
        working = false;
        backendAvailable(available);
    }
}

// `onAuth` is called after the answer of the post-authentication script, not after the sign-in
// itself. A failed sign-in is logged and does not call it.
void BackendInstance::DeviceAuthenticationRequest(BackendRequestData scriptData, OnAuth onAuth) {
    Log::Info("BackendInstance: Sending DeviceAuth Request... ");
    // Kept until the reply, because the script data travels with the post-authentication event and
    // not with the sign-in.
    authScriptData = scriptData;
    if (!backendClient) {
        Log::Warning("BackendInstance: the back end has not started");
        return;
    }
    backendClient->SetIdentity(std::nullopt, DeviceUniqueIdentifier());
    backendClient->AuthenticateAnonymously(
        [self = Ref<BackendInstance>(*this), onAuth](const std::string& reply) {
            if (self) self->AuthenticationSuccess(reply, onAuth);
        },
        [self = Ref<BackendInstance>(*this), scriptData, onAuth](int status, int code, const std::string& error) {
            Log::Warning("Auth failed - status: int - {}, code: int - {}", status, code);
            if (!self) return;
            if (status == kProfileDeletedStatus && code == kProfileDeletedCode) {
                Log::Info("player deleted, authing again..");
                // The remembered id belongs to the deleted profile, so it is dropped before the
                // whole request is repeated. `signingIn` stays set, which keeps
                // `SignInAgainIfUnanswered` from starting another sign-in meanwhile.
                self->backendClient->ForgetAnonymousId();
                self->DeviceAuthenticationRequest(scriptData, onAuth);
                return;
            }
            self->signingIn = false;
            AuthenticationFailed(status, code, error);
        });
}

void BackendInstance::AuthenticationFailed(int status, int code, const std::string& error) {
    Log::Warning("BackendInstance: Auth Response Failed: code:{}, status:{}, error:{}", code, status, error);
}

BackendObject BackendInstance::ReadSignInReply(const std::string& reply) {
    BackendObject answer = BackendObject::FromJson(reply);
    const BackendDataPtr data = answer.GetObject("data");
    if (!data) throw std::invalid_argument("the sign-in's answer has no record data");
    // Lifts the members of `data` to the top level, beside those of the reply itself. `Add` throws
    // for a name that both hold, which makes the whole reply unusable. `GetObject` made `data`
    // from a copy of the map, so adding to `answer` does not disturb the loop.
    for (const auto& [name, value] : data->BaseData()) {
        // Numbers read from JSON are 64-bit floats, so only texts and flags come over.
        if (value.As<bool>() || value.As<std::int32_t>() || value.As<std::string>()) answer.Add(name, value);
    }
    if (const BackendDataPtr scriptData = data->GetObject("scriptData")) answer.AddObject("scriptData", scriptData);
    return answer;
}

void BackendInstance::AuthenticationSuccess(const std::string& reply, const OnAuth& onAuth) {
    try {
        const BackendObject answer = ReadSignInReply(reply);
        Log::Info("BackendInstance: Auth Response: {}", LoggedJson(answer));
        // The flag has to come as a text, such as "true", which is then trimmed and parsed; a JSON
        // flag throws in `RequiredText`.
        const std::string newUser = Trim(RequiredText(answer, "newUser"));
        const auto newPlayer = ParseBool(newUser);
        if (!newPlayer) throw std::invalid_argument("newUser is not true or false");
        const auto country = answer.GetString("countryCode");
        // `GetString` gives none for a missing country and for one of another kind alike. A
        // missing one is allowed and sent as an empty text, the other is an error.
        if (answer.ContainsKey("countryCode") && !country) throw std::invalid_argument("countryCode is not a text");

        LogEventRequest event;
        event.SetEventKey(kPostAuthenticationScript)
            .SetEventAttribute("deviceId", DeviceUniqueIdentifier())
            .SetEventAttribute("deviceOS", "LINUX")
            .SetEventAttribute("deviceType", "Desktop")
            .SetEventAttribute("operatingSystem", "Linux")
            .SetEventAttribute("languageCode", RequiredText(answer, "languageCode"))
            .SetEventAttribute("countryCode", country.value_or(""))
            .SetEventAttribute("newPlayer", *newPlayer);
        event.SetScriptData(authScriptData);
        if (!backendController) {
            signingIn = false;
            return;
        }
        backendController->SendRequestToQueue<LogEventResponse>(
            std::move(event), [self = Ref<BackendInstance>(*this), onAuth](const LogEventResponse& done) {
                Log::Info("Post_Auth: ResponseJSON: {}", LoggedJson(done.response));
                const BackendDataPtr data = done.response.GetObject("data");
                const BackendDataPtr record = data ? data->GetObject("response") : nullptr;
                // Without a record the answer is an empty one, whose user id reads as none.
                AuthenticationResponse authenticated{{record ? *record : BackendData()}};
                if (self && self->backendAuthenticated) self->backendAuthenticated(authenticated.UserId().value_or(""));
                // Runs after `backendAuthenticated`, and even if the instance is gone, so `onAuth`
                // has to test its own references, as the one from `Update` does.
                if (onAuth) onAuth(authenticated);
            });
    } catch (const std::exception& error) {
        signingIn = false;
        Log::Warning("BackendInstance: the sign-in's answer cannot be used: {}", error.what());
    }
}

void BackendInstance::SendScriptRequest(BackendRequest request, BackendRequest::Handler onResponse) {
    if (const BackendDataPtr scriptData = request.GetObject("scriptData")) {
        Log::Info("BackendRequest basedata: {}", LoggedJson(*scriptData));
        // The script data travels as a plain object.
        request.AddJSONStringAsObject("scriptData", scriptData->JSON());
    }
    Log::Info("BackendInstance: SendScriptRequest: OUT >>>>>> {}", LoggedJson(request));
    std::string script;
    // An event runs the script named by its `eventKey`; any other request runs the script named by
    // its type.
    if (request.Type() == "LogEventRequest") {
        Log::Info("BackendInstance: Processing LogEvent Request...");
        script = request.GetString("eventKey").value_or("");
    } else {
        Log::Info("BackendInstance: Processing OOTB Request...");
        script = request.Type().value_or("");
    }
    if (!backendClient) return;
    // `onResponse` hears only replies that read as a JSON object; a failed call is just logged. An
    // exception thrown by `onResponse` ends in the same catch as an unreadable reply. The timeout
    // is divided by 1000, so 15000 is passed as 15.
    backendClient->RunScript(
        script, request.JSON(),
        [onResponse = std::move(onResponse)](const std::string& reply) {
            try {
                const BackendObject answer = BackendObject::FromJson(reply);
                if (onResponse) onResponse(answer);
            } catch (const std::exception& error) {
                Log::Warning("BackendInstance: SendScriptRequest Failed: the answer cannot be read: {}", error.what());
            }
        },
        [](int status, int code, const std::string& error) {
            Log::Warning("BackendInstance: SendScriptRequest Failed: code:{}, status:{}, error:{}", code, status,
                         error);
        },
        static_cast<float>(request.GetResponseTimeout()) / 1000);
}

// Completes the request with a `ClientError` answer built here, which carries the error "timeout"
// and the request's id. An exception from completing it is logged and does not reach the caller.
void BackendInstance::CancelRequest(BackendRequest& request) {
    if (!usingBackend) return;
    BackendObject timeout("ClientError");
    auto error = std::make_shared<BackendRequestData>();
    error->AddString("error", "timeout");
    timeout.AddObject("error", error).AddString("requestId", request.RequestId());
    try {
        request.Complete(timeout);
    } catch (const std::exception& failure) {
        Log::Error("BackendInstance: cancelling a request failed: {}", failure.what());
    }
}

void BackendInstance::Stop(bool) {
    if (backendClient) backendClient->Shutdown();
    SetAvailability(false);
}

void BackendController::Start() {
    Log::Info("Setting Up Backend Controller...");
    nextCallTime = Time::Unscaled();
}

// Tells whether a call may be queued now. `Update` tests the same two conditions again before it
// sends, since the back end can go away while a call waits.
bool BackendController::Accepts() const {
    Log::Info("BackendController: SendRequestToQueue: ");
    const BackendInstance& backend = BackendInstance::Instance();
    if (backend.Available() && backend.Authenticated()) return true;
    Log::Warning("BackendController: SendRequestToQueue: {} Not Ready...", kWrapperName);
    return false;
}

void BackendController::Update() {
    const BackendInstance& backend = BackendInstance::Instance();
    // A call that cannot go yet stays in the queue. At most one leaves per frame, the oldest
    // first.
    if (nextCallTime >= Time::Unscaled() || callQueue.empty() || !backend.Available() || !backend.Authenticated() ||
        backend.IsWorking()) {
        return;
    }
    // Counted from now and not from the last due time, so a quiet spell does not let waiting calls
    // out in a burst.
    nextCallTime = Time::Unscaled() + delayForTimeUncriticalCalls;
    // Taken out of the queue before it runs, so the call may add to the queue itself, and one that
    // throws is not repeated.
    const auto call = std::move(callQueue.front());
    callQueue.pop_front();
    call();
}

}  // namespace tarnwick
