#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// What a shared level is made for.
enum class LevelTypes { Versus, Challenge, Any };

constexpr auto EnumMembers(LevelTypes) {
    using enum LevelTypes;
    return std::to_array<EnumMember<LevelTypes>>({{Versus, "Versus"}, {Challenge, "Challenge"}, {Any, "Any"}});
}

}  // namespace tarnwick
