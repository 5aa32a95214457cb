/*
 * Tests which play mode buttons a host may use and what pressing one does. Build puts together a
 * bare row of buttons around the controller, and a callback counts reloads instead of performing
 * them. EnablePlayButtons shows the row and decides which modes are open from the players in the
 * session, so each test sets up its session first and then enables the row.
 */
#include <gtest/gtest.h>

#include "game/rules/room_rules.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_play_button_controller.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

class PlayButtons : public HostedTest {
protected:
    void Build() {
        GameObject& row = GameObject::Create("PlayButtons");
        controller = row.AddComponent<TabletPlayButtonController>();
        // The loop goes over the addresses of the controller's own fields, so each new button is
        // stored in the controller itself.
        for (auto* button : {&controller->modePartyButton, &controller->modeCreativeButton,
                             &controller->modeFreeplayButton, &controller->modeChallengeButton}) {
            GameObject& key = GameObject::Create("Mode");
            key.SetParent(row);
            *button = key.AddComponent<TabletButton>();
        }
        controller->reloadInNewModeCallback = [this] { ++reloads; };
        // The row starts hidden, so a later active row proves that EnablePlayButtons showed it.
        row.SetActive(false);
    }
    // The order is party, creative, free play, challenge, which is how the expected lists below
    // read.
    std::vector<bool> Disabled() const {
        return {controller->modePartyButton->disabled, controller->modeCreativeButton->disabled,
                controller->modeFreeplayButton->disabled, controller->modeChallengeButton->disabled};
    }

    Ref<TabletPlayButtonController> controller;
    int reloads = 0;
};

TEST_F(PlayButtons, AHostAloneMayOnlyReloadInTheModesForOneAndOnlyTheFirstPressCounts) {
    HostLocally(1);
    Build();
    RoomRules::Instance().gameMode = GameMode::PARTY;
    controller->EnablePlayButtons();
    EXPECT_TRUE(controller->SceneObject().ActiveSelf());
    EXPECT_EQ(Disabled(), (std::vector{true, true, false, false}));
    // The handler is called directly, past the disabled button, so it has to refuse the mode by
    // itself.
    controller->OnClickPlayInCreative(nullptr);
    EXPECT_EQ(reloads, 0);
    controller->OnClickPlayInChallenge(nullptr);
    // The first accepted press uses up the row: this second one neither reloads nor changes the
    // mode, which stays CHALLENGE.
    controller->OnClickPlayInFreePlay(nullptr);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(RoomRules::Instance().gameMode, GameMode::CHALLENGE);
    controller->DisablePlayButtons();
    EXPECT_FALSE(controller->SceneObject().ActiveSelf());
}

TEST_F(PlayButtons, WithCompanyEveryModeIsOpenAgainOnceTheRowIsEnabledAgain) {
    HostLocally(2);
    Build();
    controller->EnablePlayButtons();
    EXPECT_EQ(Disabled(), (std::vector{false, false, false, false}));
    controller->OnClickPlayInCreative(nullptr);
    EXPECT_EQ(RoomRules::Instance().gameMode, GameMode::CREATIVE);
    // Enabling the row again makes it accept one more press, hence two reloads in all.
    controller->EnablePlayButtons();
    controller->OnClickPlayInParty(nullptr);
    EXPECT_EQ(RoomRules::Instance().gameMode, GameMode::PARTY);
    EXPECT_EQ(reloads, 2);
}

TEST_F(PlayButtons, WithoutASessionTheRowStaysAsItIs) {
    BootToEmptyScene();
    Build();
    controller->EnablePlayButtons();
    // Without a session the call changes nothing: the row stays hidden and no button is marked
    // disabled.
    EXPECT_FALSE(controller->SceneObject().ActiveSelf());
    EXPECT_EQ(Disabled(), (std::vector{false, false, false, false}));
}

}  // namespace
}  // namespace tarnwick
