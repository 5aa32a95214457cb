#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/services/backend_request.h"

namespace tarnwick {

class BackendController;
class BackendSdk;

/// What the script after this device's last sign-in said of its player.
struct BackendPlayer {
    std::string userId;
    bool moderator = false;
    bool banned = false;
    /// Whole hours left of a ban, rounded up; negative for a ban without end.
    int banHoursLeft = 0;
    std::string banReason;
    std::string banEnds;  // "2026-12-29T03:10:09Z"; empty for a ban without end

    /// Read from the script's answer; an answer without a user id is nobody.
    static BackendPlayer FromAnswer(const BackendData& answer);
    bool operator==(const BackendPlayer&) const = default;
};

/// The one link to the game back end, kept across scene loads: it owns the back end's client, signs the device in,
/// runs the script after the sign-in, and runs script requests. It is made on its first use.
class BackendInstance : public Component {
public:
    using OnAuth = std::function<void(const AuthenticationResponse&)>;

    static BackendInstance& Instance();
    /// Signs this device in as soon as the back end is ready, when the settings name a back end and somebody is
    /// signed in locally. Start-up calls it once the local sign-in ends; a later call signs in again.
    static void SignInDevice();
    /// For whoever waits on the back end's word: signs in again when no player is known and no sign-in is under way,
    /// as after one that the service did not answer in time. At most once a second, so that a service that refuses
    /// at once is not pressed.
    static void SignInAgainIfUnanswered();

    Ref<BackendSdk> backendClient;
    Ref<BackendController> backendController;
    /// Given with the last device sign-in; sent along with the script after it.
    BackendRequestData authScriptData;
    /// Told when the back end becomes ready or stops being so.
    std::function<void(bool available)> backendAvailable;
    /// Told the user id once the script after a sign-in has answered.
    std::function<void(const std::string& userId)> backendAuthenticated;
    /// Only with it set does `CancelRequest` complete a request.
    bool usingBackend = false;
    /// Told each time `Player()` changes.
    Signal<const BackendPlayer&> playerChanged;

    /// Nobody until a device sign-in and its script have answered.
    const BackendPlayer& Player() const { return player; }
    /// Why the service would not make this device's account (it makes only so many new ones an hour), in the
    /// player's language; empty while it has not refused, and again once a sign-in succeeds.
    std::string SignInRefusal() const;
    /// Asks the back end again who the signed-in player is, as the places that a ban closes do on opening, so that a
    /// ban given while the game runs holds at once. `heard` gets the answer, when one comes; without a sign-in none
    /// does.
    void AskAgain(std::function<void(const BackendPlayer&)> heard);

    /// Set from start-up until the back end is ready; queued calls wait while it is set.
    bool IsWorking() const { return working; }
    bool Available() const { return ready; }
    bool Authenticated() const;
    void SetAvailability(bool available);

    /// Signs in with this device's account, then runs "ootb/post_auth" with `scriptData`; `onAuth` gets its answer.
    /// A failed sign-in is logged and calls nothing.
    void DeviceAuthenticationRequest(BackendRequestData scriptData, OnAuth onAuth);

    /// Runs the request as the script of its event key (a LogEventRequest) or its type. A failure is logged and
    /// calls nothing.
    void SendScriptRequest(BackendRequest request, BackendRequest::Handler onResponse);
    /// Completes the request with a time-out error, when `usingBackend` is set.
    void CancelRequest(BackendRequest& request);
    void Stop(bool terminate);

    // Tunables, in milliseconds where they are times; a value out of range stores the default.
    int RequestTimeout() const { return requestTimeout; }
    void SetRequestTimeout(int value) { requestTimeout = value > 0 ? value : BackendDefaults::requestTimeout; }
    int RetryMax() const { return retryMax; }
    void SetRetryMax(int value) { retryMax = value >= 2000 ? value : BackendDefaults::retryMax; }
    int RetryBase() const { return retryBase; }
    void SetRetryBase(int value) { retryBase = value > 0 ? value : BackendDefaults::retryBase; }
    int HandshakeOffset() const { return handshakeOffset; }
    int DurableDrainInterval() const { return durableDrainInterval; }
    int DurableConcurrentRequests() const { return durableConcurrentRequests; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AuthenticationSuccess(const std::string& reply, const OnAuth& onAuth);
    /// Keeps what the script after a sign-in said, and tells those who listen when it changed.
    void Heard(BackendPlayer signedIn);
    static void AuthenticationFailed(int status, int code, const std::string& error);
    /// The sign-in's reply with the values of "data" copied to its top level.
    static BackendObject ReadSignInReply(const std::string& reply);

    static inline Ref<BackendInstance> instance;

    bool working = false;
    bool ready = false;
    bool signInWhenReady = false;
    /// From the device sign-in's start to its answer or its failure.
    bool signingIn = false;
    float nextSignInAgain = 0;  // real seconds
    BackendPlayer player;
    /// The text key of that refusal.
    std::string signInRefusal;
    int requestTimeout = 0;
    int retryMax = 0;
    int retryBase = 0;
    int handshakeOffset = 0;
    int durableDrainInterval = 0;
    int durableConcurrentRequests = 0;
};

/// Runs queued calls one a frame at most, spaced out in time, once the back end is ready and signed in.
class BackendController : public Component {
public:
    /// Seconds between two queued calls.
    float delayForTimeUncriticalCalls = 0.15f;

    /// Drops the request, with a warning, while the back end is not ready or not signed in.
    template <typename Reply>
    void SendRequestToQueue(BackendTypedRequest<Reply> request, std::function<void(const Reply&)> onResponse) {
        if (!Accepts()) return;
        callQueue.push_back([request = std::move(request), onResponse = std::move(onResponse)]() mutable {
            request.Send(std::move(onResponse));
        });
    }

    std::size_t Queued() const { return callQueue.size(); }

private:
    void Start() override;
    void Update() override;
    bool Accepts() const;

    std::deque<std::function<void()>> callQueue;
    float nextCallTime = 0;
};

}  // namespace tarnwick
