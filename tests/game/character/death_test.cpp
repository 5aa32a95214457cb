/*
 * Plays out deaths step by step: what kills, what is counted, and what becomes of the body
 * afterwards. Most tests put a character on a floor, let a hazard or a direct call kill it, and
 * run steps until the death has settled. Results are then read from the character's flags and from
 * the main user's statistics. A step is a fiftieth of a second, so the step counts stand for times
 * that must fall before or after a timer's end. The last test needs no death and drives a
 * character from a recording.
 */
#include "engine/net/net_host.h"
#include "engine/net/net_identity.h"
#include "engine/physics/collider.h"
#include "game/blocks/placeable.h"
#include "game/character/drown_component.h"
#include "game/character/fly.h"
#include "game/character/ghost_data.h"
#include "game/frame/modifiers.h"
#include "game/net/game_player.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/save/stat_tracker.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

class Deaths : public CharacterTest {
public:
    // Looks the statistic up by name on each call, so it gives the current count.
    static int Counted(const char* statistic) {
        return StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatCount>(statistic).count;
    }
};

TEST_F(Deaths, ATrapFreezesThrowsAndSettlesItsVictimAndScoresForItsPlacer) {
    struct Saw : Placeable {
        // Replaces the start-up of the base class with nothing, so the block is a hazard with a
        // kill type and a placer and no more.
        void Start() override {}
    };
    AddFloor();
    Character& c = AddPlayer();
    auto& saw = AddBlock({{2, 0}, {3, 0.5f}}, Tag::Hazard).AddComponent<Saw>();
    // The kill type is appended to "DeathsBy" to name the statistic that is checked at the end.
    saw.killType = "LinearSaw";
    saw.placedByPlayerNumber = 3;
    std::vector<int> scorers;
    // Listens on the host's side, since the point reaches the scorer as a message. Player 3 placed
    // the saw and must be the only one named.
    NetHost::Handlers().Set(MsgPointAwarded::kId, c, [&](const NetMessage&, NetReader& reader) {
        scorers.push_back(reader.Read<MsgPointAwarded>().playerNumber);
    });

    Press(c, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return c.dying.Get(); }));
    const Vec2 hitAt = FeetOf(c);
    // Five steps are a tenth of a second, during which the body must hang still where it was hit.
    RunSteps(5);
    EXPECT_LT(Distance(FeetOf(c), hitAt), 0.01f);
    // The saw stands to the right, so the throw goes to the left.
    EXPECT_TRUE(RunUntil([&] { return FeetOf(c).x < hitAt.x - 0.2f; }, 1));
    EXPECT_TRUE(RunUntil([&] { return c.dead.Get(); }, 2));
    EXPECT_NEAR(FeetOf(c).y, 0, 0.03f);
    EXPECT_EQ(c.currentAnim, AnimState::DIE);

    EXPECT_THAT(scorers, testing::ElementsAre(3));
    // One death is entered under its cause, its group and the total. The trap belongs to a player,
    // so it does not count as a hazard of the level.
    for (const char* statistic : {"DeathsByLinearSaw", "DeathsByTrap", "TotalDeaths"}) EXPECT_EQ(Counted(statistic), 1);
    EXPECT_EQ(Counted("DeathsByHazard"), 0);
}

TEST_F(Deaths, OnlyAPitKillsTheInvincible) {
    AddBlock({{-1, 0}, {1, 1}}, Tag::Hazard);
    GameObject& lava = AddBlock({{9, -1}, {11, 0.3f}}, Tag::Deathpit);
    lava.AddComponent<DrownComponent>().isLava = true;
    AddFloor();
    Character& c = AddPlayer({5, 0});

    c.StartInvincibleTimer(1);
    c.PositionCharacter({0, 0, 0}, true);
    // 40 steps are 0.8 seconds, inside the one second of protection. The 15 that follow pass its
    // end, and the hazard the character is still standing in kills it.
    RunSteps(40);
    EXPECT_FALSE(c.dying);
    RunSteps(15);
    EXPECT_EQ(c.lastDeath, "World");

    c.Enable();
    // Ten seconds outlast the rest of the test, so the death that follows comes in spite of the
    // protection.
    c.StartInvincibleTimer(10);
    c.PositionCharacter({10, 0, 0}, true);
    RunSteps(5);
    EXPECT_EQ(c.lastDeath, "Drowning_In_Lava");
    // Both deaths count as hazards, but only the pit counts as a fall as well.
    EXPECT_EQ(Counted("DeathsByHazard"), 2);
    EXPECT_EQ(Counted("DeathsByFalling"), 1);
}

TEST_F(Deaths, AnotherMachinesDeathIsShownButNotCounted) {
    AddFloor();
    Character& c = AddPlayer();
    // The character now belongs to another connection, so this machine may not decide its death:
    // KillCharacter leaves no trace.
    NetIdentity::Of(c.SceneObject()).owner = 7;
    c.KillCharacter("SpikeBall", false, 0);
    EXPECT_EQ(c.lastDeath, "");

    // This is the part that shows a death, and it runs on machines that do not own the character
    // too. No statistic may move with it.
    c.SetupDeath("SpikeBall", false, 0);
    EXPECT_TRUE(c.deadCollider->IsEnabled());
    EXPECT_EQ(Counted("TotalDeaths") + Counted("DeathsByTrap"), 0);
}

TEST_F(Deaths, GivingUpCountsOnlyWhenItKillsAndAgainToRespawn) {
    EnterPlayground();
    RoomRules::Instance().respawnMode = RespawnMode::RespawnsPerRound;
    Character& c = AddPlayer({7, 6.5f});
    c.associatedGamePlayer->lives = 1;
    // The key is released and given time afterwards, so that each call makes a new press and not
    // one long one.
    const auto giveUp = [&] {
        Press(c, InputKey::Suicide);
        RunSteps(10);
        Release(c, InputKey::Suicide);
        RunSteps(10);
    };

    // The key is held for 0.2 of these 0.3 seconds, so the first try falls wholly under
    // protection. The whole call takes 0.4 seconds, so the second try comes after it.
    c.StartInvincibleTimer(0.3f);
    giveUp();
    EXPECT_EQ(Counted("DeathsBySuicide"), 0);
    giveUp();
    EXPECT_TRUE(c.dying);
    EXPECT_EQ(Counted("DeathsBySuicide"), 1);
    // Pressed while dying, the same key spends the last life and brings the character back at the
    // start, well to the left of x = 7.
    giveUp();
    EXPECT_FALSE(c.dying);
    EXPECT_EQ(c.associatedGamePlayer->lives, 0);
    EXPECT_LT(FeetOf(c).x, 3);
}

TEST_F(Deaths, WhatRisesFromASettledDeathIsTheRulesChoice) {
    using Rule = Modifiers::PostDeathBehaviors;
    struct Case {
        Rule rule;
        bool ghost, zombie, dead, bodyLeft;
    };
    AddFloor();
    float x = 0;
    for (const Case& expected :
         {Case{Rule::None, false, false, true, false}, Case{Rule::Ghost, true, false, true, true},
          Case{Rule::Zombie, true, true, false, false}}) {
        SCOPED_TRACE(static_cast<int>(expected.rule));
        Rules().postDeathBehaviorMode = static_cast<int>(expected.rule);
        // Every round has a new character ten units further on, so the bodies of earlier rounds
        // are not in its way.
        Character& c = AddPlayer({x += 10, 0});
        c.KillCharacter("SpikeBall", false, 0);
        // A zombie rises without ever being dead, so either flag has to end the wait.
        ASSERT_TRUE(RunUntil([&] { return c.isGhost || c.locallyDead; }, 6));
        RunSteps(30);
        EXPECT_EQ(c.isGhost, expected.ghost);
        EXPECT_EQ(c.isZombie, expected.zombie);
        EXPECT_EQ(c.dead.Get(), expected.dead);
        const auto bodies =
            std::count_if(Character::allCharacters.begin(), Character::allCharacters.end(), [&](const auto& each) {
                return each->isExtraCorpse.Get() && each->networkNumber.Get() == c.networkNumber.Get();
            });
        EXPECT_EQ(bodies, expected.bodyLeft ? 1 : 0);
    }
}

TEST_F(Deaths, AZombieRisesWithOneToThreeFliesThatKeepUpWithItUntilItIsPlayedAgain) {
    AddFloor();
    Rules().postDeathBehaviorMode = static_cast<int>(Modifiers::PostDeathBehaviors::Zombie);
    Character& c = AddPlayer();
    c.KillCharacter("SpikeBall", false, 0);
    ASSERT_TRUE(RunUntil([&] { return !GameObject::FindAllOfType<Fly>().empty(); }, 6));
    EXPECT_TRUE(c.isZombie);
    const auto flies = GameObject::FindAllOfType<Fly>();
    EXPECT_LE(flies.size(), 3u);

    Press(c, InputKey::Right);
    RunSteps(120);
    Release(c, InputKey::Right);
    RunSteps(60);
    // Makes sure that the zombie really walked away, or flies that stayed behind would pass the
    // check below.
    ASSERT_GT(FeetOf(c).x, 3);
    for (const Ref<Fly>& fly : flies) {
        const Vec3 from = fly->SceneObject().Position() - c.SceneObject().Position();
        // The squared distance is compared, so 4 stands for a radius of two units.
        EXPECT_LT(Dot(from, from), 4) << "a fly stays about its zombie";
    }

    c.Disable(false);
    c.Enable(false);
    RunSteps(1);
    EXPECT_TRUE(GameObject::FindAllOfType<Fly>().empty());
}

TEST_F(Deaths, InAgonyTheBodyHops) {
    AddFloor();
    Character& c = AddPlayer();
    // The rule is set before the kill, so that it already holds when the death begins.
    Rules().postDeathBehaviorMode = static_cast<int>(Modifiers::PostDeathBehaviors::Agony);
    c.KillCharacter("SpikeBall", false, 0);
    RunSteps(40);
    Press(c, InputKey::Right);
    Press(c, InputKey::Jump);
    RunSteps(15);
    EXPECT_GT(FeetOf(c).y, 1);
    EXPECT_GT(FeetOf(c).x, 0.3f);
}

TEST_F(Deaths, AReplayFollowsItsRecordingAndWaitsWhilePaused) {
    Character& c = AddPlayer();
    c.associatedGamePlayer = nullptr;
    auto run = std::make_shared<GhostData>();
    for (const float time : {0.0f, 2.0f}) {
        GhostData::GhostDataPoint& point = run->dataPoints.emplace_back();
        point.valid = true;
        point.timestamp = point.frameTimestamp = time;
        // The recording goes from x = 0 to x = 6 in two seconds, which is a speed of three.
        point.position = point.framePosition = {3 * time, 0, 0};
        point.eventVals[GhostData::GhostEvent::AnimState] = static_cast<int>(AnimState::RUN);
    }
    c.replay.Setup(run);
    c.replay.Start();
    RunSteps(25);
    c.replay.Pause();
    // The pause lasts two seconds. Only 25 + 25 steps of playing count, one second in all, so the
    // character must be at x = 3. Had the clock run on, it would be at the recording's end.
    RunSteps(100);
    c.replay.Resume();
    RunSteps(25);
    EXPECT_NEAR(c.SceneObject().Position().x, 3, 0.07f);
    EXPECT_NEAR(c.Velocity().x, 3, 0.01f);
    EXPECT_EQ(c.currentAnim, AnimState::RUN);
}

}  // namespace
}  // namespace tarnwick
