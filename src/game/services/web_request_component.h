#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "game/frame/component_base.h"

namespace tarnwick {

/// The start-up layer's way to HTTP. Every call returns at once; exactly one of its callbacks, if it is not empty, runs
/// in a later frame. A status of 400 or above is a failure.
class WebRequestComponent : public ComponentBase {
public:
    void Publish() override;
    using OnBody = std::function<void(const std::string& body)>;
    /// The status is 0 when no answer came, and kUntrusted when the server's certificate could not be trusted.
    using OnStatus = std::function<void(int status)>;
    static constexpr int kUntrusted = -1;
    /// A failure with the answer's body, which may say more than its status (as a ban's refusal does).
    using OnRefusal = std::function<void(int status, const std::string& body)>;

    /// Seconds. Creating a room takes as long as starting its host.
    float timeout = 10;
    float postTimeout = 40;

    void Get(const std::string& url, const HttpFields& headers, OnBody onComplete, OnStatus onError);
    void Get(const std::string& url, const HttpFields& headers, const HttpFields& query, OnBody onComplete,
             OnStatus onError);
    void Post(const std::string& url, const HttpFields& headers, const std::string& body, OnBody onComplete,
              OnStatus onError);
    void PostHearingRefusal(const std::string& url, const HttpFields& headers, const std::string& body,
                            OnBody onComplete, OnRefusal onRefusal);
    void Put(const std::string& url, const HttpFields& headers, const std::string& body, OnBody onComplete,
             OnStatus onError);

    /// Keys and values go in as they are.
    static std::string GetGetRequestUrl(const std::string& url, const HttpFields& query);
    /// For logs: JSON, even broken, without the values of its join codes and tickets.
    static std::string MaskSecrets(std::string_view json);

private:
    void SendWithBody(const char* method, const char* logLine, const std::string& url, const HttpFields& headers,
                      const std::string& body, OnBody onComplete, OnRefusal onError);
    static void Send(HttpRequest request, OnBody onComplete, OnRefusal onError);
    static OnRefusal StatusOnly(OnStatus onError);
};

}  // namespace tarnwick
