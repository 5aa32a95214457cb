#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// Copies a text of its screen to the system clipboard, and says so.
class ClipboardCopyButton : public PickableButton {
public:
    Ref<Text> textToCopy;
    /// A screen must mark the button to keep it: an unmarked one takes itself away at its first frame.
    bool adminOnly = false;

    void OnAccept(Ref<PickCursor> cursor) override;

protected:
    void Start() override;
};

}  // namespace tarnwick
