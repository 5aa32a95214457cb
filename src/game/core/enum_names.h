#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// One row of an enumeration's name table. An enumeration whose members appear in files or log lines declares,
/// beside itself, a function `EnumMembers(TheEnum)` that returns its rows.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
    std::string_view description = {};
};

/// The member's name, or the number for a value that is no member.
template <class E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers(value)) {
        if (member.value == value) {
            return std::string(member.name);
        }
    }
    return std::to_string(static_cast<int>(value));
}

/// The member of exactly that name.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : EnumMembers(E{})) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

namespace EnumsHelper {}  // namespace EnumsHelper
}  // namespace tarnwick
