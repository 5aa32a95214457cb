#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// The numbers are stored in saves and sent to peers. HOST_USE is the dedicated host's invisible placeholder.
enum class Animals {
    NONE,
    BRIMBLE,
    QUANDOR,
    SHEEP,
    RACCOON,
    CHAMELEON,
    SQUIRREL,
    ROBOT,
    ELEPHANT,
    MONKEY,
    SNAKE,
    HIPPO,
    TURTLE,
    HostUse,
};

constexpr auto EnumMembers(Animals) {
    using enum Animals;
    return std::to_array<EnumMember<Animals>>({
        {NONE, "NONE"},
        {BRIMBLE, "BRIMBLE"},
        {QUANDOR, "QUANDOR"},
        {SHEEP, "SHEEP"},
        {RACCOON, "RACCOON"},
        {CHAMELEON, "CHAMELEON"},
        {SQUIRREL, "SQUIRREL"},
        {ROBOT, "ROBOT"},
        {ELEPHANT, "ELEPHANT"},
        {MONKEY, "MONKEY"},
        {SNAKE, "SNAKE"},
        {HIPPO, "HIPPO"},
        {TURTLE, "TURTLE"},
        {HostUse, "HOST_USE"},
    });
}

/// The length of a table indexed by animal, NONE and HOST_USE included.
inline constexpr int animalCount = static_cast<int>(Animals::HostUse) + 1;

}  // namespace tarnwick
