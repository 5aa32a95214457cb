#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url{};     // http or https; redirects are not followed
    HttpFields headers{};  // no content type is sent unless it is here
    std::string body{};
    float timeout = 15;  // seconds of wall time, for the whole exchange
    std::size_t maxAnswerBytes = std::size_t{32} << 20;

    // PEM files, for a server that has its own authority or wants a client certificate.
    std::string caFile{};
    std::string certificateFile{};
    std::string keyFile{};
};

struct HttpResponse {
    int status = 0;  // 0 when no whole answer came
    std::string body;
    std::string contentType;  // the answer's "Content-Type", as it came
    std::string error;        // empty on success; otherwise the transport's reason, or "HTTP 404"
    bool timedOut = false;
    /// The server's certificate could not be checked against the authorities that this request trusts.
    bool untrusted = false;

    /// A whole answer came, with a status below 400.
    bool Ok() const { return status > 0 && status < 400; }
};

/// A request under way. A routine waits with `while (!call->done) co_await ...`.
struct HttpCall {
    bool done = false;
    bool cancelled = false;  // set it to drop the request; its callback is then never called
    HttpResponse response;
};

namespace Http {

using Callback = std::function<void(const HttpResponse&)>;

/// Returns at once. The call completes, and `onDone` runs, in a later Poll. Main thread only.
std::shared_ptr<HttpCall> Send(HttpRequest request, Callback onDone = {});

/// Blocks, on any thread. For servers, never for a frame.
HttpResponse SendAndWait(const HttpRequest& request);

/// Called by the engine once a frame.
void Poll();
std::size_t PendingCount();

/// Drops every request under way.
void Shutdown();

/// Trusts the PEM file `caFile` for every HTTPS request to one of `addresses` (each a URL, of which the scheme, host
/// and port count) that names no authority of its own. Call it before the first request; an empty file forgets them.
void TrustAuthority(std::string caFile, const std::vector<std::string>& addresses);

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

/// "a=1&b=2" with keys and values escaped: a query string, or the body of a form.
std::string EncodeFields(const HttpFields& fields);

}  // namespace Http
}  // namespace tarnwick
