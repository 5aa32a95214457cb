/*
 * Tells the two turning senses apart, with None as the zero value.
 */
#pragma once

namespace tarnwick {

enum class RotationDirections { None, Clockwise, CounterClockwise };

}  // namespace tarnwick
