/*
 * Admits players at two endpoints and hands each a session. A request passes the game's
 * credential, the form of its id and token, and then the store's decision, which also limits new
 * accounts by address group and in all; only then is a session made. Each step refuses by
 * throwing, and one shared handler turns what was thrown into the answer. SignIns holds the part
 * common to both endpoints, which differ in the names they read and the JSON they return.
 */
#include "server/sign_in.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "server/background_server.h"
#include "server/json_body.h"
#include "server/refusal.h"
#include "server/service_keys.h"
#include "server/word_list.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;
using httplib::Request;
using httplib::Response;
using JsonBody::NowInSeconds;
using JsonBody::Text;

constexpr std::int64_t kSessionSeconds = 24 * 60 * 60;
constexpr std::size_t kLongestDisplayName = 64;

/// A new account refused for now: the back end's answer gives its own code, by which the game tells the player why
/// in the player's language.
struct NewcomerRefusal : Throttled {
    NewcomerRefusal(const std::string& reason, std::int64_t retryAfter, int code)
        : Throttled(reason, retryAfter), code(code) {}
    int code;
};
// These go out in place of the general code, which is the status times 100, so the game can tell
// the two limits apart.
constexpr int kTooManyFromAddress = 42901;
constexpr int kTooManyInAll = 42902;

std::string InMinutes(std::int64_t seconds) {
    // Rounds up, so that nobody is told to come back too early: 60 s gives 119 / 60 = 1, and 61 s
    // gives 120 / 60 = 2.
    const std::int64_t minutes = (seconds + 59) / 60;
    return minutes == 1 ? "a minute" : fmt::format("{} minutes", minutes);
}

void RequireGameCredential(const Request& request, const ServiceKeys& keys) {
    // The whole header is compared, the word Basic and its capital included. A request without the
    // header gives an empty string and is refused too.
    if (!Crypto::SecretsEqual(request.get_header_value("Authorization"), "Basic " + keys.PlayerCredential())) {
        throw Refusal(401, "the game's credential is needed");
    }
}

/// The id and token of the body, of the form the game makes them in.
std::pair<std::string, std::string> ReadLogin(const Json& body, const char* idName) {
    // A member that is absent or not a string becomes empty and is refused below with 422. Calling
    // get on a number would throw a JSON exception instead, which the routes answer with 500.
    const auto text = [&body](const char* name) {
        const auto member = body.find(name);
        return member != body.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    std::string userId = text(idName);
    std::string token = text("token");
    if (userId.empty() || token.empty()) throw Refusal(422, fmt::format("{} and token are needed", idName));
    if (!JsonBody::IsUserId(userId) || !JsonBody::IsToken(token)) {
        throw Refusal(422, fmt::format("{} and token must be as the game makes them: 12 and 64 digits of "
                                       "hexadecimal, in lower case",
                                       idName));
    }
    return {std::move(userId), std::move(token)};
}

std::string NewSession(Store& store, const std::string& userId) {
    // The player gets the session itself and the store only its SHA-256, so whoever looks a
    // session up must hash it first. The expiry is a point in time, not a duration.
    std::string session = Crypto::RandomToken(24);
    store.AddSession(Crypto::Sha256Hex(session), userId, NowInSeconds() + kSessionSeconds);
    return session;
}

/// The content service's sign-in.
Json SignInContent(const Request& request, Store& store, const ServiceKeys& keys, const SignIns& signIns) {
    // Comes before the body is parsed, so a caller without the credential reaches neither the
    // parser nor the store.
    RequireGameCredential(request, keys);
    const auto [userId, token] = ReadLogin(JsonBody::Parse(request.body), "userId");
    // Throws unless the account is admitted, so the session below is made only for a login the
    // store accepted. Whether the account is new is not told here.
    signIns.SignIn(request, userId, token);
    return {{"session", NewSession(store, userId)}, {"userId", userId}, {"expiresIn", kSessionSeconds}};
}

/// The back end's device sign-in, which also keeps the name that the player goes by.
Json SignInDevice(const Request& request, Store& store, const ServiceKeys& keys, const SignIns& signIns) {
    RequireGameCredential(request, keys);
    const Json body = JsonBody::Parse(request.body);
    const auto [userId, token] = ReadLogin(body, "deviceId");
    // Read before SignIn, so that anything thrown over the name comes before an account is made.
    const std::string displayName = Text(body, "displayName", kLongestDisplayName);
    const bool newUser = signIns.SignIn(request, userId, token);
    // What reports and boards say of the player is this name, not one that a later request makes up.
    if (body.contains("displayName")) store.NamePlayer(userId, WordList::Mask(displayName));
    // Only the first two characters count: "de-AT,de;q=0.9" gives "de", while "*" or a missing
    // header is too short and gives "en". The case stays as sent.
    std::string language = request.get_header_value("Accept-Language").substr(0, 2);
    if (language.size() != 2 || !std::ranges::all_of(language, [](unsigned char c) { return std::isalpha(c); })) {
        // The parameter above is an unsigned char because isalpha is undefined for negative
        // values, which a plain char may hold.
        language = "en";
    }
    // newUser goes out as the text "true" or "false", not as a JSON boolean.
    return {{"data",
             {{"authToken", NewSession(store, userId)},
              {"userId", userId},
              {"newUser", newUser ? "true" : "false"},
              {"languageCode", language},
              {"expiresIn", kSessionSeconds}}}};
}

}  // namespace

std::string SignIns::AddressGroup(const std::string& address) {
    in6_addr parsed{};
    // Text that is not an IPv6 address, such as a plain IPv4 one, is its own group and comes back
    // unchanged.
    if (inet_pton(AF_INET6, address.c_str(), &parsed) != 1) return address;
    char written[INET6_ADDRSTRLEN] = {};
    // An IPv4 address written as IPv6 is that IPv4 address.
    if (IN6_IS_ADDR_V4MAPPED(&parsed)) {
        // The IPv4 address is the last 4 of the 16 bytes. This case must come before the zeroing
        // below, which would wipe those bytes and put every such caller into one group.
        inet_ntop(AF_INET, &parsed.s6_addr[12], written, sizeof written);
        return written;
    }
    // Keeps the first 8 bytes, the network, and clears the rest, so changing the host part of an
    // address does not give a fresh allowance.
    std::fill(std::begin(parsed.s6_addr) + 8, std::end(parsed.s6_addr), 0);
    inet_ntop(AF_INET6, &parsed, written, sizeof written);
    return std::string(written) + "/64";
}

bool SignIns::SignIn(const Request& request, const std::string& userId, const std::string& token) const {
    using Outcome = Store::Admission::Outcome;
    // The group, not the raw address, is what the store counts by and what the log shows.
    const std::string address = AddressGroup(ClientAddress(request));
    const Store::Admission admission = store.SignIn(userId, token,
                                                    {.address = address,
                                                     .now = NowInSeconds(),
                                                     .windowSeconds = limits.windowSeconds,
                                                     .perAddress = limits.perAddress,
                                                     .inAll = limits.inAll});
    switch (admission.outcome) {
        // Only the outcomes Known and Made return; the others throw, so a caller that gets a value
        // may go on to make a session.
        case Outcome::Known: return false;
        case Outcome::Made: Log::Info("A new account {} signed in from {}", userId, address); return true;
        case Outcome::WrongToken: throw Refusal(401, "wrong token");
        case Outcome::AddressFull:
            throw NewcomerRefusal(fmt::format("Too many new accounts were made from your address. Try again in {}.",
                                              InMinutes(admission.retryAfter)),
                                  admission.retryAfter, kTooManyFromAddress);
        case Outcome::AllFull: {
            static std::atomic<std::int64_t> warned{0};
            // Once a window, so that a flood of refusals is not a flood of lines.
            if (const std::int64_t now = NowInSeconds(); now - warned.exchange(now) > limits.windowSeconds) {
                Log::Warning("New accounts are refused: {} were made within {} s (raise --new-accounts for an event)",
                             limits.inAll, limits.windowSeconds);
            }
            throw NewcomerRefusal(fmt::format("The service takes no more new players for now. Try again in {}.",
                                              InMinutes(admission.retryAfter)),
                                  admission.retryAfter, kTooManyInAll);
        }
    }
    // Reached only if the outcome is none of the enumerators. With no default in the switch,
    // compilers can warn when a new one is left out.
    throw std::logic_error("an admission of no kind");
}

void AddSignInRoutes(httplib::Server& server, Store& store, const ServiceKeys& keys, const NewcomerLimits& limits) {
    // The handlers outlive this call, so they share ownership of signIns. They hold `store` and
    // `keys` by reference: both must live as long as the server handles requests.
    auto signIns = std::make_shared<const SignIns>(store, limits);
    // Each service answers a refusal in its own form: the content service with a text, the back end with a code.
    const auto answer = [](Response& response, const auto& operation, bool coded) {
        try {
            // The operation runs inside the try, and the response is filled only once it has
            // succeeded.
            response.set_content(operation().dump(), "application/json");
        } catch (const Refusal& refusal) {
            response.status = refusal.status;
            // The refusal was caught by reference, which keeps its real type, so the casts can
            // find the wait and the newcomer's code.
            if (const auto* throttled = dynamic_cast<const Throttled*>(&refusal)) {
                response.set_header("Retry-After", std::to_string(throttled->retryAfter));
            }
            const auto* newcomer = dynamic_cast<const NewcomerRefusal*>(&refusal);
            // A wrong token, status 401, gives 40100; a new account over the address limit gives
            // 42901.
            const int code = newcomer ? newcomer->code : refusal.status * 100;
            Json error = coded ? Json{{"error", {{"code", code}, {"message", refusal.what()}}}}
                               : Json{{"error", refusal.what()}};
            response.set_content(error.dump(), "application/json");
        } catch (const std::exception& failure) {
            // The cause goes to the log alone; the caller gets a fixed text.
            Log::Error("A sign-in failed: {}", failure.what());
            response.status = 500;
            response.set_content(
                coded ? R"({"error":{"code":50000,"message":"the store failed"}})" : R"({"error":"the store failed"})",
                "application/json");
        }
    };
    server.Post("/content/sessions", [&store, &keys, signIns, answer](const Request& request, Response& response) {
        // Capturing by reference is enough here, as `answer` runs the operation before it returns.
        answer(
            response, [&] { return SignInContent(request, store, keys, *signIns); }, false);
    });
    server.Post("/backend/auth/device", [&store, &keys, signIns, answer](const Request& request, Response& response) {
        answer(
            response, [&] { return SignInDevice(request, store, keys, *signIns); }, true);
    });
}

}  // namespace tarnwick
