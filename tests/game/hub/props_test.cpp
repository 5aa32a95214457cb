#include "hub_fixture.h"

#include "game/hub/button_slide.h"
#include "game/hub/treehouse_grow.h"

namespace tarnwick {
namespace {

class Props : public HubTest {};

TEST_F(Props, TheSwitchAlternatesTheModesOnEveryMachineAndIgnoresPressesDuringAVote) {
    EnterHub(1);
    const auto press = [&] {
        hub->PartyModeButton->SimulatePress(true);
        RunFrames(5);
        return GameSettings::GetInstance().gameMode;
    };
    EXPECT_EQ(press(), GameMode::CREATIVE);
    EXPECT_EQ(press(), GameMode::PARTY);
    lobby->GetLobbyPlayer(1)->LockedForLoad = true;
    EXPECT_EQ(press(), GameMode::PARTY);
    EXPECT_EQ(Logged("Ignored button press - we are locked for load!"), 1);
}

TEST_F(Props, HandicapPadsStepByTenWithinTenAndAHundredAndOnlyForALanding) {
    EnterHub(1);
    const Ref<Character> raccoon = Pick(1, Animals::RACCOON);
    const Ref<LobbyPlayer> player = lobby->GetLobbyPlayer(1);
    const auto land = [&](const char* pad) {
        const Vec3 at = GameObject::Find(std::string("TreeHouseStates/Below/Level0/Handicap/Pad ") + pad)->Position();
        raccoon->PositionCharacter(at + Vec3(0, 2.5f, 0));
        RunFrames(60);
        raccoon->PositionCharacter(Vec3(0, 0.45f, 0));
        RunFrames(30);
        return player->handicap.Get();
    };
    EXPECT_EQ(land("plus"), 100);
    EXPECT_EQ(land("minus"), 90);
    for (int i = 0; i < 9; ++i) land("minus");
    EXPECT_EQ(player->handicap.Get(), 10);
    EXPECT_EQ(land("reset"), 100);
}

TEST_F(Props, ATreeTooBigForItsStagesShowsItsLastOne) {
    EnterHub(1);
    TreehouseGrow& tree = *hub->TreehouseGrower;
    const int last = static_cast<int>(tree.enableBelow.size()) - 1;
    tree.SetNewState(99);
    EXPECT_EQ(tree.TreeState, last);
    EXPECT_EQ(Logged("treehouse state that is too large"), 1);
    tree.SetNewState(2);
    EXPECT_TRUE(tree.enableBelow[2]->ActiveSelf() && tree.enableExact[2]->ActiveSelf());
    EXPECT_FALSE(tree.enableBelow[3]->ActiveSelf() || tree.enableExact[1]->ActiveSelf());
}

}  // namespace
}  // namespace tarnwick
