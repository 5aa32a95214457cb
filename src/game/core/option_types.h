/*
 * Declares three option enums and gives each a table that pairs its values with their names,
 * spelled as in the code. The tables are overloads of EnumMembers, told apart by parameter type
 * alone, so a new value needs a row in its own enum's table.
 */
#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// When the name tags of online players show.
enum class OnlinePlayerNames { AlwaysOn, Auto, AlwaysOff };

constexpr auto EnumMembers(OnlinePlayerNames) {
    using enum OnlinePlayerNames;
    return std::to_array<EnumMember<OnlinePlayerNames>>({
        {AlwaysOn, "AlwaysOn"},
        {Auto, "Auto"},
        {AlwaysOff, "AlwaysOff"},
    });
}

// Numbered 0 to 2, from the most permissive setting to the most restrictive.
enum class OnlineChatEmotes { ChatAndEmotesOn, EmotesOnly, ChatAndEmotesOff };

constexpr auto EnumMembers(OnlineChatEmotes) {
    using enum OnlineChatEmotes;
    return std::to_array<EnumMember<OnlineChatEmotes>>({
        {ChatAndEmotesOn, "ChatAndEmotesOn"},
        {EmotesOnly, "EmotesOnly"},
        {ChatAndEmotesOff, "ChatAndEmotesOff"},
    });
}

enum class ThumbnailFormat { PNG, JPG };

constexpr auto EnumMembers(ThumbnailFormat) {
    using enum ThumbnailFormat;
    return std::to_array<EnumMember<ThumbnailFormat>>({
        {PNG, "PNG"},
        {JPG, "JPG"},
    });
}

}  // namespace tarnwick
