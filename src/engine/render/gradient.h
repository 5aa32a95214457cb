#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

namespace tarnwick {

/// Colours given by keys in ascending time from 0 to 1. White when it has none.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(Color constant) : keys{{0, constant}} {}
    Gradient(std::initializer_list<Key> keys) : keys(keys) {}

    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

}  // namespace tarnwick
