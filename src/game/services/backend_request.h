#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/ref.h"
#include "game/services/backend_data.h"

namespace tarnwick {

class BackendInstance;

/// The back end's defaults, in milliseconds where they are times.
struct BackendDefaults {
    static constexpr int retryBase = 2000;
    static constexpr int retryMax = 60000;
    static constexpr int requestTimeout = 15000;
    static constexpr int durableConcurrentRequests = 1;
    static constexpr int durableDrainInterval = 100;
    static constexpr int handshakeOffset = 2000;
};

/// A request to the back end: a record whose "scriptName" is its type, with its parameters and "scriptData". The
/// service runs it as the script of that name. Sending works on a copy, so the caller's request keeps its id and
/// entries.
class BackendRequest : public BackendObject {
public:
    using Handler = std::function<void(const BackendObject&)>;
    using Sender = std::function<void(const BackendRequest& copy, Handler onReply)>;

    explicit BackendRequest(const std::string& type, Ref<BackendInstance> instance = nullptr);

    /// Sends a copy through the back end's instance; `callback` gets the reply. A reply that never comes calls nothing.
    void Send(Handler callback);
    void SetCallbacks(Handler success, Handler error);
    /// Hands the request its reply: first to the completer; then, unless an error handler is set and the reply holds
    /// "error", to the callback.
    void Complete(const BackendObject& reply);
    BackendRequest DeepCopy() const;
    /// In milliseconds; decided once, from the instance's setting or the default.
    int GetResponseTimeout();

    const std::string& RequestId() const { return requestId; }
    const std::optional<BackendObject>& Response() const { return response; }

    Handler completer;
    int maxResponseTimeInMillis = 0;  // 0 while not decided

private:
    BackendRequest(BackendMap map, Ref<BackendInstance> instance);
    static std::string NewRequestId();
    static Handler LoggingReply(Handler callback);

    std::optional<BackendObject> response;
    Handler callback;
    Handler errorCallback;
    std::string requestId;
    Ref<BackendInstance> snInstance;
};

/// A typed reply: the reply record and its JSON text.
struct BackendTypedResponse {
    BackendData response;
};

struct LogEventResponse : BackendTypedResponse {};

/// The record "response" of a sign-in's script reply.
struct AuthenticationResponse : BackendTypedResponse {
    std::optional<std::string> UserId() const { return response.GetString("userId"); }
};

/// A request of one type with a reply of one type.
template <typename Reply>
class BackendTypedRequest {
public:
    explicit BackendTypedRequest(const std::string& type) : request(type) {}

    /// Once only: a second call throws.
    BackendTypedRequest& SetScriptData(BackendRequestData data) {
        if (request.ContainsKey("scriptData")) throw std::logic_error("the request already has script data");
        request.AddObject("scriptData", std::make_shared<BackendRequestData>(std::move(data)));
        return *this;
    }
    void Send(std::function<void(const Reply&)> handler) {
        request.Send([handler = std::move(handler)](const BackendObject& reply) { handler(Reply{{reply}}); });
    }

    BackendRequest request;
};

/// Runs the script that its event key names, with its attributes at the top level of the request.
class LogEventRequest : public BackendTypedRequest<LogEventResponse> {
public:
    LogEventRequest() : BackendTypedRequest("LogEventRequest") {}

    LogEventRequest& SetEventKey(const std::string& key) {
        request.AddString("eventKey", key);
        return *this;
    }
    LogEventRequest& SetEventAttribute(const std::string& key, const std::string& value) {
        request.AddString(key, value);
        return *this;
    }
    // Without it a quoted text would pass for a flag.
    LogEventRequest& SetEventAttribute(const std::string& key, const char* value) {
        return SetEventAttribute(key, std::string(value));
    }
    LogEventRequest& SetEventAttribute(const std::string& key, bool value) {
        request.AddBoolean(key, value);
        return *this;
    }
};

/// The JSON text of a record for the log: the values of tokens, sessions and passwords, at any depth, are left out.
std::string LoggedJson(const BackendData& record);

}  // namespace tarnwick
