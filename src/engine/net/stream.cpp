/*
 * Moves raw bytes over a libcurl connection without waiting on the socket. The constructor
 * prepares an easy handle and gives it to a multi handle, and Poll drives the connecting a step at
 * a time. Once the stream is open, Poll empties the outgoing buffer as far as the socket allows,
 * then gathers what has arrived. Closing is final: Poll then leaves the socket alone and just
 * reports the state.
 */
#include "engine/net/stream.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace tarnwick {

// The transport connects on its own and hands the socket over; nothing of its own protocol is ever sent.
struct Stream::Handles {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;

    // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
    ~Handles() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
};

Stream::Stream(const Options& options) : handles(std::make_unique<Handles>()) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
    handles->easy = curl_easy_init();
    handles->multi = curl_multi_init();
    CURL* easy = handles->easy;
    const std::string url = (options.tls ? "https://" : "http://") + options.host + ":" + std::to_string(options.port);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // libcurl takes a timeout of 0 for its own long default, so a limit that rounds down to 0,
    // such as 0.0004 seconds, becomes 1 ms.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, static_cast<long>(options.connectTimeout * 1000)));
    if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    // The handle joins the multi handle after this check, so port 70000 gives a closed stream with
    // an error and no attempt.
    if (options.host.empty() || options.port <= 0 || options.port > 65535) {
        Close("no server address");
        return;
    }
    curl_multi_add_handle(handles->multi, easy);
}

Stream::~Stream() = default;

Stream::State Stream::Poll() {
    if (state == State::Connecting) {
        int running = 0;
        curl_multi_perform(handles->multi, &running);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(handles->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            if (message->data.result != CURLE_OK) {
                Close(curl_easy_strerror(message->data.result));
                return state;
            }
            state = State::Open;
        }
    }
    if (state == State::Open) Transfer();
    return state;
}

void Stream::Transfer() {
    while (!outgoing.empty()) {
        std::size_t written = 0;
        const CURLcode result = curl_easy_send(handles->easy, outgoing.data(), outgoing.size(), &written);
        if (result == CURLE_AGAIN) break;
        if (result != CURLE_OK) return Close(curl_easy_strerror(result));
        // A send may take just part of the buffer; the rest stays in front for the next round or
        // the next Poll.
        outgoing.erase(0, written);
        bytesSent += written;
    }
    std::array<char, 4096> buffer{};
    for (;;) {
        std::size_t read = 0;
        const CURLcode result = curl_easy_recv(handles->easy, buffer.data(), buffer.size(), &read);
        if (result == CURLE_AGAIN) return;
        if (result != CURLE_OK) return Close(curl_easy_strerror(result));
        if (read == 0) return Close("");
        incoming.append(buffer.data(), read);
        bytesReceived += read;
    }
}

void Stream::Send(std::string_view bytes) {
    if (state != State::Closed) outgoing.append(bytes);
}

std::string Stream::TakeReceived() { return std::exchange(incoming, {}); }

// Leaves the incoming buffer alone, so what arrived before the end can still be taken.
void Stream::Close(std::string reason) {
    state = State::Closed;
    error = std::move(reason);
    outgoing.clear();
}

}  // namespace tarnwick
