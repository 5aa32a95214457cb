/*
 * Runs a dropdown: a main box that shows the choice, and a popup of entries to pick from. A pick
 * goes from the entry's OnAccept to OnClickDropdownEntry, which closes the popup, stores the
 * choice, redraws the label and reports the change. While the popup is open only its entries can
 * be pressed, so every way of closing goes through ShowPopup, which lifts that limit again.
 */
#include "game/tablet/dropdown_menu.h"

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/core/events/menu_events.h"
#include "game/frame/localization_font_size_switcher.h"

namespace tarnwick {

void DropdownEntry::Start() {
    visible = true;
    PickableButton::Start();
}

void DropdownEntry::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    dropdown->OnClickDropdownEntry(*this, true);
}

void DropdownMenu::Awake() {
    dropdownDeployed = false;
    GameEventManager::ChangeListener<PickCursorClickedBackgroundEvent, NoteBookDisplayEvent, LanguageChangeEvent>(*this,
                                                                                                                  true);
    // These are children of the popup already, so AddEntry does not reparent them and the list
    // being walked stays unchanged.
    for (const auto& child : popupBox->SceneObject().Children()) AddEntry(*child);
}

void DropdownMenu::Start() {
    popupBox->SceneObject().SetActive(deployed);
    // A preset choice that is not among the entries is dropped, and the label stays empty.
    if (GetSelectedEntryIndex() < 0) selectedDropdownEntry = nullptr;
    ShowSelection();
}

void DropdownMenu::Update() {
    if (deployed) PlacePopup();
}

void DropdownMenu::OnClickMainBox() {
    if (!deployed) ShowPopup(true);
}

void DropdownMenu::ShowPopup(bool show) {
    deployed = dropdownDeployed = show;
    // Reads deployed, so it must follow the assignment above.
    ArmMainBox();
    popupBox->SceneObject().SetActive(show);
    if (show) {
        PickableButton::AllowOnlyButtons({dropdownEntries.begin(), dropdownEntries.end()});
    } else {
        PickableButton::ResetMasks();
    }
    PlacePopup();
}

void DropdownMenu::PlacePopup() {
    const auto canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    const float x = popupBox->AnchoredPosition().x;
    // The popup is first put below the box, since the test measures it where it stands. With a box
    // 40 high and a popup 200 high, y is -40; if that reaches below the canvas, y becomes 200.
    popupBox->SetAnchoredPosition({x, -mainBox->Height()});
    if (popupBox->WorldRect().min.y < UiRect::Of(canvas->SceneObject()).WorldRect().min.y) {
        popupBox->SetAnchoredPosition({x, popupBox->Height()});
    }
}

// The box takes presses only while the popup is closed and clicks are not disabled, so both
// setters call this.
void DropdownMenu::ArmMainBox() { mainBox->GetComponent<Collider>()->SetEnabled(!deployed && !clickDisabled); }

void DropdownMenu::SetClickDisabled(bool disabled) {
    clickDisabled = disabled;
    canvasGroup->alpha = disabled ? 0.4f : 1;
    ArmMainBox();
}

void DropdownMenu::ShowSelection() {
    if (!selectedDropdownEntry) return mainLabel->text.clear();
    const Text& label = *selectedDropdownEntry->labelText;
    const auto localize = label.GetComponent<Localize>();
    const auto sizes = label.GetComponent<LocalizationFontSizeSwitcher>();
    // -1 stands for no size of its own for this language; the label's font size is then used.
    const int size = sizes ? sizes->GetFontSizeForLanguage(LocalizationManager::CurrentLanguage()) : -1;
    // Translated afresh from the term, so the result does not depend on whether the entry's label
    // has been updated yet.
    mainLabel->text = localize ? Translate(localize->Term()) : label.text;
    mainLabel->fontSize = size > 0 ? static_cast<float>(size) : label.fontSize;
}

void DropdownMenu::OnClickDropdownEntry(DropdownEntry& entry, bool triggerOnChangeEvent) {
    ShowPopup(false);
    // Picking the current entry again closes the popup but reports no change.
    if (selectedDropdownEntry == &entry) return;
    selectedDropdownEntry = entry;
    ShowSelection();
    entry.ResetScale();
    // Comes last, so listeners find the new choice in place.
    if (triggerOnChangeEvent) onValueChange.Emit();
}

Ref<DropdownEntry> DropdownMenu::TryGetEntryByIndex(int index) const {
    if (index < 0 || index >= Count(dropdownEntries)) {
        Log::Warning("Dropdown {} - Invalid index: {}", SceneObject().Name(), index);
        return nullptr;
    }
    if (!dropdownEntries[index])
        Log::Warning("Dropdown {} - Null dropdown entry at index: {}", SceneObject().Name(), index);
    // An empty slot is returned as null after the warning, so callers need only one test.
    return dropdownEntries[index];
}

void DropdownMenu::SelectEntryByIndex(int index, bool triggerOnChangeEvent) {
    if (const auto entry = TryGetEntryByIndex(index)) OnClickDropdownEntry(*entry, triggerOnChangeEvent);
}

Ref<DropdownEntry> DropdownMenu::FindFirstDropdownEntryWithCriteria(
    const std::function<bool(const DropdownEntry&)>& finder) const {
    for (const auto& entry : dropdownEntries) {
        if (entry && finder(*entry)) return entry;
    }
    return nullptr;
}

int DropdownMenu::GetSelectedEntryIndex() const {
    return selectedDropdownEntry ? IndexOf(dropdownEntries, selectedDropdownEntry) : -1;
}

void DropdownMenu::AddEntry(GameObject& object) {
    if (object.Parent() != &popupBox->SceneObject()) object.SetParent(popupBox->SceneObject(), Keep::LocalPose);
    if (const auto entry = object.GetComponent<DropdownEntry>()) {
        entry->dropdown = this;
        // Adding the same entry twice leaves one in the list, which keeps indices steady.
        AddUnique(dropdownEntries, entry);
    }
}

void DropdownMenu::HandleEvent(GameEvent& e) {
    if (e.As<LanguageChangeEvent>()) return ShowSelection();
    const auto* book = e.As<NoteBookDisplayEvent>();
    // A click on the background or a closing book shuts the popup; an opening book leaves it.
    if (deployed && !(book && book->opened)) ShowPopup(false);
}

}  // namespace tarnwick
