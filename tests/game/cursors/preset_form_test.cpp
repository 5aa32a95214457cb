/*
 * Saves a rule set through the form of the instantiated RuleBook and reads it back from the
 * RulePresets singleton, then flips one save flag and checks that only its own tick follows.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/cursors/save_rule_presets.h"
#include "game/rules/rule_presets.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class PresetForm : public GameTest {
protected:
    void SetUp() override {
        BootToEmptyScene();
        Instantiate(Templates::Get("RuleBook"));
        RunFrames(2);
        // The search takes in inactive objects, so a hidden form is found too, and at(0) throws if
        // there is none.
        form = GameObject::FindAllOfType<SaveRulePresets>(Search::IncludeInactive).at(0);
    }

    Ref<SaveRulePresets> form;
};

TEST_F(PresetForm, KeepsTheRulesUnderTheTypedNameAndShowsTheNumberedOneWhenItIsTaken) {
    // The first pass stores "Mine", which is what makes the same typed name taken in the second,
    // so the order matters.
    for (const char* expected : {"Mine", "Mine (1)"}) {
        form->nameInput->SetValue("Mine", false);
        form->descriptionInput->SetValue("for Sundays", false);
        form->SaveRules();
        EXPECT_EQ(form->nameInput->Value(), expected);
        const auto current = RulePresets::Instance().GetCurrentRuleset();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->name, expected);
        EXPECT_EQ(current->description, "for Sundays");
    }
}

TEST_F(PresetForm, ATickShowsExactlyWhenItsFlagIsSet) {
    EXPECT_TRUE(form->ruleCheck->IsEnabled());
    form->ToggleSaveRules();
    EXPECT_FALSE(form->saveRules);
    EXPECT_FALSE(form->ruleCheck->IsEnabled());
    EXPECT_TRUE(form->pointCheck->IsEnabled()) << "the others keep theirs";
    form->ToggleSaveRules();
    EXPECT_TRUE(form->ruleCheck->IsEnabled());
}

}  // namespace
}  // namespace tarnwick
