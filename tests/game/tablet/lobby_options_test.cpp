/*
 * Checks the lobby options screen in a tablet's modal overlay: how the lobby code and password are
 * masked, shown and copied, and how the tag dialog changes the session's settings. The room comes
 * from RoomManager and the tag from SessionStart, so the tests set those directly and read the
 * result from the screen's texts, the clipboard or SessionStart.
 */
#include <gtest/gtest.h>

#include "engine/input/desktop.h"
#include "engine/scene/template.h"
#include "game/core/session_start.h"
#include "game/services/manager_center_component.h"
#include "game/services/room_manager.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_lobby_options_screen.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_text_label.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class LobbyOptions : public GameTest {
protected:
    void SetUp() override {
        BootToEmptyScene();
        tablet = Instantiate<Tablet>(Templates::Get("RuleTablet"));
        RunFrames(2);
        screen = tablet->modalOverlay->lobbyOptionsScreen;
        ASSERT_TRUE(screen);
    }

    // Replaces the whole room data, so fields not named here fall back to their defaults. It also
    // has to work right after RoomManager was unregistered, as in the first test.
    void EnterRoom(std::string code, std::string password) {
        ManagerCenterComponent::RequireManager<RoomManager>().curRoomData =
            RoomData{.roomUuid = std::move(code), .roomPassword = std::move(password)};
    }
    std::string Password() const { return screen->passwordText->GetText(); }
    std::string Code() const { return screen->lobbyCodeText->GetText(); }

    Ref<Tablet> tablet;
    Ref<TabletLobbyOptionsScreen> screen;
};

TEST_F(LobbyOptions, TheCodeAndTheEnteredPasswordStayHiddenUntilShownAndAreCopiedAsTheyAre) {
    ManagerCenterComponent::UnregisterManager<RoomManager>();
    // Two presses cover both the shown and the hidden state: without a room neither may show a
    // mask, which would suggest a password exists.
    for (int press = 0; press < 2; ++press) {
        screen->OnClickPasswordShowToggle();
        EXPECT_EQ(Password(), "No password");
    }
    screen->OnClickCopyPassword();
    // The words "No password" are a label and must not end up on the clipboard.
    EXPECT_EQ(Desktop::ClipboardText(), "");

    EnterRoom("KX4T", "s3cret words");
    screen->passwordShown = false;
    screen->OnClickShowToggle();
    EXPECT_EQ(Code(), "KX4T");
    screen->OnClickShowToggle();
    EXPECT_EQ(Code(), "****");
    screen->OnClickPasswordShowToggle();
    EXPECT_EQ(Password(), "s3cret words");
    screen->OnClickPasswordShowToggle();
    // The mask is four stars for the twelve-character password as well, so it does not give away
    // the length.
    EXPECT_EQ(Password(), "****");

    // The password is masked again at this point, yet the copy takes the real text and not the
    // stars.
    screen->OnClickCopyPassword();
    EXPECT_EQ(Desktop::ClipboardText(), "s3cret words");
    screen->OnClickCopyLobbyCode();
    EXPECT_EQ(Desktop::ClipboardText(), "KX4T");
}

TEST_F(LobbyOptions, TheTagDialogKeepsTheOwnersChoiceAndBackLeavesItAsItWas) {
    SessionStart& start = SessionStart::Instance();
    // Starts from a tag other than Beginner, so the value checked below can only come from the
    // choice.
    start.lobbyTag = LobbyTags::Fun;
    TabletModalOverlay& modal = *tablet->modalOverlay;
    screen->OpenModalOverlay(TabletRule::LobbyOptionsTag);
    modal.OnSelectChoice(2);
    EXPECT_EQ(start.lobbyTag, LobbyTags::Beginner);
    EXPECT_EQ(screen->shownTag, LobbyTags::Beginner);

    screen->OpenModalOverlay(TabletRule::LobbyOptionsTag);
    // Back returns true when it had a dialog to close and false when there was none. No frame runs
    // after opening, so the dialog may still be on its way up, which is why IsOpening is checked
    // as well.
    EXPECT_TRUE(screen->OnPressBack(nullptr));
    EXPECT_FALSE(modal.IsOpen() || modal.IsOpening());
    EXPECT_EQ(start.lobbyTag, LobbyTags::Beginner);
    EXPECT_FALSE(screen->OnPressBack(nullptr));

    // Who may join has nothing to change yet, and says so by changing nothing.
    screen->OpenModalOverlay(TabletRule::LobbyOptionsPrivacy);
    modal.OnSelectChoice(1);
    EXPECT_EQ(start.lobbyTag, LobbyTags::Beginner);
}

}  // namespace
}  // namespace tarnwick
