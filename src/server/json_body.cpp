/*
 * Turns request headers and JSON bodies into checked values, and throws a Refusal with status 401,
 * 403 or 422 for what does not pass. A body goes through Parse first, and its members are then
 * read one at a time with Text or UserId. Credentials are checked for their form before the store
 * is asked about them. A ban travels inside the Refusal, from which DescribeBan copies it into the
 * answer. Nothing is kept between calls.
 */
#include "server/json_body.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/storage/crypto.h"
#include "engine/storage/encoding.h"
#include "engine/text/utf8.h"
#include "server/refusal.h"
#include "server/store.h"

namespace tarnwick::JsonBody {

std::int64_t NowInSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string IsoTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    // The _r form fills our own struct, so threads answering at once do not share a buffer; it
    // gives UTC, as the Z promises.
    gmtime_r(&time, &parts);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

bool IsPrintable(const std::string& text) {
    // Direction marks and overrides make a text in another player's list read as something else, or turn the rest
    // of its line around.
    const auto controls = [](char32_t c) {
        // Tabs and line breaks fall under 0x20, so a text is always a single line.
        return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x061c || c == 0x200e || c == 0x200f ||
               (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    };
    const std::u32string characters = Utf8::Decode(text);
    // A text that decoding and encoding again does not give back byte for byte is refused.
    return Utf8::Encode(characters) == text && std::none_of(characters.begin(), characters.end(), controls);
}

namespace {

bool IsHex(const std::string& text, std::size_t length) {
    return text.size() == length &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

bool IsUserId(const std::string& text) { return IsHex(text, 12); }

bool IsToken(const std::string& text) { return IsHex(text, 64); }

std::string UserId(const Json& body, const std::string& name) {
    const auto member = body.find(name);
    if (member == body.end() || member->is_null() || *member == "") return {};
    if (!member->is_string() || !IsUserId(member->get_ref<const std::string&>())) {
        throw Refusal(422, name + " must be a player's id: 12 digits of hexadecimal, in lower case");
    }
    return *member;
}

Json Parse(const std::string& body, int depth) {
    bool tooDeep = false;
    // The outer object opens at level 0 and its members come at level 1, so {"a":{"b":{"c":1}}}
    // reaches level 3 and passes a depth of 3. Past the limit every value is dropped rather than
    // stored.
    const auto measure = [depth, &tooDeep](int level, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || level > depth;
        return !tooDeep;
    };
    Json parsed = Json::parse(body, measure, false);
    // Tested before the type, since dropping values also leaves no object. Malformed JSON throws
    // nothing in the parser and ends at the next test.
    if (tooDeep) throw Refusal(422, fmt::format("the body is nested more than {} deep", depth));
    if (!parsed.is_object()) throw Refusal(422, "the body is not a JSON object");
    return parsed;
}

std::string Text(const Json& body, const std::string& name, std::size_t longest) {
    const auto member = body.find(name);
    if (member == body.end() || member->is_null()) return {};
    // The length counts bytes, not characters, and is tested before the text is decoded.
    if (!member->is_string() || member->get_ref<const std::string&>().size() > longest ||
        !IsPrintable(member->get_ref<const std::string&>())) {
        throw Refusal(422, fmt::format("{} must be a text of at most {} bytes", name, longest));
    }
    return *member;
}

std::string SessionPlayer(Store& store, const std::string& authorization) {
    constexpr std::string_view kScheme = "Bearer ";
    if (!authorization.starts_with(kScheme)) throw Refusal(401, "signing in is needed");
    // The store is asked by the digest of the session, never by the session itself.
    const auto player = store.SessionPlayer(Crypto::Sha256Hex(authorization.substr(kScheme.size())), NowInSeconds());
    if (!player) throw Refusal(401, "the session is unknown or has expired");
    return *player;
}

std::pair<std::string, std::string> BasicLogin(const std::string& authorization) {
    constexpr std::string_view kScheme = "Basic ";
    // Another scheme or broken Base64 gives an empty login, which has no colon and so meets the
    // same 401 below.
    const std::string login =
        authorization.starts_with(kScheme)
            ? std::string(AsText(FromBase64(authorization.substr(kScheme.size())).value_or(Bytes())))
            : "";
    const auto colon = login.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 == login.size()) {
        throw Refusal(401, "a player's credential is needed");
    }
    std::string userId = login.substr(0, colon);
    std::string token = login.substr(colon + 1);
    if (!IsUserId(userId) || !IsToken(token)) {
        throw Refusal(401, "a player's credential is the user id and token that the game made");
    }
    return {std::move(userId), std::move(token)};
}

void RefuseStranger() { throw Refusal(401, "sign in first: the service does not know this account"); }

std::string BasicPlayer(Store& store, const std::string& authorization) {
    auto [userId, token] = BasicLogin(authorization);
    // Empty means an unknown account, false a wrong token; the first must be ruled out before the
    // value is read.
    const auto right = store.CheckPlayer(userId, token);
    if (!right) RefuseStranger();
    if (!*right) throw Refusal(401, "wrong credential");
    return userId;
}

void RefuseIfBanned(Store& store, const std::string& userId) { RefuseBan(store.ActiveBan(userId, NowInSeconds())); }

void RefuseBan(const std::optional<Store::Ban>& ban) {
    if (!ban) return;
    // Zero seconds is a ban without end, and ends stays 0 to mark it. A ban created at 1000 for
    // 3600 seconds ends at 4600.
    const std::int64_t ends = ban->seconds == 0 ? 0 : ban->created + ban->seconds;
    const std::string until = ends == 0 ? "for good" : "until " + IsoTime(ends);
    const std::string why = ban->reason.empty() ? "" : ": " + ban->reason;
    throw Refusal(403, fmt::format("the player is banned {}{}", until, why), Refusal::Ban{ends, ban->reason});
}

void DescribeBan(Json& answer, const Refusal& refusal) {
    if (!refusal.ban) return;
    answer["banned"] = true;
    answer["banEnds"] = refusal.ban->ends == 0 ? Json(nullptr) : Json(IsoTime(refusal.ban->ends));
    answer["banReason"] = refusal.ban->reason;
}

}  // namespace tarnwick::JsonBody
