/*
 * Carries HTTP requests by two routes: LoopbackExchange for the addresses that it serves, and
 * libcurl for the rest. Send adds a Pending to a list, and each Poll drops the cancelled ones,
 * advances the others and completes those that have ended. SendAndWait runs a single exchange on
 * the caller's thread and touches neither the list nor the multi handle. Both routes end in an
 * HttpResponse, and failures of the transport are reported there with status 0.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/net/loopback_exchange.h"

namespace tarnwick::Http {
namespace {

// Makes a C release function part of the pointer's type, so that an Owned stores no deleter of its
// own.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

void StartCurl() {
    // The static runs the initialisation once, even when several threads arrive together. A
    // failure is remembered, so each later Transfer throws as well.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
}

// Read without a lock, also by threads in SendAndWait, which is why it has to be filled before the
// first request.
struct Authority {
    std::string caFile;
    std::vector<std::string> origins;  // "https://host:port", each
} trusted;

/// "https://host:port" of a URL, lower case, without what follows.
std::string OriginOf(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string origin(url.substr(0, url.find_first_of("/?#", scheme + 3)));
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
    return origin;
}

// The request's own file comes first. The shared one serves only HTTPS origins on the list;
// otherwise the result is the request's empty name, and libcurl keeps its default. The reference
// points into the request or into the shared record.
const std::string& AuthorityFor(const HttpRequest& request) {
    if (!request.caFile.empty() || trusted.caFile.empty() || !request.url.starts_with("https://")) {
        return request.caFile;
    }
    const std::string origin = OriginOf(request.url);
    return std::ranges::find(trusted.origins, origin) == trusted.origins.end() ? request.caFile : trusted.caFile;
}

/// One request and its answer. The transport holds its address, so it never moves.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : maxAnswerBytes(request.maxAnswerBytes) {
        StartCurl();
        easy.reset(curl_easy_init());
        // libcurl copies its string options, so the request need not outlive this constructor.
        // Send relies on that, since its request is gone when it returns.
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Without this libcurl may use signals for timeouts, which does not go with transfers on
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // libcurl takes 0 for no limit at all, so a timeout of 0.0004 seconds, cut to 0
        // milliseconds, is raised to 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (const std::string& caFile = AuthorityFor(request); !caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
        if (!request.certificateFile.empty()) Set(CURLOPT_SSLCERT, request.certificateFile.c_str());
        if (!request.keyFile.empty()) Set(CURLOPT_SSLKEY, request.keyFile.c_str());
        if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
        SetMethod(request);
        SetHeaders(request.headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return easy.get(); }

    // Moves the answer out, so it may be called once for each transfer. An answer such as a 404
    // still carries its status and body, along with an error text.
    HttpResponse Finish(CURLcode result) {
        if (result != CURLE_OK) {
            const bool untrusted = result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CACERT_BADFILE;
            return {0, {}, {}, curl_easy_strerror(result), result == CURLE_OPERATION_TIMEDOUT, untrusted};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const char* contentType = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
        return {static_cast<int>(status), std::move(answer), contentType ? contentType : "",
                status < 400 ? "" : "HTTP " + std::to_string(status)};
    }

private:
    // The option function is variadic and converts nothing, so the value must already have the
    // type that the option expects, such as 1L rather than 1.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    // The colon after the host is part of the match, so a longer host name that merely begins with
    // "localhost" does not pass.
    static bool IsLoopback(std::string_view url) {
        return url.starts_with("http://localhost:") || url.starts_with("http://127.0.0.1:");
    }

    void SetMethod(const HttpRequest& request) {
        if (request.method == "GET") return;
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The size must be set before the body: libcurl then copies that many bytes, where it
        // would otherwise stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }

    void SetHeaders(const HttpFields& fields) {
        for (const auto& [name, value] : fields) AddHeader(name + ": " + value);
        // A header without a value keeps the transport from adding its own.
        AddHeader("Content-Type:");
        // For a larger body libcurl would otherwise ask for a "100 Continue" and wait for it
        // before sending.
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void AddHeader(std::string line) {
        // A line break in a name or value would begin another header line.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning less than was offered makes libcurl abort the transfer. With a limit of 10
        // bytes, 8 held and 4 arriving, the whole piece is refused and Finish reports an error.
        if (transfer.answer.size() + count > transfer.maxAnswerBytes) return 0;
        transfer.answer.append(data, count);
        return count;
    }

    // libcurl uses this list without copying it. Declared before the handle, it is destroyed after
    // it.
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy;
    std::size_t maxAnswerBytes;
    std::string answer;
};

// Made by the first request that goes through libcurl, and shared by all that follow until
// Shutdown.
Owned<CURLM, curl_multi_cleanup> multi;

/// A request under way: to a server on this machine over a socket of its own, to any other through the library.
struct Pending {
    // Sets exactly one of loopback and transfer, and the rest of the code tells the two routes
    // apart by which is set.
    Pending(const HttpRequest& request, Callback callback) : onDone(std::move(callback)) {
        if (LoopbackExchange::Serves(request.url)) {
            loopback = std::make_unique<LoopbackExchange>(request);
            return;
        }
        transfer = std::make_unique<Transfer>(request);
        if (!multi) multi.reset(curl_multi_init());
        curl_multi_add_handle(multi.get(), transfer->Handle());
    }
    ~Pending() {
        // A handle has to leave the multi handle before it is cleaned up. This body runs before
        // the members are destroyed.
        if (transfer) curl_multi_remove_handle(multi.get(), transfer->Handle());
    }

    std::unique_ptr<LoopbackExchange> loopback;
    std::unique_ptr<Transfer> transfer;
    Callback onDone;
    // Shared with the caller, so the answer outlives this entry.
    std::shared_ptr<HttpCall> call = std::make_shared<HttpCall>();
};

std::list<Pending> pending;

// Everything that is still needed is taken out before the entry is erased, and the callback runs
// last. It may therefore call Send, and it already finds the call done.
void Complete(std::list<Pending>::iterator entry, HttpResponse response) {
    const auto call = entry->call;
    const Callback onDone = std::move(entry->onDone);
    call->response = std::move(response);
    call->done = true;
    pending.erase(entry);
    if (onDone && !call->cancelled) Guarded("the callback of a web request", [&] { onDone(call->response); });
}

void Complete(CURL* handle, CURLcode result) {
    // Handles join the multi handle when a Pending is made and leave it when that is destroyed, so
    // one that it reports belongs to an entry here.
    const auto entry = std::find_if(pending.begin(), pending.end(),
                                    [&](const Pending& p) { return p.transfer && p.transfer->Handle() == handle; });
    Complete(entry, entry->transfer->Finish(result));
}

}  // namespace

std::shared_ptr<HttpCall> Send(HttpRequest request, Callback onDone) {
    return pending.emplace_back(request, std::move(onDone)).call;
}

HttpResponse SendAndWait(const HttpRequest& request) {
    if (LoopbackExchange::Serves(request.url)) {
        LoopbackExchange exchange(request);
        while (!exchange.Advance(exchange.RemainingMs())) {
        }
        return exchange.Finish();
    }
    Transfer transfer(request);
    return transfer.Finish(curl_easy_perform(transfer.Handle()));
}

void Poll() {
    pending.remove_if([](const Pending& entry) { return entry.call->cancelled; });
    for (auto entry = pending.begin(); entry != pending.end();) {
        // The iterator moves on first, because Complete erases the current entry.
        const auto current = entry++;
        if (current->loopback && current->loopback->Advance(0)) Complete(current, current->loopback->Finish());
    }
    // The library is asked only once something has gone through it.
    if (!multi) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        // Completing removes the handle, which invalidates the message, so the handle and the
        // result are passed by value.
        if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
    }
}

std::size_t PendingCount() { return pending.size(); }

void Shutdown() {
    // The entries go first, since their destructors still use the multi handle. No callback runs,
    // and the dropped calls never become done.
    pending.clear();
    multi.reset();
}

void TrustAuthority(std::string caFile, const std::vector<std::string>& addresses) {
    trusted = {std::move(caFile), {}};
    for (const std::string& address : addresses) {
        // Addresses that are not HTTPS are left out silently.
        if (std::string origin = OriginOf(address); origin.starts_with("https://")) trusted.origins.push_back(origin);
    }
}

std::string Escape(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Setting the bit 0x20 turns "A" (0x41) into "a" (0x61), so one range covers both cases.
        if ((byte >= '0' && byte <= '9') || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            escaped += c;
        } else {
            // Works byte by byte, so a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9".
            escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return escaped;
}

std::string EncodeFields(const HttpFields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) text += (text.empty() ? "" : "&") + Escape(key) + "=" + Escape(value);
    return text;
}

}  // namespace tarnwick::Http
