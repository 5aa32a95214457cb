#pragma once

#include "engine/net/net_component.h"
#include "engine/scene/template.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

class Character;

/// Gives every character of the match a beam to a point of the level, once, as the match begins. The host decides
/// who has one; each machine draws them from its own positions.
class BeamParticleAssigner : public NetComponent, public IGameEventListener {
public:
    /// A BeamParticles, made under each character.
    Template beamParticlePrefab;
    /// Where the beams go.
    Ref<GameObject> particleTarget;
    bool setup = false;

    void HandleEvent(GameEvent& e) override;
    void SpawnBeams(Ref<Character> character);

    ClientCall<&BeamParticleAssigner::SpawnBeams> rpcSpawnBeams{*this, "RpcSpawnBeams"};

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tarnwick
