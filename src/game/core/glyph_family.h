#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// The sets of pictures in which a prompt can show a button. KeyboardAndMouseAlt stands for the alternate keys.
enum class GlyphFamily {
    KeyboardAndMouse,
    KeyboardAndMouseAlt,
    Xbox,
    DualShock4,
    Switch,
    SingleJoyconL,
    SingleJoyconR
};

constexpr auto EnumMembers(GlyphFamily) {
    using enum GlyphFamily;
    return std::to_array<EnumMember<GlyphFamily>>({
        {KeyboardAndMouse, "KeyboardAndMouse"},
        {KeyboardAndMouseAlt, "KeyboardAndMouseAlt"},
        {Xbox, "Xbox"},
        {DualShock4, "DualShock4"},
        {Switch, "Switch"},
        {SingleJoyconL, "SingleJoyconL"},
        {SingleJoyconR, "SingleJoyconR"},
    });
}

}  // namespace tarnwick
