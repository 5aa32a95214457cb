/*
 * Looks for a ban in a JSON answer without throwing: text that does not parse simply tells of
 * none.
 */
#include "sdk/ban_refusal.h"

#include <nlohmann/json.hpp>

namespace tarnwick {

std::optional<Ban> ReadBanRefusal(std::string_view body) {
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    const auto error = answer.find("error");
    // Once "error" is an object, members at the top are no longer looked at.
    const nlohmann::json& facts = error != answer.end() && error->is_object() ? *error : answer;
    const auto banned = facts.find("banned");
    // Only the JSON value true counts; 1 or "true" does not.
    if (banned == facts.end() || *banned != true) return std::nullopt;
    const auto text = [&facts](const char* name) {
        const auto member = facts.find(name);
        return member != facts.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    return Ban{text("banEnds"), text("banReason")};
}

}  // namespace tarnwick
