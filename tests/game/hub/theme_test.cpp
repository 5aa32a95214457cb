/*
 * Checks that the hub's look follows the game mode, in the colours, the lights and the lock of one
 * door. The fixture takes the theme stored for a mode and compares it, entry by entry, with what
 * the mode switch's groups and lights show. Each test enters the hub first, because the accessors
 * go through `hub`, then changes the mode and runs frames, so that a fade or a lock has had its
 * time before anything is compared.
 */
#include "hub_fixture.h"

#include "engine/render/scene_light.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/hub/level_portal.h"
#include "game/hub/party_mode_toggle.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

// The limit holds for the sum over the four channels: being off by 0.00003 in each adds up to
// 0.00012 and fails, though one such difference alone would pass.
MATCHER_P(Shows, wanted, "") {
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) +
               std::abs(arg.a - wanted.a) <
           1e-4f;
}

class Theme : public HubTest {
public:
    PartyModeToggle& Toggle() const { return *hub->partyModeSwitch; }
    // The mode's number is the index into the themes, and `at` throws for a mode that has none.
    const TreehouseModeTheme& ThemeOf(GameMode mode) const {
        return *Toggle().themes.at(static_cast<std::size_t>(mode));
    }

    /// Every picture of every group shows the mode's colour, and every light its colour, intensity and size.
    void ExpectShown(GameMode mode) const {
        const TreehouseModeTheme& theme = ThemeOf(mode);
        // The loop below indexes the groups up to kColours, so a shorter list has to stop here.
        // The assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(Toggle().cs.size(), TreehouseModeTheme::kColours);
        for (std::size_t k = 0; k < TreehouseModeTheme::kColours; ++k) {
            SCOPED_TRACE(fmt::format("{} group {}", EnumName(mode), k));
            const PartyModeColor& group = Toggle().cs[k];
            // A group with nothing in it would pass the three loops below without a single
            // comparison.
            EXPECT_FALSE(group.sprites.empty() && group.shapes.empty() && group.tinted.empty());
            const Color wanted = theme.colours[k];
            for (const auto& sprite : group.sprites) EXPECT_THAT(sprite->color, Shows(wanted));
            for (const auto& shape : group.shapes) EXPECT_THAT(shape->topColor, Shows(wanted));
            for (const auto& renderer : group.tinted) EXPECT_THAT(renderer->materialColor, Shows(wanted));
        }
        for (std::size_t k = 0; k < Toggle().ls.size(); ++k) {
            SCOPED_TRACE(fmt::format("{} light {}", EnumName(mode), k));
            const SceneLight& light = *Toggle().ls[k].light;
            EXPECT_THAT(light.color, Shows(theme.lights[k].colour));
            EXPECT_NEAR(light.intensity, theme.lights[k].intensity, 1e-4f);
            EXPECT_NEAR(light.cookieSize, theme.lights[k].cookieSize, 1e-3f);
        }
    }
};

TEST_F(Theme, EveryModeShowsAllItsColoursAndLightsFromTheFirstFrameAndAfterASwitch) {
    EnterHub(1, [] { RoomRules::Instance().gameMode = GameMode::CHALLENGE; });
    // No frames are run between entering and this check, so the first mode must already show in
    // full.
    ExpectShown(GameMode::CHALLENGE);
    // The list ends on the mode that the hub started with, so that one is checked both on entry
    // and after a switch.
    for (const GameMode mode : {GameMode::CREATIVE, GameMode::FREEPLAY, GameMode::PARTY, GameMode::CHALLENGE}) {
        Toggle().SwitchTo(mode);
        RunFrames(90);
        ExpectShown(mode);
    }

    // What each mode means: the disco lights shine at the party only, the stars come out after dark, and the race
    // day's decorations hang only for a challenge.
    constexpr std::size_t kStars = 10, kBunting = 14;
    for (const GameMode mode : {GameMode::FREEPLAY, GameMode::CREATIVE, GameMode::PARTY, GameMode::CHALLENGE}) {
        SCOPED_TRACE(EnumName(mode));
        const TreehouseModeTheme& theme = ThemeOf(mode);
        // Comparing two truth values tests both directions: the light has to be on for PARTY and
        // off for the other three modes.
        EXPECT_EQ(theme.lights[1].intensity > 0, mode == GameMode::PARTY);
        EXPECT_EQ(theme.lights[2].intensity > 0, mode == GameMode::PARTY);
        EXPECT_EQ(theme.showDiscoBall, mode == GameMode::PARTY);
        EXPECT_EQ(theme.colours[kStars].a > 0, mode == GameMode::PARTY || mode == GameMode::CHALLENGE);
        EXPECT_EQ(theme.colours[kBunting].a > 0, mode == GameMode::CHALLENGE);
    }
}

TEST_F(Theme, ASwitchFadesTheLightsAndOneDuringAnotherGoesOnFromWhatIsShown) {
    EnterHub(1, [] { RoomRules::Instance().gameMode = GameMode::CREATIVE; });
    const SceneLight& world = *Toggle().ls[0].light;
    const SceneLight& disco = *Toggle().ls[1].light;
    const float day = ThemeOf(GameMode::CREATIVE).lights[0].cookieSize;
    const float evening = ThemeOf(GameMode::PARTY).lights[0].cookieSize;

    Toggle().SwitchTo(GameMode::PARTY);
    // Twenty frames have to end inside the fade, as the sizes and intensities below must lie
    // strictly between those of the two modes.
    RunFrames(20);
    const float halfway = world.cookieSize;
    EXPECT_LT(halfway, day);
    EXPECT_GT(halfway, evening);
    EXPECT_GT(disco.intensity, 0);
    EXPECT_LT(disco.intensity, ThemeOf(GameMode::PARTY).lights[1].intensity);

    // Back to the day before the evening has come: no jump, and the way back starts where the light stands.
    Toggle().SwitchTo(GameMode::CREATIVE);
    RunFrames(2);
    // The tolerance is a tenth of the whole way: with sizes of 20 by day and 10 in the evening,
    // two frames may move it by at most 1.
    EXPECT_NEAR(world.cookieSize, halfway, (day - evening) * 0.1f);
    RunFrames(90);
    ExpectShown(GameMode::CREATIVE);
}

TEST_F(Theme, TheBlankPagesDoorOpensInFreePlayAloneAFrameAfterTheSwitch) {
    EnterHub();
    const Ref<LevelPortal> door = PortalTo(LevelName::BLANKLEVEL);
    ASSERT_TRUE(door && door->GetComponent<GameModePortalLock>());
    const auto switchTo = [](GameMode mode) {
        GameEventManager::SendEvent(NetworkMessageReceivedEvent({MsgSwitchToMode::kId}, MsgSwitchToMode{mode}));
    };
    for (const GameMode mode : {GameMode::FREEPLAY, GameMode::PARTY, GameMode::CHALLENGE, GameMode::FREEPLAY}) {
        switchTo(mode);
        // Read before any frame runs, to catch the door still locked right after the switch. Only
        // the opening is held to that delay.
        const bool before = door->Locked();
        RunFrames(2);
        EXPECT_EQ(door->Locked(), mode != GameMode::FREEPLAY) << EnumName(mode);
        if (mode == GameMode::FREEPLAY) EXPECT_TRUE(before) << "it waits a frame";
    }
}

}  // namespace
}  // namespace tarnwick
