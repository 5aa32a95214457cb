/*
 * Sends HTTP requests for the rest of the game and sorts each answer into success or failure. The
 * public calls differ in method, logging and what a failure reports, but all of them end in Send,
 * those with a body by way of SendWithBody, which logs the body masked. Failures travel inside as
 * a status with a body; StatusOnly adapts the callers that want the status alone.
 */
#include "game/services/web_request_component.h"

#include "engine/core/log.h"
#include "game/frame/game_entry.h"

namespace tarnwick {

void WebRequestComponent::Publish() { GameEntry::webRequest = *this; }
namespace {

using OnBody = WebRequestComponent::OnBody;

/// Where the JSON string that starts at `quote` ends: at its closing quote, or with the text.
std::size_t EndOfString(std::string_view json, std::size_t quote) {
    // A backslash takes the next character with it, so an escaped quote does not end the string.
    // That step of 2 can pass the end of a cut-off text, which is why the result is capped at the
    // size.
    std::size_t at = quote + 1;
    while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
    return std::min(at, json.size());
}

}  // namespace

// The first pair gets "?" and later ones "&", told apart by whether anything has been added yet.
// The url must therefore come without a query of its own.
std::string WebRequestComponent::GetGetRequestUrl(const std::string& url, const HttpFields& query) {
    std::string full = url;
    for (const auto& [key, value] : query) full += (full.size() == url.size() ? "?" : "&") + key + "=" + value;
    return full;
}

std::string WebRequestComponent::MaskSecrets(std::string_view json) {
    std::string masked(json);
    for (const std::string_view name : {"\"joincode\"", "\"ticket\""}) {
        // Searches a lowercase copy but edits the original, so "joinCode" and "JoinCode" are both
        // found and the rest keeps its case. The copy is made anew each round because a
        // replacement shifts what follows.
        for (auto at = ToLower(masked).find(name); at != std::string::npos; at = ToLower(masked).find(name, at + 1)) {
            const auto value = masked.find_first_not_of(" \t\r\n:", at + name.size());
            // A value that is no string, such as null, is left as it is.
            if (value == std::string::npos || masked[value] != '"') continue;
            const std::size_t length = EndOfString(masked, value) - value - 1;
            // {"joinCode":"1234"} becomes {"joinCode":"***"}. The mask has a fixed length, so it
            // does not tell how long the value was; an empty value stays visibly empty.
            if (length > 0) masked.replace(value + 1, length, "***");
        }
    }
    return masked;
}

void WebRequestComponent::Send(HttpRequest request, OnBody onComplete, OnRefusal onError) {
    Http::Send(std::move(request), [=](const HttpResponse& response) {
        if (response.Ok() && onComplete) onComplete(response.body);
        if (!response.Ok() && onError) onError(response.untrusted ? kUntrusted : response.status, response.body);
    });
}

WebRequestComponent::OnRefusal WebRequestComponent::StatusOnly(OnStatus onError) {
    // An empty callback has to stay empty: wrapped in a lambda it would pass the check in Send and
    // throw when called.
    if (!onError) return {};
    return [onError = std::move(onError)](int status, const std::string&) { onError(status); };
}

void WebRequestComponent::Get(const std::string& url, const HttpFields& headers, OnBody onComplete, OnStatus onError) {
    Send({.url = url, .headers = headers, .timeout = timeout}, std::move(onComplete), StatusOnly(std::move(onError)));
}

void WebRequestComponent::Get(const std::string& url, const HttpFields& headers, const HttpFields& query,
                              OnBody onComplete, OnStatus onError) {
    const std::string full = GetGetRequestUrl(url, query);
    Log::Info("GET " + full);
    Get(full, headers, std::move(onComplete), std::move(onError));
}

void WebRequestComponent::SendWithBody(const char* method, const char* logLine, const std::string& url,
                                       const HttpFields& headers, const std::string& body, OnBody onComplete,
                                       OnRefusal onError) {
    Log::Info(logLine + url);
    Log::Info("reqData:" + MaskSecrets(body));
    // Compared as text, since comparing two char pointers would compare addresses.
    const float limit = std::string_view(method) == "POST" ? postTimeout : timeout;
    Send({method, url, headers, body, limit}, std::move(onComplete), std::move(onError));
}

void WebRequestComponent::Post(const std::string& url, const HttpFields& headers, const std::string& body,
                               OnBody onComplete, OnStatus onError) {
    SendWithBody("POST", "POST ", url, headers, body, std::move(onComplete), StatusOnly(std::move(onError)));
}

// Hands its callback on unwrapped, so the body of a refusal reaches the caller; Post drops it.
void WebRequestComponent::PostHearingRefusal(const std::string& url, const HttpFields& headers, const std::string& body,
                                             OnBody onComplete, OnRefusal onRefusal) {
    SendWithBody("POST", "POST ", url, headers, body, std::move(onComplete), std::move(onRefusal));
}

void WebRequestComponent::Put(const std::string& url, const HttpFields& headers, const std::string& body,
                              OnBody onComplete, OnStatus onError) {
    SendWithBody("PUT", "PUT ", url, headers, body, std::move(onComplete), StatusOnly(std::move(onError)));
}

}  // namespace tarnwick
