/*
 * Listens for the start of a phase and, at the first one, has the host tell the machines to make a
 * beam under each player's character. Control runs from HandleEvent through rpcSpawnBeams to
 * SpawnBeams, which hands the new beam its target and character; after that the beam updates
 * itself.
 */
#include "game/blocks/beam_particle_assigner.h"

#include "game/blocks/beam_particles.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/core/match_in_play.h"
#include "game/net/game_player.h"

namespace tarnwick {

void BeamParticleAssigner::Start() { GameEventManager::ChangeListener<StartPhaseEvent>(*this, true); }

void BeamParticleAssigner::OnDestroy() { GameEventManager::ChangeListener<StartPhaseEvent>(*this, false); }

void BeamParticleAssigner::HandleEvent(GameEvent&) {
    // The listener stays registered, so without this flag a later start event would give the
    // characters a second beam.
    if (setup) return;
    if (HasAuthority()) {
        if (const Ref<MatchInPlay> match = MatchInPlay::Current()) {
            for (const auto& player : match->TurnOrder()) {
                if (player && player->characterInstance) rpcSpawnBeams(player->characterInstance);
            }
        }
    }
    setup = true;
}

void BeamParticleAssigner::SpawnBeams(Ref<Character> character) {
    if (!character || !beamParticlePrefab) return;
    GameObject& beam = Instantiate(beamParticlePrefab, character->SceneObject());
    beam.SetLocalPosition(Vec3(0, 1, 0));
    const auto particles = beam.GetComponent<BeamParticles>();
    if (!particles) return;
    if (particleTarget) particles->SetTarget(*particleTarget);
    particles->SetCharacter(*character);
}

}  // namespace tarnwick
