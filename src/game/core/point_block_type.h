#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// What a point is awarded for. Preset files hold the names, messages the numbers.
enum class PointBlockType {
    Win,
    WinDead,
    SoloWin,
    First,
    Trap,
    Suicide,
    Comeback,
    Coin,
    Second,
    Third,
    Fourth,
};

constexpr auto EnumMembers(PointBlockType) {
    using enum PointBlockType;
    return std::to_array<EnumMember<PointBlockType>>({
        {Win, "win"},
        {WinDead, "winDead"},
        {SoloWin, "soloWin"},
        {First, "first"},
        {Trap, "trap"},
        {Suicide, "suicide"},
        {Comeback, "comeback"},
        {Coin, "coin"},
        {Second, "second"},
        {Third, "third"},
        {Fourth, "fourth"},
    });
}

}  // namespace tarnwick
