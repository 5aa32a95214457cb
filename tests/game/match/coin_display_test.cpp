/*
 * Checks that the coin display appears when the number of coins carried reaches the number in the
 * level, and fades in and out at the right pace. Pickups and drops reach it as events; the tests
 * then run time and read its flag and its alpha separately, since the flag changes at once and the
 * alpha follows.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/events/character_events.h"
#include "game/core/game_event_manager.h"
#include "game/match/coin_status_display.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

/// The challenge's coin display over a level of two coins.
class CoinDisplay : public GameTest {
public:
    void SetUp() override {
        BootToEmptyScene();
        for (int coin = 0; coin < 2; ++coin) Instantiate(Templates::Get("Coin"), Vec3(3.0f * coin, 0, 0));
        display = Instantiate(Templates::Get("CoinStatusDisplay")).GetComponent<CoinStatusDisplay>();
        RunFrames(1);
        // Called with both coins already in the scene, as the total of 2 is expected from here on.
        display->Reset();
    }
    static void PickUp(bool pickedUp) { GameEventManager::SendEvent(CoinPickupEvent(pickedUp)); }
    float Alpha() const { return display->canvasGroup->alpha; }

    Ref<CoinStatusDisplay> display;
};

TEST_F(CoinDisplay, ShowsOnlyWhileEveryCoinIsCarriedAndFadesOutWhenOneIsDropped) {
    ASSERT_TRUE(display && display->coin && display->checkmark && display->canvasGroup);
    EXPECT_EQ(display->TotalCoins(), 2);
    PickUp(true);
    RunSeconds(0.5);
    EXPECT_FALSE(display->Showing()) << "one of two";
    EXPECT_EQ(Alpha(), 0);

    PickUp(true);
    EXPECT_TRUE(display->Showing());
    EXPECT_TRUE(display->coin->IsEnabled() && display->checkmark->IsEnabled());
    // The extra 0.05 seconds carry the fade safely past its end, so that alpha is exactly 1.
    RunSeconds(display->fadeTime + 0.05);
    EXPECT_EQ(Alpha(), 1);

    PickUp(false);
    EXPECT_FALSE(display->Showing());
    RunSeconds(0.5);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f) << "a drop fades it over a second";
    // Together with the half second above this makes 1.1 seconds, just past the whole fade.
    RunSeconds(0.6);
    EXPECT_EQ(Alpha(), 0);

    // Picked up again, then a new phase: the count starts afresh.
    PickUp(true);
    // The drop took the count from 2 to 1, so a single pickup completes it again.
    EXPECT_TRUE(display->Showing());
    display->Reset();
    EXPECT_FALSE(display->Showing() || display->coin->IsEnabled() || display->checkmark->IsEnabled());
    EXPECT_EQ(display->CollectedCoins(), 0);
    EXPECT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace tarnwick
