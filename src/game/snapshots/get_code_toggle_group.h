#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace tarnwick {

class GetCodeToggleButton;

/// Book buttons of which at most one is chosen; pressing the chosen one again chooses none.
class GetCodeToggleGroup : public Component {
public:
    /// A button's index is its place here.
    std::vector<Ref<GetCodeToggleButton>> toggleButtons;
    Color selectedColor{1, 1, 1, 1}, unselectedColor{1, 1, 1, 1};
    Ref<GetCodeToggleButton> selectedToggleButton;
    Signal<> onValueChange;

    void OnClickToggleButton(GetCodeToggleButton& clickedButton);
    /// -1 chooses none. An index outside the list is refused.
    void SelectButtonByIndex(int idx, bool triggerEvent);
    void DeselectCurrentToggle(bool triggerEvent);
    /// The chosen button's value, or -1.
    int GetCurrentValue() const;
    /// A group that cannot be used is drawn faint, and no cursor can press its buttons.
    void SetInteractable(bool interactable);
    void UpdateBGColors();

private:
    void Select(Ref<GetCodeToggleButton> button, bool triggerEvent);
};

}  // namespace tarnwick
