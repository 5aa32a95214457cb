/*
 * Keeps at most one button of a set selected and tells listeners when the choice changes. Clicks,
 * SelectByValue and Deselect all pass through Select, which stores the index, updates the buttons
 * and then emits the signal if asked to.
 */
#include "game/tablet/tablet_toggle_button_group.h"

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "game/tablet/tablet_button.h"

namespace tarnwick {

void TabletToggleButtonGroup::Add(TabletButton& button, int value) {
    toggleButtons.push_back({button, value});
    // The button itself is captured, not its index, and OnClickButton looks up its place at each
    // press.
    button.onClick.Connect(*this,
                           [this, pressed = Ref<TabletButton>(button)](Ref<PickCursor>) { OnClickButton(pressed); });
    UpdateButtonProperties();
}

void TabletToggleButtonGroup::OnClickButton(Ref<TabletButton> button) {
    for (int index = 0; index < Count(toggleButtons); ++index) {
        if (toggleButtons[index].button == button) return Select(index, true);
    }
}

// If several entries share the value, the first is selected. An unknown value leaves the selection
// as it was.
void TabletToggleButtonGroup::SelectByValue(int value, bool fireEvent) {
    for (int index = 0; index < Count(toggleButtons); ++index) {
        if (toggleButtons[index].value == value) return Select(index, fireEvent);
    }
    Log::Error("TabletToggleButtonGroup {} could not select entry with value {}", SceneObject().Name(), value);
}

// No entry has index -1, so every button becomes pressable again.
void TabletToggleButtonGroup::Deselect() { Select(-1, false); }

void TabletToggleButtonGroup::Select(int index, bool fireEvent) {
    if (std::exchange(selectedIndex, index) == index) return;
    UpdateButtonProperties();
    // Listeners run last, so they already find the new index and can read Value().
    if (fireEvent) onValueChanged.Emit();
}

void TabletToggleButtonGroup::UpdateButtonProperties() {
    for (int index = 0; index < Count(toggleButtons); ++index) {
        const bool selected = index == selectedIndex;
        const auto type = selected ? TabletButton::ButtonType::Simple : TabletButton::ButtonType::Transparent;
        TabletButton& button = *toggleButtons[index].button;
        button.SetInteractable(!selected);
        // The entry's shouldDisable is passed on just when the button's type changes.
        if (std::exchange(button.buttonType, type) != type) button.SetDisabled(toggleButtons[index].shouldDisable);
    }
}

}  // namespace tarnwick
