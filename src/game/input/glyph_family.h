#pragma once

namespace tarnwick {

/// The sets of pictures in which a prompt can show a button. KeyboardAndMouseAlt stands for the alternate keys.
enum class GlyphFamily { KeyboardAndMouse, KeyboardAndMouseAlt, Xbox, DualShock4, Switch, SingleJoyconL, SingleJoyconR };

}  // namespace tarnwick
