/*
 * Keeps the choice among a set of toggle buttons. Presses, index calls and deselection all end in
 * Select, which stores the choice, repaints the buttons and then, if asked, emits onValueChange.
 * The signal carries no value, so listeners ask GetCurrentValue.
 */
#include "game/snapshots/get_code_toggle_group.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "game/snapshots/get_code_toggle_button.h"

namespace tarnwick {

void GetCodeToggleGroup::OnClickToggleButton(GetCodeToggleButton& clickedButton) {
    Select(selectedToggleButton == &clickedButton ? nullptr : Ref<GetCodeToggleButton>(&clickedButton), true);
}

void GetCodeToggleGroup::SelectButtonByIndex(int idx, bool triggerEvent) {
    // Must come before the range check, which would refuse -1. Unlike a press, choosing the index
    // that is already chosen keeps it chosen.
    if (idx == -1) return Select(nullptr, triggerEvent);
    if (idx < 0 || idx >= static_cast<int>(toggleButtons.size())) {
        Log::Error("GetCodeToggleGroup {}: index {} is out of range", SceneObject().Name(), idx);
        return;
    }
    Select(toggleButtons[static_cast<std::size_t>(idx)], triggerEvent);
}

void GetCodeToggleGroup::DeselectCurrentToggle(bool triggerEvent) { Select(nullptr, triggerEvent); }

void GetCodeToggleGroup::Select(Ref<GetCodeToggleButton> button, bool triggerEvent) {
    selectedToggleButton = button;
    // State and colors are settled before the signal, so listeners see the new choice.
    UpdateBGColors();
    if (triggerEvent) onValueChange.Emit();
}

int GetCodeToggleGroup::GetCurrentValue() const {
    return selectedToggleButton ? selectedToggleButton->toggleValue : -1;
}

void GetCodeToggleGroup::SetInteractable(bool interactable) {
    if (const auto group = GetComponent<CanvasGroup>()) group->alpha = interactable ? 1.0f : 0.5f;
    for (const auto& button : toggleButtons) {
        if (!button) continue;
        // Cursors are kept off by switching the colliders; the current choice stays, and code can
        // still change it.
        for (const auto& collider : button->pickColliders) {
            if (collider) collider->SetEnabled(interactable);
        }
    }
}

void GetCodeToggleGroup::UpdateBGColors() {
    for (const auto& button : toggleButtons) {
        if (button) button->SetBGColor(button == selectedToggleButton ? selectedColor : unselectedColor);
    }
}

}  // namespace tarnwick
