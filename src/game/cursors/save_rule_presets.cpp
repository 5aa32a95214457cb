/*
 * Runs the form that saves the current rules as a preset. Typed text reaches the stored strings
 * through callbacks from Controller, and SaveRules prefers what the fields show.
 */
#include "game/cursors/save_rule_presets.h"

#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/core/notices.h"
#include "game/cursors/pickable_button.h"
#include "game/input/controller.h"
#include "game/rules/game_rule_preset.h"

namespace tarnwick {

void SaveRulePresets::Start() {
    for (const auto& [flag, check] :
         {std::pair{saveRules, ruleCheck}, {savePoints, pointCheck}, {saveBlocks, blockCheck}}) {
        if (check) check->SetEnabled(flag);
    }
}

// The tick's image is optional; the flag flips without it.
void SaveRulePresets::Toggle(bool& flag, Ref<Image> check) {
    flag = !flag;
    if (check) check->SetEnabled(flag);
}

void SaveRulePresets::ActivateNameInputField(Ref<PickCursor> /*cursor*/) {
    Edit(nameInput, &SaveRulePresets::SetPresetName);
}

void SaveRulePresets::ActivateDescriptionInputField(Ref<PickCursor> /*cursor*/) {
    Edit(descriptionInput, &SaveRulePresets::SetPresetDescription);
}

// The member pointer chooses which string receives the text. The callback holds a Ref and tests
// it, because the form may be gone when typing ends.
void SaveRulePresets::Edit(Ref<InputField> field, void (SaveRulePresets::*store)(const std::string&)) {
    if (!field) return;
    Controller::LockInputField(
        field,
        [self = Ref<SaveRulePresets>(this), store](const std::string& text) {
            // The book's buttons were masked while the keyboard belonged to the field.
            PickableButton::ResetMasks();
            if (self) (*self.*store)(text);
        },
        true);
}

void SaveRulePresets::SaveRules() {
    // Typing is ended before the fields are read.
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    // The stored strings serve only when a field is not assigned.
    const std::string name = nameInput ? nameInput->Value() : presetName;
    const std::string description = descriptionInput ? descriptionInput->Value() : presetDescription;
    // The name actually used may differ from the typed one, so it is written back to the field and
    // to presetName.
    const auto onSanitized = [self = Ref<SaveRulePresets>(this)](const std::string& used) {
        if (!self) return;
        if (self->nameInput) self->nameInput->SetValue(used, false);
        self->presetName = used;
    };
    GameRulePreset::SaveRules(name, description, onSanitized, [](GameRulePreset::Ptr preset) {
        // A null preset brings no notice.
        if (preset) Notices::Show(Translate("Book/RulesKept", preset->GetNameString()));
    });
}

}  // namespace tarnwick
