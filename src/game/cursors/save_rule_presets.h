#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class Image;
class InputField;
class PickCursor;

/// A form on a sheet of the hub's rule book that keeps the rules in force as a new preset, under the name and with the
/// description typed into it. Its three ticks only show what the player meant to keep: the whole rules are saved.
class SaveRulePresets : public Component {
public:
    Ref<InputField> nameInput;
    Ref<InputField> descriptionInput;
    Ref<Image> ruleCheck;
    Ref<Image> pointCheck;
    Ref<Image> blockCheck;

    std::string presetName;
    std::string presetDescription;
    bool saveRules = true;
    bool savePoints = true;
    bool saveBlocks = true;

    void ActivateNameInputField(Ref<PickCursor> cursor);
    void ActivateDescriptionInputField(Ref<PickCursor> cursor);
    void SetPresetName(const std::string& name) { presetName = name; }
    void SetPresetDescription(const std::string& description) { presetDescription = description; }
    void ToggleSaveRules() { Toggle(saveRules, ruleCheck); }
    void ToggleSavePoints() { Toggle(savePoints, pointCheck); }
    void ToggleSaveBlocks() { Toggle(saveBlocks, blockCheck); }
    void SaveRules();

private:
    void Start() override;
    void Toggle(bool& flag, Ref<Image> check);
    void Edit(Ref<InputField> field, void (SaveRulePresets::*store)(const std::string&));
};

}  // namespace tarnwick
