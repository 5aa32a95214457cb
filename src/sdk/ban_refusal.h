#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// What our services say when they turn a banned player away: when the ban ends ("2026-12-29T03:10:09Z", empty for
/// a ban without end) and the moderator's reason.
struct Ban {
    std::string ends;
    std::string reason;
    bool operator==(const Ban&) const = default;
};

/// The ban that a refusal's JSON body tells of ("banned", "banEnds", "banReason", at its top or within its "error"),
/// or nothing for any other answer.
std::optional<Ban> ReadBanRefusal(std::string_view body);

}  // namespace tarnwick
