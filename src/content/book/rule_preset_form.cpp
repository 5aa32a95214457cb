/*
 * Builds the form that saves a rule preset and wires it to one SaveRulePresets component on the
 * sheet's canvas. The two helpers make a plate, connect its press to a method of that component
 * given as a member pointer, and return the part that the component must keep: the input field or
 * the tick's picture. The form itself holds no state here; what is typed or ticked is the
 * component's to track.
 */
#include "content/book/rule_preset_form.h"

#include "content/book/book_parts.h"
#include "content/screens/kit.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localize.h"
#include "game/cursors/save_rule_presets.h"

namespace tarnwick::book {
namespace {

constexpr float kUnit = 48;  // canvas pixels in a unit of the sheet

/// As the plates are placed: by the middle, in units from the sheet's top middle.
Placement OnSheet(Vec2 middle, Vec2 size) {
    return Placement::At(align::kTop, middle * Vec2(1, -1) * kUnit, size * kUnit);
}

/// A plate that shows what was typed, and starts an edit when a cursor presses it.
InputField& FieldPlate(GameObject& face, SaveRulePresets& form, std::string name, const char* hintTerm, float y,
                       void (SaveRulePresets::*activate)(Ref<PickCursor>)) {
    GenericButton& plate = AddPlate(face, std::move(name), "", {0, y}, {8.4f, 1.1f});
    plate.image->sprite = Sprite("ui/kit#well");
    // The pressing cursor is passed on, so that the form knows which one began the edit.
    plate.onClickWithCursor.Connect(form, [&form, activate](Ref<PickCursor> cursor) { (form.*activate)(cursor); });
    InputField& field = kit::ClippedField(plate.image->SceneObject(), {16, 6, 16, 6}, kit::kBodyText, 60);
    Localize::Set(field.placeholder->SceneObject(), hintTerm);
    return field;
}

Ref<Image> TickPlate(GameObject& face, SaveRulePresets& form, std::string name, const char* term, float x,
                     void (SaveRulePresets::*toggle)()) {
    GenericButton& plate = AddPlate(face, std::move(name), term, {x, 9.75f}, {2.9f, 1.0f});
    plate.onClick.Connect(form, [&form, toggle] { (form.*toggle)(); });
    // The label starts at 44 pixels to clear the box, which covers 8 to 40.
    UiRect::Of(plate.buttonText->SceneObject()).SetPlacement(Placement::Fill({44, 4, 6, 8}));
    Image& box = kit::Well(plate.image->SceneObject(), "Box", Placement::Corner(align::kLeft, {8, 2}, {32, 32}));
    // Only the tick is returned, not its box, so the form can show or hide it while the empty box
    // stays.
    return kit::Icon(box.SceneObject(), "check", Placement::Fill({3, 3, 3, 3}), kit::kTeal);
}

}  // namespace

void AddPresetForm(GameObject& face) {
    auto& form = face.AddComponent<SaveRulePresets>();
    kit::Label(face, "Book/KeepTheseRules", kit::kBodyText, OnSheet({0, 6.35f}, {8.4f, 0.7f}));
    form.nameInput = FieldPlate(face, form, "Preset Name", "RuleBook/Presets/NamePlaceholder", 7.3f,
                                &SaveRulePresets::ActivateNameInputField);
    form.descriptionInput = FieldPlate(face, form, "Preset Description", "RuleBook/Presets/DescriptionPlaceholder",
                                       8.5f, &SaveRulePresets::ActivateDescriptionInputField);
    // The three tick plates are 2.9 wide and 3.05 apart, which leaves 0.15 between neighbours.
    form.ruleCheck =
        TickPlate(face, form, "Keep Rules", "Tablet/Part/Rules", -3.05f, &SaveRulePresets::ToggleSaveRules);
    form.pointCheck = TickPlate(face, form, "Keep Points", "Tablet/Part/Points", 0, &SaveRulePresets::ToggleSavePoints);
    form.blockCheck =
        TickPlate(face, form, "Keep Items", "Tablet/Part/Items", 3.05f, &SaveRulePresets::ToggleSaveBlocks);
    AddPlate(face, "Keep", "Tablet/SavePreset", {0, 10.9f}, {4.6f, 1.0f}).onClick.Connect(form, [&form] {
        form.SaveRules();
    });
}

}  // namespace tarnwick::book
