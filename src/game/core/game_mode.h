/*
 * Pairs each game mode with its spelling for the enum helpers; the parameter's value is unread,
 * its type picks the overload.
 */
#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

enum class GameMode { FREEPLAY, CREATIVE, PARTY, CHALLENGE };

constexpr auto EnumMembers(GameMode) {
    using enum GameMode;
    return std::to_array<EnumMember<GameMode>>({
        {FREEPLAY, "FREEPLAY"},
        {CREATIVE, "CREATIVE"},
        {PARTY, "PARTY"},
        {CHALLENGE, "CHALLENGE"},
    });
}

}  // namespace tarnwick
