#pragma once

#include <any>

#include "engine/core/resets.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

class CanvasGroup;
class DropdownMenu;

class DropdownEntry : public PickableButton {
public:
    Ref<DropdownMenu> dropdown;
    Ref<Text> labelText;
    int entryValue = 0;
    std::any entryData;

    void OnAccept(Ref<PickCursor> cursor) override;

private:
    void Start() override;
};

/// A drop-down list for pick cursors. While it is open only its entries can be pressed.
class DropdownMenu : public Component, public IGameEventListener {
public:
    /// Whether the last one to open or close is open.
    static inline bool dropdownDeployed = false;
    static inline const bool forgetsDeployed = Resets::Add(Resets::Engine, [] { dropdownDeployed = false; });

    Ref<Text> mainLabel;
    /// Has the collider that opens the list.
    Ref<UiRect> mainBox;
    /// The parent of the entries.
    Ref<UiRect> popupBox;
    Ref<CanvasGroup> canvasGroup;
    Ref<DropdownEntry> selectedDropdownEntry;
    Signal<> onValueChange;

    void OnClickMainBox();
    void ShowPopup(bool show);
    void SetClickDisabled(bool disabled);
    void OnRefreshVisibility() { SetClickDisabled(clickDisabled); }

    void OnClickDropdownEntry(DropdownEntry& entry, bool triggerOnChangeEvent);
    void SelectEntryByIndex(int index, bool triggerOnChangeEvent);
    /// Absent, with a warning, for a bad index.
    Ref<DropdownEntry> TryGetEntryByIndex(int index) const;
    Ref<DropdownEntry> FindFirstDropdownEntryWithCriteria(
        const std::function<bool(const DropdownEntry&)>& finder) const;
    /// -1 for none.
    int GetSelectedEntryIndex() const;
    void AddEntry(GameObject& object);

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void PlacePopup();
    void ShowSelection();
    void ArmMainBox();

    std::vector<Ref<DropdownEntry>> dropdownEntries;
    bool deployed = false;
    bool clickDisabled = false;
};

}  // namespace tarnwick
