#pragma once

#include <functional>
#include <vector>

#include "game/cursors/pickable_button.h"
#include "game/frame/game_mode.h"

namespace tarnwick {

class FreeplayModeSwitchButton;

/// A button of the level's book that plays the level, with all that was built in it, in the mode that its mode button
/// shows. Only the book that the host shows acts.
class FreeplayPlayLevelButton : public PickableButton {
public:
    Ref<FreeplayModeSwitchButton> ModeButton;
    std::vector<std::function<void()>> OnClick;

    /// On the host: keeps what stands in the level, tells everybody that the level comes again, and loads it anew in the
    /// mode that the rules now name.
    static void ReloadWithWhatWasBuilt();

    void OnAccept(Ref<PickCursor> cursor) override;
};

}  // namespace tarnwick
