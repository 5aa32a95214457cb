#pragma once

#include "engine/core/color.h"

namespace tarnwick {

/// Recolours art when it is rasterised, so each different shift costs atlas space: do not animate it.
struct ColorShift {
    float hue = 0;         // in turns
    float saturation = 0;  // added, -1 to 1
    float value = 0;       // added, -1 to 1
    float contrast = 1;
    bool colorize = false;  // `hue` replaces the art's hue instead of turning it

    bool operator==(const ColorShift&) const = default;
};

/// How a picture is laid on what is behind it.
struct Paint {
    Paint(Color color = {1, 1, 1, 1}) : color(color) {}

    Color color;  // multiplies the picture; channels from 1 to 2 brighten it
    bool additive = false;
    ColorShift shift;
};

}  // namespace tarnwick
