/*
 * Builds script requests, hands them to the back end and passes replies to their handlers. Send
 * stores the handler, then gives BackendInstance a copy of the request and a logging wrapper
 * around that handler. Complete is the other way in, for a reply given straight to the request.
 * Logged replies are masked in a copy, so the handlers still get the reply as it came.
 */
#include "game/services/backend_request.h"

#include <chrono>

#include "engine/core/log.h"
#include "game/services/backend_instance.h"
#include "game/services/backend_json.h"

namespace tarnwick {
namespace {

// Names are compared whole and with their case; the value under a match is hidden whatever its
// kind, a nested map included.
constexpr std::string_view kSecretNames[] = {"authToken", "token", "accessToken", "session", "password"};

bool IsSecret(const std::string& name) {
    return std::ranges::any_of(kSecretNames, [&name](std::string_view secret) { return name == secret; });
}

// Declared ahead because maps and values call each other on the way down.
BackendValue WithoutSecrets(const BackendValue& value);

std::shared_ptr<BackendMap> MapWithoutSecrets(const BackendMap& map) {
    auto copy = std::make_shared<BackendMap>();
    for (const auto& [name, member] : map) {
        (*copy)[name] = IsSecret(name) ? BackendValue("<hidden>") : WithoutSecrets(member);
    }
    return copy;
}

// A null pointer fails its test and reaches the last line, so it is logged as null. A list of
// records comes back as a list of maps.
BackendValue WithoutSecrets(const BackendValue& value) {
    if (const auto* record = value.As<BackendDataPtr>(); record && *record)
        return MapWithoutSecrets((*record)->BaseData());
    if (const auto* map = value.As<std::shared_ptr<BackendMap>>(); map && *map) return MapWithoutSecrets(**map);
    if (const auto* list = value.As<std::shared_ptr<BackendList>>(); list && *list) {
        auto copy = std::make_shared<BackendList>();
        for (const BackendValue& element : **list) copy->push_back(WithoutSecrets(element));
        return copy;
    }
    if (const auto* records = value.As<std::shared_ptr<std::vector<BackendDataPtr>>>(); records && *records) {
        auto copy = std::make_shared<BackendList>();
        for (const BackendDataPtr& record : **records) copy->push_back(WithoutSecrets(BackendValue(record)));
        return copy;
    }
    return value;
}

}  // namespace

std::string LoggedJson(const BackendData& record) { return BackendJson::To(MapWithoutSecrets(record.BaseData())); }

BackendRequest::BackendRequest(const std::string& type, Ref<BackendInstance> instance)
    : BackendObject(type), requestId(NewRequestId()), snInstance(instance) {}

BackendRequest::BackendRequest(BackendMap map, Ref<BackendInstance> instance)
    : BackendObject(std::move(map)), requestId(NewRequestId()), snInstance(instance) {}

/// 100-nanosecond ticks since the first day of the year 1, "_", and a count of the requests made.
std::string BackendRequest::NewRequestId() {
    // Tells apart requests made within the same tick.
    static std::int64_t counter = 0;
    using namespace std::chrono;
    // Moves the clock's start from 1970 to the year 1: one second into 1970 gives
    // 621355968010000000.
    constexpr std::int64_t kTicksAtEpoch = 621'355'968'000'000'000;
    const std::int64_t ticks = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return std::to_string(kTicksAtEpoch + ticks) + "_" + std::to_string(counter++);
}

// Logging does not stop the reply: one with an error goes on to the handler as well. An empty
// handler is allowed.
BackendRequest::Handler BackendRequest::LoggingReply(Handler callback) {
    return [callback = std::move(callback)](const BackendObject& reply) {
        if (reply.ContainsKey("error")) Log::Warning("Backend BACK - Error <<<<<<< response: {}", LoggedJson(reply));
        if (callback) callback(reply);
    };
}

void BackendRequest::Send(Handler given) {
    // Copied, not moved, since the last line still needs the handler, and set before DeepCopy so
    // that the copy carries it too.
    callback = given;
    BackendInstance& backend = snInstance ? *snInstance : BackendInstance::Instance();
    backend.SendScriptRequest(DeepCopy(), LoggingReply(std::move(given)));
}

void BackendRequest::SetCallbacks(Handler success, Handler error) {
    callback = std::move(success);
    errorCallback = std::move(error);
}

void BackendRequest::Complete(const BackendObject& reply) {
    // Stored first, so that it is in place when the handlers run.
    response = reply;
    if (completer) completer(reply);
    if (errorCallback && reply.ContainsKey("error")) return;
    if (callback) callback(reply);
}

// The copy gets a request id of its own and no instance. A field added to the class has to be
// added here as well, or the copy that Send hands on lacks it.
BackendRequest BackendRequest::DeepCopy() const {
    BackendRequest copy(baseData, nullptr);
    copy.completer = completer;
    copy.callback = callback;
    copy.errorCallback = errorCallback;
    copy.response = response;
    copy.maxResponseTimeInMillis = maxResponseTimeInMillis;
    return copy;
}

int BackendRequest::GetResponseTimeout() {
    // 0 means not settled yet. The first call settles it, and a later SetRequestTimeout no longer
    // changes this request.
    if (maxResponseTimeInMillis == 0) {
        // The instance's tunables read 0 until somebody sets them.
        const int set = snInstance ? snInstance->RequestTimeout() : 0;
        maxResponseTimeInMillis = set > 0 ? set : BackendDefaults::requestTimeout;
    }
    return maxResponseTimeInMillis;
}

}  // namespace tarnwick
