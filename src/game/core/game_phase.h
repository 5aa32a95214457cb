/*
 * Lists the phases of a match and pairs each with its spelling, so that enum helpers can look
 * names up. The unnamed parameter only selects the overload.
 */
#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

enum class GamePhase { NONE, START, PLAY, PLACE, SUDDENDEATH, END, WAIT };

constexpr auto EnumMembers(GamePhase) {
    using enum GamePhase;
    return std::to_array<EnumMember<GamePhase>>({
        {NONE, "NONE"},
        {START, "START"},
        {PLAY, "PLAY"},
        {PLACE, "PLACE"},
        {SUDDENDEATH, "SUDDENDEATH"},
        {END, "END"},
        {WAIT, "WAIT"},
    });
}

}  // namespace tarnwick
