#include "game/core/main_menu_in_play.h"
#include "game/hub/main_menu_control.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using MainMenuHooksTest = GameTest;

// The procedures that leave the main menu sit below it, and reach the menu and its home page only through these.
TEST_F(MainMenuHooksTest, TheBuiltMenuAndItsHomePageAnswerForThemselves) {
    EXPECT_FALSE(MainMenuInPlay::Current());
    EXPECT_FALSE(MainMenuHome::Find());

    BootToMainMenu();
    RunFrames(1);
    const Ref<MainMenuControl> control = GameObject::FindFirstOfType<MainMenuControl>();
    const Ref<TabletMainMenuHome> home = GameObject::FindFirstOfType<TabletMainMenuHome>(Search::IncludeInactive);
    ASSERT_TRUE(control && home);

    const Ref<MainMenuInPlay> menu = MainMenuInPlay::Current();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu, Ref<MainMenuInPlay>(control));
    EXPECT_TRUE(menu->IsSetUp());
    EXPECT_EQ(MainMenuHome::Find(), Ref<MainMenuHome>(home));

    // A start that the page blocked as a second one may be made again once a procedure allows it.
    home->startGameClicked = true;
    MainMenuHome::Find()->AllowStart();
    EXPECT_FALSE(home->startGameClicked);
}

}  // namespace
}  // namespace tarnwick
