/*
 * Reads the relay settings, sends the service's calls and turns HTTP answers into messages or
 * errors. A Send method wraps its request for AsyncSendHttpRequest, which runs the attempts as a
 * routine of the component behind the Service. ReadAttempt judges each answer by status and has
 * GenerateResponse fill the message, and the outcome reaches the caller through a Task.
 * TWKOnlineConnector creates the Service in Awake, so its static accessors throw before that has
 * run.
 */
#include "sdk/relay/relay_service.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/storage/crypto.h"
#include "sdk/launch.h"

namespace tarnwick {

namespace RelaySettings {

std::string RegionStore() { return SettingsFile::Text("relay.regions"); }

// Read when a Service is made, through the defaults of ServiceSettings, so a later change of the
// setting reaches only a new Service. Text without a leading number and a value too large for an
// int both end in the catch.
int ServicePort() {
    const std::string port = SettingsFile::Text("relay.port");
    try {
        return port.empty() ? 443 : std::stoi(port);
    } catch (const std::exception&) {
        Log::Error("The relay service's port is not a number; using 443");
        return 443;
    }
}

std::string Authority() { return SettingsFile::Text("relay.authority"); }

// A port that cannot be read counts as unset, without the log line that ServicePort writes.
std::optional<ServerConnectionData> Server() {
    const std::string address = SettingsFile::Text("relay.server.address");
    const std::string port = SettingsFile::Text("relay.server.port");
    if (address.empty() || port.empty()) return std::nullopt;
    try {
        return ServerConnectionData{address, std::stoi(port)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string CryptoKey() { return SettingsFile::Text("relay.key"); }

}  // namespace RelaySettings

namespace TWKServices {

// `message` is built from mErrorMessage, not from the moved-from parameter, which relies on
// mErrorMessage being declared first. Code 7 gives "Error code = 7".
ErrorMessageException::ErrorMessageException(Relay::ServiceError error)
    : mErrorMessage(std::move(error)), message(fmt::format("Error code = {0}", mErrorMessage.errorcode())) {}

std::string ErrorMessageException::ToString() const { return Detail::ToJson(mErrorMessage); }

Service::Service(Component& runner) : mServerId(Crypto::NewGuid()), runner(&runner) {}

// AsyncSendHttpRequest catches this throw and fails the task, so callers of the Send methods see a
// failed call instead of an exception.
void Service::Run(Routine routine) {
    if (!runner) throw std::runtime_error("The relay service's owner is gone");
    runner->StartRoutine(std::move(routine));
}

Task<Relay::GetIpResponse> Service::SendGetIpRequest() {
    Task<Relay::GetIpResponse> result;
    // shared_from_this requires that a shared_ptr already owns this Service. The routine holds
    // that pointer until the call ends, which keeps the request's raw pointer to the Service
    // valid.
    HttpRequestCaller::AsyncSendHttpRequest(std::make_shared<GetIpRequest>(*this), shared_from_this())
        .OnDone([result](const Task<Relay::GetIpResponse>& call) mutable {
            if (call.Failed()) return result.Fail(call.Error());
            Log::Info("Received GetIpRequest " + call.Result().ip());
            result.Complete(call.Result());
        });
    return result;
}

namespace {

// A template because the two server answers are unrelated types that share the accessors used
// here. A field absent from the answer arrives as an empty address or port 0 and still completes
// the task, so callers must allow for both.
template <class Answer>
void ForwardServer(const Task<Answer>& call, Task<ServerConnectionData> result, const char* line) {
    if (call.Failed()) return result.Fail(call.Error());
    const Answer& answer = call.Result();
    Log::Info(line, Detail::ToJson(answer));
    result.Complete({answer.serverip(), answer.serverport()});
}

}  // namespace

Task<ServerConnectionData> Service::SendGetNextAvailableServer() {
    Task<ServerConnectionData> result;
    HttpRequestCaller::AsyncSendHttpRequest(std::make_shared<GetNextAvailableServerRequest>(*this), shared_from_this())
        .OnDone(
            [result](const auto& call) { ForwardServer(call, result, "Received GetNextAvailableServerResponse {0}"); });
    return result;
}

Task<ServerConnectionData> Service::SendGetServerForGame(std::string aGameId) {
    Task<ServerConnectionData> result;
    HttpRequestCaller::AsyncSendHttpRequest(std::make_shared<GetServerForGameRequest>(*this, aGameId),
                                            shared_from_this())
        .OnDone([result](const auto& call) { ForwardServer(call, result, "Received GetGameServerResponse {0}"); });
    return result;
}

// The request takes `host` in place of the selected region, so a ping works before any region is
// chosen. The answer needs no conversion, so the call's own task is returned.
Task<Relay::PingResponse> Service::SendPing(std::string host) {
    return HttpRequestCaller::AsyncSendHttpRequest(std::make_shared<PingServerRequest>(*this, std::move(host)),
                                                   shared_from_this());
}

namespace Detail {

std::string ToJson(const Relay::Message& message) { return message.ToJson(); }

std::string ToWire(const Relay::Message& message) { return message.SerializeAsString(); }

std::string SelectedRegionHost(const Service& service) {
    // Calling an empty std::function would throw bad_function_call, hence the test. A missing
    // callback, no host and an empty host all end in the same error, thrown while the first
    // attempt is built, so nothing is sent.
    std::optional<std::string> host = service.selectedRegionHost ? service.selectedRegionHost() : std::nullopt;
    if (!host || host->empty()) throw std::runtime_error("No relay region is selected");
    return *host;
}

}  // namespace Detail

// The answer's own type decides the format, whatever the request was sent in. The search is for a
// substring, so "application/json; charset=utf-8" also counts as JSON.
bool GenerateResponse(const HttpResponse& response, Relay::Message& into) {
    const std::string& type = response.contentType;
    if (type.find("application/json") != std::string::npos) {
        if (!into.ParseFromJson(response.body))
            throw std::runtime_error("The answer is not a " + into.GetTypeName() + " in JSON");
        return true;
    }
    if (type.find("application/x-protobuf") != std::string::npos) {
        if (!into.ParseFromString(response.body)) throw std::runtime_error("The answer is not a " + into.GetTypeName());
        return true;
    }
    Log::Error("Unsupported content type received " + type);
    return false;
}

namespace HttpRequestCaller {

void DebugLogCallFailed(const std::string& url, const HttpResponse& response) {
    Log::Error("Call {} failed. Response code = {}", url, response.status);
}

// Code 0 and the empty path are both defaults, so ToString of this error gives "{}".
ErrorMessageException ClientError() {
    Relay::ServiceError error;
    error.set_errorcode(0);
    return ErrorMessageException(std::move(error));
}

// A throw from here ends the call, as the sending routine catches it outside its loop; only
// Outcome::Retry leads to another attempt.
Outcome ReadAttempt(const Service& service, const std::string& url, const HttpResponse& response,
                    Relay::Message& into) {
    const int code = response.status;
    if (code >= 200 && code <= 299) {
        Log::Info("Http request to {}, responsed with http code {}", url, code);
        // A success whose body cannot be read is not retried: either GenerateResponse throws, or
        // its false becomes this error.
        if (!GenerateResponse(response, into)) throw std::runtime_error("The answer of " + url + " carried no message");
        return Outcome::Answered;
    }
    // 500 itself belongs to the final errors, while 503 or a redirect such as 302 falls through to
    // Retry.
    if (code >= 400 && code <= 500) {
        Relay::ServiceError error;
        bool readable = false;
        // A malformed error body must not replace the service's failure with a parse error, so the
        // exception is dropped and the call ends with ClientError below.
        try {
            readable = GenerateResponse(response, error);
        } catch (const std::exception&) {
            readable = false;
        }
        if (readable) {
            // Logged before the throw, which moves `error` away.
            Log::Error("Received error from server. Status code {0}, error : {1} Service : {2}", code,
                       error.errorcode(), service.ToString());
            throw ErrorMessageException(std::move(error));
        }
        Log::Error("Call {0} failed. Unable to parse error from server. Status code {1} Service : {2}", url, code,
                   service.ToString());
        DebugLogCallFailed(url, response);
        throw ClientError();
    }
    DebugLogCallFailed(url, response);
    return Outcome::Retry;
}

}  // namespace HttpRequestCaller

TWKOnlineConnector& TWKOnlineConnector::Instance() {
    if (!mInstance) throw std::runtime_error("No online connector exists");
    return *mInstance;
}

// The Service outlives its connector, but calls made after that fail, because Run no longer finds
// an owner. The reference should not be kept across the Awake of another connector, which replaces
// lastService.
Service& TWKOnlineConnector::Service() {
    if (!lastService) throw std::runtime_error("No online connector exists");
    return *lastService;
}

// Does nothing when no connector has woken yet, and leaves lastService set.
void TWKOnlineConnector::Cleanup() {
    if (lastService) lastService->Cleanup();
}

void TWKOnlineConnector::Awake() {
    mInstance = this;
    // make_shared is needed for the shared_from_this calls in the Send methods. The type is
    // qualified because the static method Service hides its name inside this class.
    mHttpService = std::make_shared<TWKServices::Service>(*this);
    lastService = mHttpService;
}

void TWKOnlineConnector::OnDestroy() { Cleanup(); }

}  // namespace TWKServices
}  // namespace tarnwick
