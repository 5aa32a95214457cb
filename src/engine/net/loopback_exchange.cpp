#include "engine/net/loopback_exchange.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

namespace tarnwick {
namespace {

// An answer's head is a few hundred bytes; a server that sends more than this is not one that we speak to.
constexpr std::size_t kMaxHeadBytes = 64 << 10;

struct Target {
    std::string host;  // as the address gives it, for the Host field
    int port = 0;
    std::string path;  // from the first "/" or "?", fragment dropped
};

std::optional<Target> TargetOf(std::string_view url) {
    Target target;
    for (const std::string_view host : {"127.0.0.1", "localhost"}) {
        // The colon belongs to the prefix, so a URL without a port is not served, nor is a longer
        // host name that starts with "localhost".
        const std::string prefix = "http://" + std::string(host) + ":";
        if (url.starts_with(prefix)) {
            target.host = host;
            url.remove_prefix(prefix.size());
        }
    }
    if (target.host.empty()) return std::nullopt;
    const char* end = url.data() + url.size();
    const auto [afterPort, error] = std::from_chars(url.data(), end, target.port);
    if (error != std::errc() || afterPort == url.data() || target.port < 1 || target.port > 65535) return std::nullopt;
    std::string_view path(afterPort, static_cast<std::size_t>(end - afterPort));
    path = path.substr(0, path.find('#'));
    if (!path.empty() && path[0] != '/' && path[0] != '?') return std::nullopt;
    // What the transfer library would refuse or encode stays with it.
    if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return std::nullopt;
    target.path = path.empty() || path[0] == '?' ? "/" + std::string(path) : std::string(path);
    return target;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The body of a chunked answer, or nothing while it is incomplete; throws for one that is malformed.
std::optional<std::string> Unchunked(std::string_view body) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t lineEnd = body.find("\r\n", at);
        if (lineEnd == std::string_view::npos) return std::nullopt;
        std::size_t size = 0;
        const std::string_view line = body.substr(at, lineEnd - at);
        // Sizes are hexadecimal, so "1a" means 26 bytes, and anything after the digits is ignored.
        // In "5\r\nhello\r\n0\r\n\r\n" the data starts at index 3, the next size line at 10, and
        // the empty line that ends the answer is found at 13.
        const auto [sizeEnd, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
        if (error != std::errc() || sizeEnd == line.data()) throw std::invalid_argument("a malformed chunk");
        at = lineEnd + 2;
        if (size == 0) {
            // Trailer fields, if any, end with an empty line.
            return body.find("\r\n", at) == std::string_view::npos ? std::nullopt : std::optional(out);
        }
        if (body.size() - at < size + 2) return std::nullopt;
        out.append(body.substr(at, size));
        at += size + 2;
    }
}

}  // namespace

bool LoopbackExchange::Serves(std::string_view url) { return TargetOf(url).has_value(); }

// The deadline covers the whole exchange: a timeout of 3 gives 3000 ms, and 0 or less gives 1 ms.
// A bad URL or a failed socket is not thrown; Fail leaves the exchange Done, so the first Advance
// returns true and Finish gives the reason.
LoopbackExchange::LoopbackExchange(const HttpRequest& request)
    : deadline(std::chrono::steady_clock::now() +
               std::chrono::milliseconds(std::max(1L, static_cast<long>(request.timeout * 1000)))),
      maxAnswerBytes(request.maxAnswerBytes) {
    const std::optional<Target> target = TargetOf(request.url);
    if (!target) {
        Fail("URL rejected: not a loopback address");
        return;
    }

    const bool sendsBody = request.method != "GET";
    bool hasAccept = false, hasLength = false;
    std::string fields;
    for (const auto& [name, value] : request.headers) {
        // A field without a value only ever meant that none should go.
        if (Trimmed(value).empty()) continue;
        std::string line = name + ": " + value;
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        fields += line + "\r\n";
        hasAccept |= Lower(name) == "accept";
        hasLength |= Lower(name) == "content-length";
    }
    outgoing = request.method + " " + target->path + " HTTP/1.1\r\nHost: " + target->host + ":" +
               std::to_string(target->port) + "\r\n";
    if (!hasAccept) outgoing += "Accept: */*\r\n";
    if (sendsBody && !hasLength) outgoing += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
    // Asking the server to close gives an end to an answer that states neither a length nor
    // chunks.
    outgoing += fields + "Connection: close\r\n\r\n";
    if (sendsBody) outgoing += request.body;

    // Non-blocking, so that the waiting happens in Advance's poll. The leading "::" is needed
    // because the member of the same name hides the function.
    socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        Fail(std::string("Couldn't open a socket: ") + std::strerror(errno));
        return;
    }
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(target->port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Even a connection that succeeds at once stays in Connecting, and Advance settles the
    // outcome. The address is fixed, so "localhost" is not looked up.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)
        Fail(std::string("Couldn't connect to server: ") + std::strerror(errno));
}

LoopbackExchange::~LoopbackExchange() {
    if (socket >= 0) close(socket);
}

int LoopbackExchange::RemainingMs() const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Clamped at 0 because poll takes a negative time as no limit. The cast drops fractions, so
    // less than 1 ms left counts as none.
    return static_cast<int>(std::max<long>(0, left.count()));
}

bool LoopbackExchange::Advance(int waitMs) {
    if (step == Step::Done) return true;
    const int left = RemainingMs();
    if (left <= 0) {
        Fail("Timeout was reached", true);
        return true;
    }
    pollfd watch{.fd = socket, .events = static_cast<short>(step == Step::Reading ? POLLIN : POLLOUT)};
    // With `waitMs` 50 and 20 ms left this waits 20 ms at most, and the next call reports the
    // timeout. An interrupted poll gives -1 and likewise means trying again.
    if (poll(&watch, 1, std::min(waitMs, left)) <= 0) return false;

    if (step == Step::Connecting) {
        int error = 0;
        socklen_t size = sizeof error;
        // Poll also wakes when connecting has failed; SO_ERROR tells the two outcomes apart.
        getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) {
            Fail(std::string("Couldn't connect to server: ") + std::strerror(error));
            return true;
        }
        step = Step::Writing;
    }
    if (step == Step::Writing) {
        while (written < outgoing.size()) {
            // A call may take only part of the request, and `written` keeps the place.
            // MSG_NOSIGNAL makes a connection closed by the server an error here, where SIGPIPE
            // would by default end the process.
            const ssize_t count = send(socket, outgoing.data() + written, outgoing.size() - written, MSG_NOSIGNAL);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
            if (count < 0) {
                Fail(std::string("Failed sending data to the peer: ") + std::strerror(errno));
                return true;
            }
            written += static_cast<std::size_t>(count);
        }
        step = Step::Reading;
    }
    if (step == Step::Reading) Read();
    return step == Step::Done;
}

void LoopbackExchange::Read() {
    char buffer[16 << 10];
    for (;;) {
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return TakeAnswer(false);
        if (count < 0) return Fail(std::string("Recv failure: ") + std::strerror(errno));
        if (count == 0) return TakeAnswer(true);
        incoming.append(buffer, static_cast<std::size_t>(count));
        // A coarse bound on memory, with room for the head and the chunk sizes; TakeAnswer tests
        // the body alone against the exact limit.
        if (incoming.size() > maxAnswerBytes + kMaxHeadBytes)
            return Fail("Failure writing output: the answer is too long");
    }
}

// While the answer is incomplete this returns with `step` unchanged, and the next call parses
// again from the front of `incoming`. Once `closed` is true, nothing more can come and a missing
// part is a failure.
void LoopbackExchange::TakeAnswer(bool closed) {
    std::size_t headEnd;
    std::string_view head;
    int status = 0;
    // Interim answers (100 Continue and the like) come before the real one.
    for (;;) {
        headEnd = incoming.find("\r\n\r\n");
        if (headEnd == std::string::npos) {
            if (incoming.size() > kMaxHeadBytes) return Fail("The answer's head is too long");
            if (closed)
                return Fail(incoming.empty() ? "Server returned nothing (no headers, no data)"
                                             : "The server closed the connection within the answer's head");
            return;
        }
        head = std::string_view(incoming).substr(0, headEnd);
        const std::string_view statusLine = head.substr(0, head.find("\r\n"));
        // "HTTP/1.1 200" is 12 characters long, with the space at index 8 and the status at 9 to
        // 11.
        if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ')
            return Fail("The server's answer is not HTTP");
        const auto [end, error] = std::from_chars(statusLine.data() + 9, statusLine.data() + 12, status);
        if (error != std::errc() || end != statusLine.data() + 12 || status < 100)
            return Fail("The server's answer has no status");
        if (status >= 200) break;
        // Only interim heads are erased. After the loop `head` is still a view into `incoming`,
        // which must not change until the body is copied out.
        incoming.erase(0, headEnd + 4);
    }

    std::optional<std::size_t> length;
    bool chunked = false;
    std::string contentType;
    // `at` is the line break before a field, at first the one that ends the status line. With
    // breaks at 15 and 40 the field is the 23 characters from 17; the last field has no break
    // after it, and npos as the count takes the rest.
    for (std::size_t at = head.find("\r\n"); at != std::string_view::npos;) {
        const std::size_t next = head.find("\r\n", at + 2);
        const std::string_view line = head.substr(at + 2, next == std::string_view::npos ? next : next - at - 2);
        at = next;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = Lower(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (name == "content-type") contentType = value;
        if (name == "transfer-encoding") chunked = Lower(value).find("chunked") != std::string::npos;
        if (name == "content-length") {
            std::size_t size = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            if (error != std::errc() || end != value.data() + value.size()) return Fail("A malformed Content-Length");
            length = size;
        }
    }

    const std::string_view rest = std::string_view(incoming).substr(headEnd + 4);
    std::string body;
    // Chunks are tested before a length, because a chunked body's extent comes from its chunk
    // sizes.
    if (chunked) {
        std::optional<std::string> whole;
        try {
            whole = Unchunked(rest);
        } catch (const std::invalid_argument&) {
            return Fail("A malformed chunk in the answer");
        }
        if (!whole) {
            if (closed) return Fail("Transfer closed with outstanding read data remaining");
            return;
        }
        body = std::move(*whole);
    } else if (length) {
        if (rest.size() < *length) {
            if (closed) return Fail("Transfer closed with outstanding read data remaining");
            return;
        }
        body = rest.substr(0, *length);
    } else {
        if (!closed) return;  // the answer runs until the server closes
        body = rest;
    }
    if (body.size() > maxAnswerBytes) return Fail("Failure writing output: the answer is too long");

    // An HTTP error keeps its status and body beside a text such as "HTTP 404", whereas Fail gives
    // status 0.
    response = {status, std::move(body), std::move(contentType), status < 400 ? "" : "HTTP " + std::to_string(status)};
    step = Step::Done;
    close(socket);
    socket = -1;
}

void LoopbackExchange::Fail(std::string reason, bool timedOut) {
    response = {0, {}, {}, std::move(reason), timedOut};
    step = Step::Done;
    // The constructor can fail before there is a socket. Setting -1 afterwards keeps the
    // destructor from closing a number that may already belong to another descriptor.
    if (socket >= 0) close(socket);
    socket = -1;
}

HttpResponse LoopbackExchange::Finish() { return std::move(response); }

}  // namespace tarnwick
