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

/// The body as an object nested at most `depth` deep, or a 422.
Json Parse(const std::string& body, int depth = 3);

/// A missing or null member reads as empty; anything but a short printable text is a 422.
std::string Text(const Json& body, const std::string& name, std::size_t longest = kLongestText);

/// The player whose session an "Authorization: Bearer SESSION" header carries, or a 401.
std::string SessionPlayer(Store& store, const std::string& authorization);

/// The user id and token that an "Authorization: Basic" header carries, not yet checked, or a 401 without them.
std::pair<std::string, std::string> BasicLogin(const std::string& authorization);
/// The player whose own credential an "Authorization: Basic" header (user id and token) carries, or a 401.
std::string BasicPlayer(Store& store, const std::string& authorization);

/// A 403 for a player whose ban lasts, saying until when and why. Every write of every service asks this.
void RefuseIfBanned(Store& store, const std::string& userId);
/// The same for a ban already read, as it lasts at this time.
void RefuseBan(const std::optional<Store::Ban>& ban);
/// Adds "banned", "banEnds" (a time, or null for a ban without end) and "banReason" to the answer of a refusal for
/// a ban; other refusals leave it as it is.
void DescribeBan(Json& answer, const Refusal& refusal);

}  // namespace JsonBody
}  // namespace tarnwick
