#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// What a point is awarded for. Preset files hold the names, messages the numbers.
enum class pointBlockType {
    win,
    winDead,
    soloWin,
    first,
    trap,
    suicide,
    comeback,
    coin,
    second,
    third,
    fourth,
};

constexpr auto EnumMembers(pointBlockType) {
    using enum pointBlockType;
    return std::to_array<EnumMember<pointBlockType>>({
        {win, "win"},
        {winDead, "winDead"},
        {soloWin, "soloWin"},
        {first, "first"},
        {trap, "trap"},
        {suicide, "suicide"},
        {comeback, "comeback"},
        {coin, "coin"},
        {second, "second"},
        {third, "third"},
        {fourth, "fourth"},
    });
}

}  // namespace tarnwick
