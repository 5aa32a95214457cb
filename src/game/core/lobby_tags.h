#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// What kind of company an online room looks for.
enum class LobbyTags { Fun, Competitive, Beginner, CustomLevels };

constexpr auto EnumMembers(LobbyTags) {
    using enum LobbyTags;
    return std::to_array<EnumMember<LobbyTags>>({
        {Fun, "Fun"},
        {Competitive, "Competitive"},
        {Beginner, "Beginner"},
        {CustomLevels, "CustomLevels"},
    });
}

}  // namespace tarnwick
