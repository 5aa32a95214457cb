#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/match/ready_message.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

struct ReadyMessageTest : GameTest {
    /// Where the prompt to start stands on the screen, as a mode sets the message up.
    Rect PromptAfter(ReadyMessage& message) {
        message.Show();
        RunFrames(2);
        Ui::LayOut(message.SceneObject());
        return UiRect::Of(*message.pressAObject).ScreenRect();
    }
};

TEST_F(ReadyMessageTest, TheHotSeatsPromptStandsBelowTheTurnsNameAndTheChallengesBelowTheRibbon) {
    BootToEmptyScene();
    auto& message = *Instantiate(Templates::Get("ReadyMessage")).GetComponent<ReadyMessage>();
    const Vec2 screen = Vec2(Screen::Size());

    message.waitForPlayer = true;
    message.SetupForVersusMode();
    const Rect hotSeat = PromptAfter(message);
    // In the top left corner, over the sky of every level's start, where no ride waits.
    EXPECT_LT(hotSeat.min.x, screen.x / 10) << "from the turn's name's left edge";
    EXPECT_GT(hotSeat.Center().y, screen.y * 3 / 4) << "the screen's y runs up";

    message.SetupForChallengeMode();
    const Rect challenge = PromptAfter(message);
    // Beside the prompt to give up, the two of them in the middle.
    EXPECT_GT(challenge.min.x, screen.x / 5);
    EXPECT_LT(challenge.Center().y, hotSeat.Center().y);
}

}  // namespace
}  // namespace tarnwick
