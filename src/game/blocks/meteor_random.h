#pragma once

#include <array>
#include <cstdint>

namespace tarnwick {

/// A small generator whose whole state is sixteen bytes, so that every machine that seeds it alike draws alike. It
/// leaves the game's shared stream of chance alone.
class MeteorRandom {
public:
    explicit MeteorRandom(std::uint32_t seed = 1);

    /// From `from` up to, but without, `to`; `from` when the range is empty.
    int Range(int from, int to);
    /// From 0 to 1, both ends included.
    float Value();

private:
    std::uint32_t Next();

    std::array<std::uint32_t, 4> state{};
};

}  // namespace tarnwick
