#include "game/blocks/meteor_random.h"

namespace tarnwick {

MeteorRandom::MeteorRandom(std::uint32_t seed) {
    // Spreads the seed over the state as a linear congruence does; the state is never all zero.
    state[0] = seed;
    for (std::size_t i = 1; i < state.size(); ++i) state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + 1;
}

std::uint32_t MeteorRandom::Next() {
    std::uint32_t t = state[0] ^ (state[0] << 11);
    state[0] = state[1];
    state[1] = state[2];
    state[2] = state[3];
    state[3] = state[3] ^ (state[3] >> 19) ^ t ^ (t >> 8);
    return state[3];
}

int MeteorRandom::Range(int from, int to) {
    if (to <= from) return from;
    return from + static_cast<int>(Next() % static_cast<std::uint32_t>(to - from));
}

float MeteorRandom::Value() { return static_cast<float>(Next() & 0x7fffff) / static_cast<float>(0x7fffff); }

}  // namespace tarnwick
