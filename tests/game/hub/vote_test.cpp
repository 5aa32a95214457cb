/*
 * Plays through the vote at the hub's doors: characters stand on a door, a count runs down, and a
 * level is chosen. The tests move the characters and then follow the door's list of votes, the
 * state of the hub's vote and, at the end, the level in the game state. Characters must be picked
 * before they can be placed on a door. The last test stands apart and only turns scene names and
 * level numbers into each other's terms.
 */
#include "hub_fixture.h"

#include "engine/render/sprite_renderer.h"
#include "game/hub/vote_arrow.h"
#include "game/match/count_down_start.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

class Votes : public HubTest {
public:
    void SetUp() override {
        EnterHub(2);
        raccoon = Pick(1, Animals::RACCOON);
        sheep = Pick(2, Animals::SHEEP);
        // A fatal failure here keeps the test body from running, so the tests can use both
        // characters without checking them again.
        ASSERT_TRUE(raccoon->picked && sheep->picked);
    }

    Ref<Character> raccoon, sheep;
};

TEST_F(Votes, TwoOnOneDoorStartThatLevelAndEachHoldsAnArrowInItsColour) {
    const auto farm = PortalTo(LevelName::FARM);
    // The small offsets to the left and right let both stand on the same door side by side.
    StandOn(*raccoon, *farm, -0.3f);
    StandOn(*sheep, *farm, 0.3f);
    ASSERT_EQ(farm->votes.size(), 2u);
    // Two votes must not share one arrow, as each is coloured for its own voter.
    EXPECT_NE(farm->votes[0].second, farm->votes[1].second);
    EXPECT_EQ(farm->votes[0].second->arrowSr->color, raccoon->playerColor.Get());
    EXPECT_TRUE(hub->doorVote.CountingDown());

    // The limit comes from the hub's own count plus a margin, so it follows when that time is
    // changed.
    ASSERT_TRUE(RunUntil([&] { return hub->levelChosen; }, hub->readyTime + 2));
    RunFrames(2);
    EXPECT_EQ(GameState::Instance().selectedLevel, LevelName::FARM);
}

TEST_F(Votes, ASplitVoteTakesArrowsAwayUntilOneDoorIsLeft) {
    StandOn(*raccoon, *PortalTo(LevelName::FARM));
    StandOn(*sheep, *PortalTo(LevelName::ROOFTOPS));
    // Both are ready but disagree, so the end of the count leads to the casting instead of
    // straight to a level.
    ASSERT_TRUE(RunUntil([&] { return hub->doorVote.Casting(); }, hub->readyTime + 2));
    EXPECT_EQ(hub->doorVote.Contenders().size(), 2u);

    ASSERT_TRUE(RunUntil([&] { return hub->levelChosen; }, 10));
    RunFrames(2);
    ASSERT_EQ(hub->doorVote.Contenders().size(), 1u);
    // Either door may win, so the chosen level is compared with the last contender's and not with
    // a fixed one.
    EXPECT_EQ(GameState::Instance().selectedLevel, hub->doorVote.Contenders().front().second->destination);
}

TEST_F(Votes, SteppingOffCancelsForEverybodyAndNothingStartsBeforeTheCoolDown) {
    const auto farm = PortalTo(LevelName::FARM);
    StandOn(*raccoon, *farm, -0.3f);
    StandOn(*sheep, *farm, 0.3f);
    ASSERT_TRUE(hub->doorVote.CountingDown());
    for (const auto& player : lobby->GetLobbyPlayers()) EXPECT_TRUE(player->lockedForLoad);

    StandAt(*sheep, 0);
    EXPECT_FALSE(hub->doorVote.CountingDown());
    EXPECT_GT(hub->doorVote.CoolDownLeft(), 0);
    // The raccoon never moved, yet it is released as well, because the count is off for the whole
    // lobby.
    for (const auto& player : lobby->GetLobbyPlayers()) EXPECT_FALSE(player->lockedForLoad);

    // Back on at once: the cool-down holds the count off, and then it starts again.
    StandOn(*sheep, *farm, 0.3f);
    // Only a count that runs while some cool-down is left is wrong. Should stepping onto the door
    // have used up the cool-down, the count may already be running.
    const bool startedEarly = hub->doorVote.CountingDown() && hub->doorVote.CoolDownLeft() > 0;
    EXPECT_FALSE(startedEarly);
    EXPECT_TRUE(RunUntil([&] { return hub->doorVote.CountingDown(); }, hub->countDownCoolDown + 1));
    EXPECT_FALSE(hub->levelChosen);
}

TEST_F(Votes, AVoteWaitsWhileNoItemMayBeOffered) {
    RoomRules& rules = RoomRules::Instance();
    for (int block = 0; block < 200; ++block) rules.SetBlockFrequency(block, 0);
    // Makes sure that the 200 numbers above covered every block; one left available would let the
    // vote start.
    ASSERT_EQ(rules.AvailableBlocks(), 0);
    const auto farm = PortalTo(LevelName::FARM);
    StandOn(*raccoon, *farm, -0.3f);
    StandOn(*sheep, *farm, 0.3f);
    RunFrames(300);
    EXPECT_FALSE(hub->doorVote.CountingDown());
    EXPECT_FALSE(hub->levelChosen);
}

TEST_F(Votes, WhoStepsOffAndOnAgainGetsTheSameArrowBack) {
    const auto farm = PortalTo(LevelName::FARM);
    StandOn(*raccoon, *farm);
    // Kept in a Ref of its own, because the door's list is emptied when the raccoon steps off.
    const Ref<VoteArrow> first = farm->votes.front().second;
    StandAt(*raccoon, 14);
    EXPECT_TRUE(farm->votes.empty());
    StandOn(*raccoon, *farm);
    ASSERT_EQ(farm->votes.size(), 1u);
    EXPECT_EQ(farm->votes.front().second, first);
}

// In a room the vote waits for every player who can vote: the host's own player where the host plays, and nobody for
// a dedicated host's invisible placeholder.
class RoomVotes : public HubTest, public testing::WithParamInterface<bool> {};

TEST_P(RoomVotes, OneOfTwoReadyStartsNothingAndBothStartTheCount) {
    const bool dedicated = GetParam();
    EnterHub(dedicated ? 3 : 2);
    lobby->isInOnlineGame = true;
    const Ref<Character> raccoon = Pick(1, Animals::RACCOON);
    const Ref<Character> sheep = Pick(2, Animals::SHEEP);
    // The third player takes the placeholder and never goes near the door, so the count below has
    // to start without a vote from it.
    if (dedicated) ASSERT_EQ(Pick(3, Animals::HostUse)->animalType, Animals::HostUse);
    const auto farm = PortalTo(LevelName::FARM);

    StandOn(*raccoon, *farm, -0.3f);
    RunFrames(30);
    EXPECT_FALSE(hub->doorVote.CountingDown()) << "one of two";
    StandOn(*sheep, *farm, 0.3f);
    EXPECT_TRUE(hub->doorVote.CountingDown()) << "both";
    ASSERT_TRUE(RunUntil([&] { return hub->levelChosen; }, hub->readyTime + 2));
}

INSTANTIATE_TEST_SUITE_P(HostPlaysOrNot, RoomVotes, testing::Bool(),
                         [](const auto& info) { return info.param ? "Dedicated" : "HostPlays"; });

TEST(LevelNames, ScenesAndTermsByNumber) {
    EXPECT_EQ(GameState::GetLevelFromSceneName("Rooftops"), LevelName::ROOFTOPS);
    // A scene's name need not resemble the level's, as here.
    EXPECT_EQ(GameState::GetLevelFromSceneName("RicketyHouse"), LevelName::OLDMANSION);
    EXPECT_EQ(GameState::GetLevelFromSceneName("Prototype3"), LevelName::PROTOTYPE3);
    // An unknown name gives the farm instead of an error, and "rooftops" shows that upper and
    // lower case matter.
    for (const char* unknown : {"Farm", "rooftops", "", "Nowhere"}) {
        EXPECT_EQ(GameState::GetLevelFromSceneName(unknown), LevelName::FARM) << unknown;
    }
    EXPECT_EQ(GameState::GetLevelLocalizationTerm(LevelName::METRO), "LevelNames/Metro");
    EXPECT_EQ(GameState::GetLevelLocalizationTerm(LevelName::RANDOM), "");
}

}  // namespace
}  // namespace tarnwick
