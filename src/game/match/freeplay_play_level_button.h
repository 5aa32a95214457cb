#pragma once

#include <functional>
#include <vector>

#include "game/core/game_mode.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

class FreeplayModeSwitchButton;
class QuickSaver;

/// A button of the level's book that plays the level, with all that was built in it, in the mode that its mode button
/// shows. Only the book that the host shows acts.
class FreeplayPlayLevelButton : public PickableButton {
public:
    Ref<FreeplayModeSwitchButton> modeButton;
    std::vector<std::function<void()>> onClick;

    /// On the host: keeps what stands in the level, tells everybody that the level comes again, and loads it anew in
    /// the mode that the rules now name.
    static void ReloadWithWhatWasBuilt();
    /// Whether the pieces in the level differ from those that were loaded into it: such a level, built in or shared,
    /// is no longer the one whose board and counters carry its name or code.
    static bool ChangedSinceLoaded(const QuickSaver& store);

    void OnAccept(Ref<PickCursor> cursor) override;
};

}  // namespace tarnwick
