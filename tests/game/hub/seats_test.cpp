#include "hub_fixture.h"

#include "game/net/lobby_player.h"

namespace tarnwick {
namespace {

class Seats : public HubTest {
public:
    /// By seat, the network number of whoever holds it, 0 for none.
    std::vector<int> Holders() const {
        std::vector<int> numbers;
        for (const auto& player : hub->players.Joined()) numbers.push_back(player ? player->networkNumber : 0);
        return numbers;
    }
};

// The tree house seats those of the lobby as it is set up, and each who is made later as they arrive: nobody twice.
TEST_F(Seats, EachPlayerHoldsOneSeatFromTheFirstAndALateComerTakesTheNextFree) {
    EnterHub(2);
    EXPECT_EQ(Holders(), (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_EQ(hub->PlayersLeft(), 3);
    EXPECT_TRUE(hub->SelfJoinedPlayersNoSelect());

    PlayerManager::Instance().AddPlayer(GameState::Instance().touchController);
    ASSERT_TRUE(RunUntil([&] { return Holders()[2] != 0; }));
    RunFrames(10);
    EXPECT_EQ(Holders(), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(hub->PlayersLeft(), 2);

    Pick(1, Animals::RACCOON);
    Pick(2, Animals::SHEEP);
    EXPECT_TRUE(hub->SelfJoinedPlayersNoSelect()) << "the third has yet to pick";
    Pick(3, Animals::QUANDOR);
    EXPECT_FALSE(hub->SelfJoinedPlayersNoSelect());
    EXPECT_FALSE(hub->HaveJoinedPlayersNoSelect());
}

}  // namespace
}  // namespace tarnwick
