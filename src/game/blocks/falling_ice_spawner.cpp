/*
 * Runs a countdown on the machine with authority and turns its expiry into a chunk. The command
 * leads to `SpawnIceBlock`, which draws all the random values in one place, and the client call
 * hands them to `OnSpawnIceBlock`, so that the copies start alike. Pause and scoreboard hold the
 * countdown where it is.
 */
#include "game/blocks/falling_ice_spawner.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

void FallingIceSpawner::Start() {
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
    GameEventManager::ChangeListener<ScoreboardEvent>(*this, true);
}

void FallingIceSpawner::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) {
        paused = pause->paused;
    } else if (const auto* board = e.As<ScoreboardEvent>()) {
        scoreboard = board->showing;
    }
}

void FallingIceSpawner::FixedUpdate() {
    if (!HasAuthority() || paused || scoreboard || fallingIcePrefabs.empty()) return;
    shooterTimer -= Time::kStep;
    // From its default of 0 the timer drops below zero on the first step that counts, so a chunk
    // comes at once.
    if (shooterTimer >= 0) return;
    cmdSpawnIceBlock();
    // By default 3 give or take 1, so 2 to 4 seconds.
    shooterTimer = averagePeriod + Random::Range(-randomRange, randomRange);
}

void FallingIceSpawner::SpawnIceBlock() {
    if (fallingIcePrefabs.empty()) return;
    const int kind = Random::Range(0, static_cast<int>(fallingIcePrefabs.size()));
    const float along = Clamp01(Random::Value());
    // For a line from x 0 to x 8, `along` at 0.25 gives x 2.
    const Vec2 position = startPoint + along * (endPoint - startPoint);
    const auto turn = static_cast<float>(Random::Range(0, 360));
    const float spin = Random::Range(-maxRotateSpeed, maxRotateSpeed);
    rpcSpawnIceBlock(kind, position, turn, spin, Random::Range(minScale, maxScale));
}

void FallingIceSpawner::OnSpawnIceBlock(int iceType, Vec2 position, float rotation, float rotateSpeed, float scale) {
    // The host's word, but checked like any peer's.
    if (iceType < 0 || iceType >= static_cast<int>(fallingIcePrefabs.size()) || !std::isfinite(scale) || scale <= 0 ||
        !std::isfinite(position.x) || !std::isfinite(position.y)) {
        return;
    }
    // The range check has to come first, because -1 cast to an unsigned index would be huge.
    GameObject& chunk = Instantiate(fallingIcePrefabs[static_cast<std::size_t>(iceType)], WithZ(position), rotation);
    chunk.SetLocalScale(scale);
    if (const auto body = chunk.GetComponent<Rigidbody>()) body->SetAngularVelocity(rotateSpeed);
}

}  // namespace tarnwick
