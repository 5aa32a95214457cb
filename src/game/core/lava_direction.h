#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// The way in which doomsday lava advances.
enum class LavaDirection { Up, Down, Left, Right };

constexpr auto EnumMembers(LavaDirection) {
    using enum LavaDirection;
    return std::to_array<EnumMember<LavaDirection>>({
        {Up, "Up"},
        {Down, "Down"},
        {Left, "Left"},
        {Right, "Right"},
    });
}

}  // namespace tarnwick
