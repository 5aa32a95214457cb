/*
 * Hosts a party of two and checks the beams on their characters and the start that changes from
 * round to round. One test moves the assigner's target around a single beam to find the limits of
 * its reach. The other sends PLACE phases and tells the roof in use by comparing the level's
 * startPoint with those of the two starts.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/blocks/beam_particle_assigner.h"
#include "game/blocks/beam_particles.h"
#include "game/blocks/level.h"
#include "game/blocks/level_start_switcher.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/rules/room_rules.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

/// A party of two on the rooftops, which beam characters to the aerial and start by turns on two roofs.
class Rooftops : public HostedTest {
public:
    // The mode is set before hosting and the level entered last, so that mode and players are in
    // place when the level's pieces start.
    void SetUp() override {
        RoomRules::Instance().gameMode = GameMode::PARTY;
        HostLocally(2);
        EnterLevel("Rooftops");
    }
};

TEST_F(Rooftops, EveryCharacterOfTheMatchGetsOneBeamThatShowsOnlyWithinReach) {
    const auto beams = [] { return GameObject::FindAllOfType<BeamParticles>(); };
    ASSERT_TRUE(RunUntil([&] { return beams().size() == 2; })) << beams().size();
    const Ref<BeamParticleAssigner> assigner = GameObject::FindFirstOfType<BeamParticleAssigner>();
    ASSERT_TRUE(assigner && assigner->setup);
    for (const auto& player : GameControl::Current()->playerQueue) {
        const Ref<Character> character = player->characterInstance;
        ASSERT_TRUE(character);
        // Inactive children are searched too, so a second beam that is merely hidden would be
        // counted.
        EXPECT_EQ(character->GetComponentsInChildren<BeamParticles>(Search::IncludeInactive).size(), 1u);
    }
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
    RunFrames(2);
    EXPECT_EQ(beams().size(), 2u) << "later phases add none";

    // Reach is measured from the beam to the target, which stands still while the character rests.
    BeamParticles& beam = *beams().front();
    beam.emitter->Enable(false);
    RunFrames(3);
    GameObject& target = *assigner->particleTarget;
    // Puts the target at an exact distance along x and answers true only if beam, line and
    // particles are all on. A false answer needs just one of them to be off.
    const auto targetAt = [&](float distance) {
        target.SetPosition(beam.SceneObject().Position2D() + Vec2(distance, 0));
        RunFrames(1);
        return beam.Beaming() && beam.lineRenderer->IsEnabled() && beam.particles->IsEmitting();
    };
    EXPECT_TRUE(targetAt(beam.maxDistance - 0.01f));
    EXPECT_FALSE(targetAt(beam.maxDistance + 0.05f));
    // The near limit itself still counts as within reach.
    EXPECT_TRUE(targetAt(beam.minDistance));
    beam.emitter->Disable(false);
    RunFrames(1);
    EXPECT_FALSE(beam.Beaming()) << "a character that is out of the run";
}

TEST_F(Rooftops, EachRoundStartsOnTheOtherRoofAndOnlyThatStartIsSignposted) {
    const Ref<LevelStartSwitcher> switcher = GameObject::FindFirstOfType<LevelStartSwitcher>();
    ASSERT_TRUE(switcher);
    ASSERT_EQ(switcher->levelStarts.size(), 2u);
    const Level& level = *switcher->GetComponent<Level>();
    const auto signed_ = [&](int start) {
        return switcher->levelStarts[start]->indicator->startZoneTextBox->ActiveSelf();
    };
    const Vec2 bakery = switcher->levelStarts[0]->startPoint->Position2D();
    const Vec2 tank = switcher->levelStarts[1]->startPoint->Position2D();
    // The roofs must lie well apart, or telling them by position would mean nothing.
    ASSERT_GT(Distance(bakery, tank), 10);
    const Ref<GameObject> cursors = level.cursorSpawnPoint;

    // The match has begun its first round already; from here on each round takes the other roof.
    int previous = -1;
    // The starting value of -1 matches neither roof, so the first pass may take either. Three
    // passes show the change there and back, such as 0, 1, 0.
    for (int round = 0; round < 3; ++round) {
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
        RunFrames(1);
        const Vec2 start = level.startPoint->Position2D();
        ASSERT_TRUE(start == bakery || start == tank);
        const int now = start == bakery ? 0 : 1;
        EXPECT_NE(now, previous);
        EXPECT_TRUE(signed_(now));
        EXPECT_FALSE(signed_(1 - now));
        EXPECT_EQ(level.cursorSpawnPoint, cursors) << "cursors gather where they always do";
        // Characters spawn by the roof in use, although the cursors stay where they were.
        EXPECT_NEAR(level.GetSpawnPosition(0).x, start.x, 1e-4f);
        previous = now;
    }
}

}  // namespace
}  // namespace tarnwick
