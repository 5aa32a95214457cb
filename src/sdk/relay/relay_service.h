#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "sdk/relay/relay_messages.h"
#include "sdk/relay/task.h"

namespace tarnwick {

/// The address of a relay server.
struct ServerConnectionData {
    std::string ip;
    int port = 0;
};

/// What the settings file says about the relay service; every value is empty unless set there.
namespace RelaySettings {
/// The region store's root, ending in "/": "relay.regions".
std::string RegionStore();
/// The port of every call of the service, 443 unless "relay.port" says otherwise.
int ServicePort();
/// A PEM file for a service with an authority of its own: "relay.authority".
std::string Authority();
/// The relay server: "relay.server.address" and "relay.server.port"; nothing unless both are set.
std::optional<ServerConnectionData> Server();
/// The relay messages' cipher key, shared with the relay server: "relay.key".
std::string CryptoKey();
}  // namespace RelaySettings

namespace TWKServices {

/// How a Service speaks. Made with the Service; nothing changes it afterwards.
struct ServiceSettings {
    bool consumesJson = false;  // bodies in the JSON mapping rather than wire encoding
    std::string endpointURL = "127.0.0.1";
    int connectionPort = RelaySettings::ServicePort();
    bool useSSL = true;
    std::string caFile = RelaySettings::Authority();
};

/// A call ended with an error of the service, or of the client (error code 0).
class ErrorMessageException : public std::exception {
public:
    explicit ErrorMessageException(Relay::ServiceError error);

    const Relay::ServiceError& ErrorMessage() const { return mErrorMessage; }
    const char* what() const noexcept override { return message.c_str(); }
    /// The error record in its JSON form.
    std::string ToString() const;

private:
    Relay::ServiceError mErrorMessage;
    std::string message;
};

/// One client of the relay service. Its calls run as routines of the component that owns it.
class Service : public std::enable_shared_from_this<Service> {
public:
    explicit Service(Component& runner);

    const std::string& ServerId() const { return mServerId; }
    const ServiceSettings& Settings() const { return mSettings; }
    std::string ToString() const { return "[ Service = ServerId : " + mServerId + " ]"; }
    void Cleanup() {}

    /// The host of the region the player has chosen, or nothing; set by the game, which knows the regions.
    std::function<std::optional<std::string>()> selectedRegionHost;

    Task<Relay::GetIpResponse> SendGetIpRequest();
    Task<ServerConnectionData> SendGetNextAvailableServer();
    Task<ServerConnectionData> SendGetServerForGame(std::string aGameId);
    /// One health check of the service at `host`.
    Task<Relay::PingResponse> SendPing(std::string host);

    /// Runs `routine` among the owner's; fails when the owner is gone.
    void Run(Routine routine);

private:
    std::string mServerId;
    ServiceSettings mSettings;
    Ref<Component> runner;
};

/// One call of the service. `TResponse` is the answer's message type.
template <class TResponse>
class AbstractTWKServiceRequest {
public:
    using Response = TResponse;

    explicit AbstractTWKServiceRequest(Service& service) : mService(&service) {}
    virtual ~AbstractTWKServiceRequest() = default;

    virtual std::string EndpointURL() const { return mService->Settings().endpointURL; }
    virtual int ConnectionPort() const { return mService->Settings().connectionPort; }
    virtual std::string BodyToJson() const { return {}; }
    virtual std::string BodyToProtobuf() const { return {}; }
    virtual std::string RequestEndpoint() const = 0;
    virtual std::string HttpMethod() const { return "GET"; }
    std::string ContentType() const {
        return mService->Settings().consumesJson ? "application/json" : "application/x-protobuf";
    }

    /// Fixed when the first attempt is built.
    const std::string& Url() {
        if (mUrl.find_first_not_of(" \t\r\n") == std::string::npos) mUrl = BuildCallURL();
        return mUrl;
    }
    std::string BuildCallURL() const {
        return std::string("http") + (mService->Settings().useSSL ? "s" : "") + "://" + EndpointURL() + ":" +
               std::to_string(ConnectionPort()) + "/" + RequestEndpoint();
    }

    /// A new web request for one attempt. Content-Type is announced also when no body goes.
    HttpRequest GenerateRequest() {
        HttpRequest request{.method = HttpMethod(), .url = Url(), .headers = {{"Content-Type", ContentType()}}};
        if (std::optional<std::string> body = GenerateUploadHandler()) request.body = std::move(*body);
        request.caFile = mService->Settings().caFile;
        return request;
    }

    /// The body's bytes, or nothing when there is none to send.
    std::optional<std::string> GenerateUploadHandler() const {
        if (mService->Settings().consumesJson) {
            std::string json = BodyToJson();
            if (json.size() < 3) return std::nullopt;
            return json;
        }
        std::string wire = BodyToProtobuf();
        if (wire.empty()) return std::nullopt;
        return wire;
    }

protected:
    Service* mService;
    std::string mUrl;
};

namespace Detail {
std::string ToJson(const Relay::Message& message);
std::string ToWire(const Relay::Message& message);
/// The host of the chosen region; throws without one.
std::string SelectedRegionHost(const Service& service);
}  // namespace Detail

/// A call that posts a message `TBody` to the chosen region.
template <class TBody, class TResponse>
class AbstractTwkServiceRequestWithBody : public AbstractTWKServiceRequest<TResponse> {
public:
    AbstractTwkServiceRequestWithBody(Service& service, TBody body)
        : AbstractTWKServiceRequest<TResponse>(service), mBody(std::move(body)) {}

    std::string EndpointURL() const override { return Detail::SelectedRegionHost(*this->mService); }
    std::string BodyToJson() const override { return Detail::ToJson(mBody); }
    std::string BodyToProtobuf() const override { return Detail::ToWire(mBody); }
    std::string HttpMethod() const override { return "POST"; }

protected:
    TBody mBody;
};

class PingServerRequest : public AbstractTwkServiceRequestWithBody<Relay::PingRequest, Relay::PingResponse> {
public:
    PingServerRequest(Service& service, std::string serviceUrlOverride)
        : AbstractTwkServiceRequestWithBody(service, {}), host(std::move(serviceUrlOverride)) {}
    std::string EndpointURL() const override { return host; }
    std::string RequestEndpoint() const override { return "health/ping"; }

private:
    std::string host;
};

class GetIpRequest : public AbstractTwkServiceRequestWithBody<Relay::GetIpRequest, Relay::GetIpResponse> {
public:
    explicit GetIpRequest(Service& service) : AbstractTwkServiceRequestWithBody(service, {}) {}
    std::string RequestEndpoint() const override { return "health/get-ip"; }
};

class GetNextAvailableServerRequest : public AbstractTwkServiceRequestWithBody<Relay::GetNextAvailableServerRequest,
                                                                               Relay::GetNextAvailableServerResponse> {
public:
    explicit GetNextAvailableServerRequest(Service& service) : AbstractTwkServiceRequestWithBody(service, {}) {}
    std::string RequestEndpoint() const override { return "relay/get-next-available"; }
};

class GetServerForGameRequest
    : public AbstractTwkServiceRequestWithBody<Relay::GetGameServerRequest, Relay::GetGameServerResponse> {
public:
    GetServerForGameRequest(Service& service, const std::string& aGameId)
        : AbstractTwkServiceRequestWithBody(service, Body(aGameId)) {}
    std::string RequestEndpoint() const override { return "relay/get-game-server"; }

private:
    static Relay::GetGameServerRequest Body(const std::string& gameId) {
        Relay::GetGameServerRequest body;
        body.set_gameid(gameId);
        return body;
    }
};

/// Reads an answer by its content type: the JSON mapping or wire encoding. Nothing, with an error line, for any other
/// type; a body that does not parse throws.
bool GenerateResponse(const HttpResponse& response, Relay::Message& into);

/// Sends a call with up to three attempts. An answer from 400 to 500 ends it at once with the service's error; any
/// other failure, no answer included, waits its entry of the table and tries again.
namespace HttpRequestCaller {
inline constexpr const char* kHttpRequestCallerTag = "HttpRequestCaller";
inline constexpr int kHttpNumberAttempts = 3;
inline constexpr int kTimeBetweenRequests[kHttpNumberAttempts] = {1000, 5000, 10000};  // ms of game time

/// One attempt's outcome.
enum class Outcome { Answered, ServiceError, Retry };
/// Reads one attempt's answer into `into`; throws ErrorMessageException for an answer from 400 to 500.
Outcome ReadAttempt(const Service& service, const std::string& url, const HttpResponse& response, Relay::Message& into);
void DebugLogCallFailed(const std::string& url, const HttpResponse& response);
/// The error of a call whose every attempt failed.
ErrorMessageException ClientError();

template <class Request>
Routine DoSendHttpRequestAsync(std::shared_ptr<Request> request, std::shared_ptr<Service> service, int aNumberAttempts,
                               Task<typename Request::Response> result) {
    try {
        for (int attempt = 0; attempt < aNumberAttempts; ++attempt) {
            const HttpRequest web = request->GenerateRequest();
            Log::Info("Sending http request to {}, attempt # {}", request->Url(), attempt);
            const std::shared_ptr<HttpCall> call = Http::Send(web);
            while (!call->done) co_await NextFrame();
            typename Request::Response answer;
            if (ReadAttempt(*service, request->Url(), call->response, answer) == Outcome::Answered) {
                result.Complete(std::move(answer));
                co_return;
            }
            co_await Seconds(static_cast<float>(kTimeBetweenRequests[attempt]) / 1000.0f);
        }
        result.Fail(ClientError());
    } catch (...) {
        result.Fail(std::current_exception());
    }
}

template <class Request>
Task<typename Request::Response> AsyncSendHttpRequest(std::shared_ptr<Request> request,
                                                      std::shared_ptr<Service> service) {
    Task<typename Request::Response> result;
    try {
        service->Run(DoSendHttpRequestAsync(std::move(request), service, kHttpNumberAttempts, result));
    } catch (...) {
        result.Fail(std::current_exception());
    }
    return result;
}
}  // namespace HttpRequestCaller

/// Owns the one Service of the run; the connector made last is the one that `Service()` reads.
class TWKOnlineConnector : public Component {
public:
    static inline Ref<TWKOnlineConnector> mInstance;

    static TWKOnlineConnector& Instance();
    /// Throws when no connector was ever made.
    static TWKServices::Service& Service();
    static void Cleanup();

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TWKServices::Service> mHttpService;
    /// The service of the last connector, usable after the connector is gone.
    static inline std::shared_ptr<TWKServices::Service> lastService;
};

}  // namespace TWKServices
}  // namespace tarnwick
