#pragma once

#include <vector>

#include "engine/net/net_component.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"

namespace tarnwick {

/// Throws chunks at random places along a line, at random intervals, turns, spins and sizes. The host draws each
/// chunk and every machine makes the same one; after that each flies its own copy.
class FallingIceSpawner : public NetComponent, public IGameEventListener {
public:
    std::vector<Template> fallingIcePrefabs;
    Vec2 startPoint, endPoint;
    /// Seconds between chunks: the average, give or take the range.
    float averagePeriod = 3, randomRange = 1;
    /// Seconds to the next chunk.
    float shooterTimer = 0;
    float maxRotateSpeed = 90;  // degrees a second, either way
    float minScale = 1, maxScale = 1;
    bool paused = false, scoreboard = false;

    void HandleEvent(GameEvent& e) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void SpawnIceBlock();
    void OnSpawnIceBlock(int iceType, Vec2 position, float rotation, float rotateSpeed, float scale);

public:
    ClientCall<&FallingIceSpawner::OnSpawnIceBlock> rpcSpawnIceBlock{*this, "RpcSpawnIceBlock"};
    Command<&FallingIceSpawner::SpawnIceBlock> cmdSpawnIceBlock{*this, "CmdSpawnIceBlock"};
};

}  // namespace tarnwick
