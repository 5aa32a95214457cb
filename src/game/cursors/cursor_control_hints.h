#pragma once

#include <vector>

#include "game/cursors/cursor_control_hint_button.h"

namespace tarnwick {

/// The hints of a placement cursor, which asks in every frame for those that it wants.
class CursorControlHints : public Component {
public:
    using Button = CursorHint;
    using Buttons = std::vector<Ref<CursorControlHintButton>>;

    /// From left to right. Every shown one takes up room, whether or not it has a touch button.
    Buttons hintButtons;
    Buttons altHintButtons;
    /// Its player uses the touch controller, so the hints work the touch panel's buttons.
    bool drivesTouchPanel = false;

    void SetButtonVisible(Button button, bool visible, std::string_view textKey = {});
    /// Absent, with an error line, for a hint that the board does not have.
    Ref<CursorControlHintButton> SetButtonVisibleReturn(Button button, bool visible, std::string_view textKey,
                                                        bool highlighted);
    void HideAll() { HideAll({}); }
    void HideAll(const Buttons& dontHide);
    /// Lines the buttons for turning up below the touch point.
    void UpdateButton();

private:
    /// After its hints have woken, which they cannot while they are hidden.
    int ExecutionOrder() const override { return 1; }
    void Awake() override { HideAll(); }
    void OnDestroy() override;
    void Set(CursorControlHintButton& hint, bool visible, std::string_view textKey, bool highlighted);
};

}  // namespace tarnwick
