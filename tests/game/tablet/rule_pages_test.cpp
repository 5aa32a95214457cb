/*
 * Checks how the rules screen resets single pages and shows the respawn line, and how the modifier
 * list seen in a level reacts to the mouse wheel. The tests call the screens' handlers directly,
 * then compare the shared rules and modifiers with the default ruleset that the fixture loads.
 * Text on a line and the rule behind it are checked separately, since the cheat changes just the
 * text.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_event_manager.h"
#include "game/cursors/pick_cursor.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_in_game_mods_screen.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_simple_scroll.h"
#include "game/tablet/tablet_text_label.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class RulePages : public GameTest {
protected:
    void SetUp() override {
        BootToEmptyScene();
        tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
        RunFrames(2);
        rules = tablet->rulesScreen;
        RulePresets::Instance().ToDefaultPreset();
        // The screen is also handed the ruleset directly, so that it and the room's rules start
        // from the same preset.
        rules->OnPresetLoaded(RulePresets::Instance().defaultRuleset.get(), false);
    }
    // Gives an empty text if no line shows the respawn rule, and the search for 30 in the cheat's
    // test then fails.
    std::string RespawnLine() const {
        for (const auto& [rule, label] : rules->lines) {
            if (rule == TabletRule::RespawnMode) return label->GetText();
        }
        return "";
    }

    Ref<Tablet> tablet;
    Ref<TabletRulesScreen> rules;
};

TEST_F(RulePages, APageThatIsAlreadyAsUsualIsLeftAloneAndAChangedOneGoesBack) {
    rules->OnClickResetModifiersPage();
    rules->OnClickResetPointsPage(nullptr);
    EXPECT_FALSE(rules->rulesDirty) << "nothing was reset, so nothing was changed";

    RoomRules& settings = RoomRules::Instance();
    rules->OnClickResetGameRulesPage(nullptr);
    EXPECT_FALSE(rules->rulesDirty);
    // One value is changed on each of two pages, so that a reset reaching beyond its own page
    // would show.
    settings.SetMaxScore(GameTuning::Instance().maxMaxScore);
    Modifiers::Instance().gravityMode = 2;
    rules->OnClickResetGameRulesPage(nullptr);
    EXPECT_EQ(settings.MaxScore(), RulePresets::Instance().defaultRuleset->maxScore);
    EXPECT_EQ(Modifiers::Instance().gravityMode, 2) << "the game rules' page leaves the modifiers alone";
    rules->OnClickResetModifiersPage();
    EXPECT_EQ(Modifiers::Instance().gravityMode, 0);
    EXPECT_TRUE(rules->rulesDirty) << "one page of a preset leaves the rules its own";
}

TEST_F(RulePages, TheCheatShowsThirtyRespawnsUntilTheLineIsNextShownAsItIs) {
    const std::string usual = RespawnLine();
    CheatKonamiEvent cheat;
    GameEventManager::SendEvent(cheat);
    EXPECT_NE(RespawnLine(), usual);
    EXPECT_NE(RespawnLine().find("30"), std::string::npos);
    EXPECT_EQ(RoomRules::Instance().respawnMode, RulePresets::Instance().defaultRuleset->respawnMode);
    // Updating the line writes it anew from the rule, which the cheat never altered, and so the
    // usual text returns.
    rules->UpdateButtonValue(TabletRule::RespawnMode);
    EXPECT_EQ(RespawnLine(), usual);
}

TEST_F(RulePages, InALevelOnlyTheWheelScrollsTheModifiersAndAMirroredLevelTurnsItRound) {
    TabletInGameModsScreen& screen = *tablet->inGameModsScreen;
    TabletSimpleScroll& scroller = *screen.settingsScroller;
    // The list is laid out where it is shown.
    tablet->GotoModifiers();
    RunSeconds(1);
    GameObject& cursorObject = GameObject::Create("Cursor");
    auto& cursor = cursorObject.AddComponent<PickCursor>();
    cursor.lastRotateWasMouseWheel = false;
    // A turn that did not come from the wheel is not taken, so the handler returns false.
    EXPECT_FALSE(screen.OnRotateLeft(cursor));

    cursor.lastRotateWasMouseWheel = true;
    scroller.targetPosition = 100;
    EXPECT_TRUE(screen.OnRotateLeft(cursor));
    EXPECT_GT(scroller.targetPosition, 100) << "left goes further down";
    const float down = scroller.targetPosition;
    EXPECT_TRUE(screen.OnRotateRight(cursor));
    EXPECT_LT(scroller.targetPosition, down);

    Modifiers& mods = Modifiers::Instance();
    // With the camera flipped and the modifiers applied, right raises the target position, as left
    // did before.
    mods.cameraFlipMode = 1;
    mods.modsApplied = true;
    const float before = scroller.targetPosition;
    screen.OnRotateRight(cursor);
    EXPECT_GT(scroller.targetPosition, before);
    // Modifiers is a shared object, so both fields are put back.
    mods.modsApplied = false;
    mods.cameraFlipMode = 0;
}

}  // namespace
}  // namespace tarnwick
