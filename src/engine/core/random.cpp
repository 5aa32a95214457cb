#include "engine/core/random.h"

#include <glm/gtc/noise.hpp>
#include <random>

namespace tarnwick {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

// 24 bits fill a float exactly, so the result never rounds up to 1.
float Random::Value() { return static_cast<float>(Generator()() >> 40) * 0x1p-24f; }

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int Random::Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace tarnwick
