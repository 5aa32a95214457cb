/*
 * Turns device sign-ins and script calls into JSON POSTs and hands the outcome to one of two
 * callbacks. Calls that cannot go out are refused through AnswerLater, so their callback also runs
 * after the method has returned. A successful sign-in leaves its token in session, and RunScript
 * sends it as the bearer credential. The order is therefore Initialise, SetIdentity,
 * AuthenticateAnonymously, then RunScript; Shutdown forgets the token.
 */
#include "sdk/backend_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "sdk/later.h"
#include "sdk/launch.h"
#include "sdk/quib_login.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

constexpr int kNotOffered = 501;

/// The service's reason code and message from an error answer, or the transport's.
std::pair<int, std::string> BackendError(const HttpResponse& response) {
    // With exceptions off, a body that is not JSON gives a discarded value; is_object() is false
    // for it, so an HTML error page falls through to the transport's message.
    const Json answer = Json::parse(response.body, nullptr, false);
    if (answer.is_object() && answer.contains("error") && answer["error"].is_object()) {
        const Json& error = answer["error"];
        const int code = error.contains("code") && error["code"].is_number_integer() ? error["code"].get<int>() : 0;
        const std::string message = error.contains("message") && error["message"].is_string() ? error["message"] : "";
        return {code, message};
    }
    // Reason code 0 stands for none given: an empty body under status 502, with no transport
    // error, becomes {0, "HTTP 502"}.
    return {0, response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error};
}

}  // namespace

void BackendSdk::Initialise() {
    address = SettingsFile::Text("backend.address");
    initialised = !address.empty();
    if (!initialised) Log::Info("{}: no back end is set", wrapperName);
}

void BackendSdk::SetIdentity(std::optional<std::string>, std::string anonymous) { anonymousId = std::move(anonymous); }

void BackendSdk::AuthenticateAnonymously(OnSuccess succeeded, OnFailure failed) {
    const auto& user = QuibLogin::GetUser();
    if (anonymousId.empty() || !user) {
        AnswerLater([failed] { failed(0, 0, "there is no account on this device to sign in with"); });
        return;
    }
    // The name is the one the service keeps for the account, and so the one that the moderators read.
    const Json body{{"deviceId", anonymousId}, {"token", user->accessToken}, {"displayName", user->nick}};
    Send(
        "/auth/device", body.dump(), "Basic " + SettingsFile::Text("backend.auth"),
        [this, succeeded, generation = generation](const std::string& reply) {
            // The lambda holds the generation of the moment of sending. If that was 0 and Shutdown
            // has since made it 1, the late answer must not set a session on a closed client, so
            // it is dropped without calling back.
            if (generation != this->generation) return;
            const Json answer = Json::parse(reply, nullptr, false);
            if (answer.is_object() && answer.contains("data") && answer["data"].is_object() &&
                answer["data"].value("authToken", "") != "") {
                session = answer["data"]["authToken"];
            }
            // The caller gets the whole reply, with or without a token in it; session changes only
            // when one was found.
            succeeded(reply);
        },
        std::move(failed));
}

void BackendSdk::AuthenticateUniversal(const std::string&, const std::string&, bool, OnSuccess, OnFailure failed) {
    AnswerLater([failed] { failed(kNotOffered, 0, "this back end signs in devices only"); });
}

void BackendSdk::AuthenticateFacebook(const std::string&, const std::string&, bool, OnSuccess, OnFailure failed) {
    AnswerLater([failed] { failed(kNotOffered, 0, "this back end signs in devices only"); });
}

void BackendSdk::RunScript(const std::string& scriptName, const std::string& argumentJson, OnSuccess succeeded,
                           OnFailure failed, float timeoutSeconds) {
    if (session.empty()) {
        AnswerLater([failed] { failed(401, 0, "not signed in"); });
        return;
    }
    Send("/scripts/" + scriptName, argumentJson, "Bearer " + session, std::move(succeeded), std::move(failed),
         timeoutSeconds);
}

void BackendSdk::Shutdown() {
    ++generation;
    session.clear();
    initialised = false;
}

void BackendSdk::Send(std::string path, std::string body, std::string authorization, OnSuccess succeeded,
                      OnFailure failed, float timeoutSeconds) {
    HttpRequest request{.method = "POST",
                        .url = address + path,
                        .headers = {{"Content-Type", "application/json"}, {"Authorization", std::move(authorization)}},
                        .body = std::move(body),
                        .timeout = timeoutSeconds};
    // The callbacks move into the request's lambda, which may outlive this component; alive is
    // tested first because a destroyed client's callbacks must not run.
    Http::Send(std::move(request), [succeeded = std::move(succeeded), failed = std::move(failed),
                                    alive = Ref<BackendSdk>(*this)](const HttpResponse& response) {
        if (!alive) return;
        if (response.Ok()) {
            succeeded(response.body);
            return;
        }
        const auto [code, message] = BackendError(response);
        failed(response.status, code, message);
    });
}

}  // namespace tarnwick
