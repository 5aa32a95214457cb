/*
 * Hosts a local match for two and checks that each queued player's character carries one beam,
 * which a later phase does not double. It then places the assigner's target at chosen distances
 * from one beam to see where that beam shows, and finally disables the emitter to see it stop.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/blocks/beam_particle_assigner.h"
#include "game/blocks/beam_particles.h"
#include "game/character/character.h"
#include "game/frame/events/match_events.h"
#include "game/frame/game_settings.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using Beams = HostedTest;

TEST_F(Beams, EveryCharacterOfTheMatchGetsOneBeamThatShowsOnlyWithinReach) {
    GameSettings::GetInstance().gameMode = GameMode::PARTY;
    HostLocally(2);
    EnterLevel("Rooftops");
    const auto beams = [] { return GameObject::FindAllOfType<BeamParticles>(); };
    ASSERT_TRUE(RunUntil([&] { return beams().size() == 2; })) << beams().size();
    const Ref<BeamParticleAssigner> assigner = GameObject::FindFirstOfType<BeamParticleAssigner>();
    ASSERT_TRUE(assigner && assigner->setup);
    for (const auto& player : GameControl::Current()->PlayerQueue) {
        const Ref<Character> character = player->CharacterInstance;
        ASSERT_TRUE(character);
        // Inactive children are counted too, so a hidden second beam would be found.
        EXPECT_EQ(character->GetComponentsInChildren<BeamParticles>(Search::IncludeInactive).size(), 1u);
    }
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
    RunFrames(2);
    EXPECT_EQ(beams().size(), 2u) << "later phases add none";

    // Reach is measured from the beam to the target, which stands still while the character rests.
    BeamParticles& beam = *beams().front();
    // The emitter has to be on before distances mean anything: the last check shows that the beam
    // stops without it.
    beam.emitter->Enable(false);
    RunFrames(3);
    GameObject& target = *assigner->ParticleTarget;
    const auto targetAt = [&](float distance) {
        target.SetPosition(beam.SceneObject().Position2D() + Vec2(distance, 0));
        RunFrames(1);
        // True needs all three signs together: the beam's own state, its line and its particles.
        // False means that at least one is off.
        return beam.Beaming() && beam.lineRenderer->IsEnabled() && beam.particles->IsEmitting();
    };
    EXPECT_TRUE(targetAt(beam.MaxDistance - 0.01f));
    EXPECT_FALSE(targetAt(beam.MaxDistance + 0.05f));
    EXPECT_TRUE(targetAt(beam.MinDistance));
    beam.emitter->Disable(false);
    RunFrames(1);
    EXPECT_FALSE(beam.Beaming()) << "a character that is out of the run";
}

}  // namespace
}  // namespace tarnwick
