#include "game/blocks/ice_spawner.h"

#include <random>

#include "engine/audio/audio.h"
#include "engine/scene/game_object.h"

namespace tarnwick {
namespace {

/// The cubes fall apart from the match: they draw from a stream of their own, and leave the game's alone, so that
/// a seeded match goes the same with or without them.
float IceChance(float min, float max) {
    static std::minstd_rand stream(20170);
    return std::uniform_real_distribution<float>(min, max)(stream);
}

}  // namespace

void IceSpawner::Start() { StartRoutine(Drop()); }

Routine IceSpawner::Drop() {
    while (dropped < kDrops) {
        const Vec2 at{IceChance(rangeXLowerLimit, rangeXUpperLimit), IceChance(rangeYLowerLimit, rangeYUpperLimit)};
        co_await Seconds(static_cast<float>(timeDelay));
        Instantiate(iceCube, WithZ(at));
        ++dropped;
    }
}

IceFall::IceFall() : fallSpeed(IceChance(2, 7)) {}

void IceFall::Update() { SceneObject().Translate(-SceneObject().Up() * fallSpeed * Time::Delta()); }

void IceKiller::OnCollisionEnter(const Collision&) {
    if (!iceCube) return;
    if (!breakSound.empty()) Audio::PostEvent(breakSound, iceCube);
    Destroy(iceCube);
    iceCube = nullptr;
}

}  // namespace tarnwick
