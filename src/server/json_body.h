#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>

#include "server/store.h"

namespace tarnwick {

struct Refusal;

/// What the JSON routes of the shared levels and the back end read from a request.
namespace JsonBody {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t kLongestText = 256;

std::int64_t NowInSeconds();
/// "2026-12-29T03:10:09Z"
std::string IsoTime(std::int64_t seconds);
/// UTF-8 without control, line-separating or direction characters.
bool IsPrintable(const std::string& text);

/// An account's user id and token as the game makes them: 12 and 64 lowercase hexadecimal digits. Whatever else
/// arrives as one is refused before anything stores or logs it.
bool IsUserId(const std::string& text);
bool IsToken(const std::string& text);
/// A member that names an account, or a 422; a missing, null or empty one reads as empty.
std::string UserId(const Json& body, const std::string& name);

/// The body as an object nested at most `depth` deep, or a 422.
Json Parse(const std::string& body, int depth = 3);

/// A missing or null member reads as empty; anything but a short printable text is a 422.
std::string Text(const Json& body, const std::string& name, std::size_t longest = kLongestText);

/// The player whose session an "Authorization: Bearer SESSION" header carries, or a 401.
std::string SessionPlayer(Store& store, const std::string& authorization);

/// The user id and token that an "Authorization: Basic" header carries, of the game's form but not yet checked,
/// or a 401.
std::pair<std::string, std::string> BasicLogin(const std::string& authorization);
/// The player whose own credential an "Authorization: Basic" header (user id and token) carries, or a 401: "sign
/// in first" for an id that never signed in, since only the sign-in routes make accounts.
std::string BasicPlayer(Store& store, const std::string& authorization);
/// The 401 for an account that the store does not know.
[[noreturn]] void RefuseStranger();

/// A 403 for a player whose ban lasts, saying until when and why. Every write of every service asks this.
void RefuseIfBanned(Store& store, const std::string& userId);
/// The same for a ban already read, as it lasts at this time.
void RefuseBan(const std::optional<Store::Ban>& ban);
/// Adds "banned", "banEnds" (a time, or null for a ban without end) and "banReason" to the answer of a refusal for
/// a ban; other refusals leave it as it is.
void DescribeBan(Json& answer, const Refusal& refusal);

}  // namespace JsonBody
}  // namespace tarnwick
