#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace tarnwick {

class TabletButton;

/// Buttons of which one is chosen. That one is filled and cannot be pressed again.
class TabletToggleButtonGroup : public Component {
public:
    struct ToggleButtonData {
        Ref<TabletButton> button;
        int value = 0;
        bool shouldDisable = false;
    };

    std::vector<ToggleButtonData> toggleButtons;
    int selectedIndex = -1;
    int defaultIndex = -1;
    Signal<> onValueChanged;

    /// Throws while nothing is selected.
    int Value() const { return toggleButtons.at(selectedIndex).value; }
    /// Appends an entry and listens to its button.
    void Add(TabletButton& button, int value);
    void OnClickButton(Ref<TabletButton> button);
    void SelectByValue(int value, bool fireEvent);
    void Deselect();

private:
    void Select(int index, bool fireEvent);
    void UpdateButtonProperties();
};

}  // namespace tarnwick
