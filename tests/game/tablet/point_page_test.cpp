/*
 * Works the points page of the rules screen, where each point type has a row with plus and minus
 * steps, a bar that switches it on or off and a box that awards it to everybody. Presses go to the
 * row's widget, and the effect is checked both in RoomRules, which holds the settings, and in what
 * the row displays. The fixture starts from the default preset.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_point_widget.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggles.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using P = PointBlockType;

class PointPage : public GameTest {
protected:
    void SetUp() override {
        BootToEmptyScene();
        tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
        RunFrames(2);
        rules = tablet->rulesScreen;
        RulePresets::Instance().ToDefaultPreset();
        // The rows do not follow RoomRules by themselves here, so they are refreshed after the
        // settings were changed from outside.
        rules->UpdateAllPointButtons();
        RunFrames(1);
    }
    TabletPointWidget& Row(P type) { return *rules->PointWidget(type); }

    Ref<Tablet> tablet;
    Ref<TabletRulesScreen> rules;
};

TEST_F(PointPage, SteppingToNothingStopsAwardingATypeAndSteppingUpFromNothingStartsAgain) {
    RoomRules& settings = RoomRules::Instance();
    // 10 is the lowest value a type can have while on, so a single step down switches it off.
    settings.SetPointTypeValue(P::Trap, 10);
    settings.SetAlwaysAwardPointType(P::Trap, true);
    rules->UpdateAllPointButtons();
    TabletPointWidget& trap = Row(P::Trap);
    trap.OnPlusButtonClicked(false);
    EXPECT_FALSE(settings.PointTypeEnabled(P::Trap));
    EXPECT_FALSE(settings.AlwaysAwardPointType(P::Trap)) << "off is off for everybody";
    EXPECT_TRUE(trap.crossedOutImage->ActiveSelf());
    EXPECT_EQ(trap.pointValText->GetText(), "");
    EXPECT_TRUE(rules->rulesDirty);

    // Stepping up from off gives 10 again, not 20: the first press only switches the type back on.
    trap.OnPlusButtonClicked(true);
    EXPECT_TRUE(settings.PointTypeEnabled(P::Trap));
    EXPECT_EQ(settings.PointTypeValue(P::Trap), 10);
    EXPECT_FALSE(trap.crossedOutImage->ActiveSelf());
    trap.OnPlusButtonClicked(true);
    trap.OnPlusButtonClicked(true);
    // Two more steps bring the bar to 0.3 of a scale that ends at 100, while the label shows the
    // same value as 0.6.
    EXPECT_EQ(trap.pointValText->GetText(), "0.6");
    EXPECT_FLOAT_EQ(trap.blockImage->fillAmount, 0.3f);

    // At the ends nothing changes.
    for (int press = 0; press < 9; ++press) trap.OnPlusButtonClicked(true);
    EXPECT_EQ(settings.PointTypeValue(P::Trap), 100);
    TabletPointWidget& solo = Row(P::SoloWin);
    // Twelve steps down would take any value to nothing, but this type stops at 10 and stays on.
    for (int press = 0; press < 12; ++press) solo.OnPlusButtonClicked(false);
    EXPECT_EQ(settings.PointTypeValue(P::SoloWin), 10);
    EXPECT_TRUE(settings.PointTypeEnabled(P::SoloWin)) << "a win alone is always worth something";
}

TEST_F(PointPage, TheBarSwitchesATypeAndTheBoxGivesItToEverybodyButForTheTwoThatAlwaysAre) {
    RoomRules& settings = RoomRules::Instance();
    TabletPointWidget& first = Row(P::First);
    ASSERT_TRUE(settings.PointTypeEnabled(P::First));
    first.OnClickButton();
    EXPECT_FALSE(settings.PointTypeEnabled(P::First));
    // The box is enabled or disabled during a frame, not in the click, so one has to run before it
    // is checked.
    RunFrames(1);
    EXPECT_TRUE(first.alwaysAwardCheckboxDisableGroup->disabled) << "a type that is off has nobody to give it to";
    first.OnClickButton();
    EXPECT_TRUE(settings.PointTypeEnabled(P::First));
    RunFrames(1);
    ASSERT_FALSE(first.alwaysAwardCheckboxDisableGroup->disabled);
    first.alwaysAwardCheckbox->SetValue(true, true);
    EXPECT_TRUE(settings.AlwaysAwardPointType(P::First));

    // For these two the award to everybody is fixed: the box is ticked and locked.
    for (const P type : {P::Coin, P::SoloWin}) {
        EXPECT_TRUE(Row(type).alwaysAwardCheckboxDisableGroup->disabled);
        EXPECT_TRUE(Row(type).alwaysAwardCheckbox->Value());
    }

    // The page goes back as it was, and every row shows it.
    rules->OnClickResetPointsPage(nullptr);
    EXPECT_FALSE(settings.AlwaysAwardPointType(P::First));
    EXPECT_FALSE(first.alwaysAwardCheckbox->Value());
    EXPECT_TRUE(TabletRulesScreen::IsPointWidgetDefault(P::First));
    EXPECT_EQ(first.blockName->labelType, TabletTextLabel::LabelType::CustomSize);
}

}  // namespace
}  // namespace tarnwick
