#pragma once

#include "engine/ui/placement.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Canvas;
class LayoutGroup;

/// The call to get ready that comes before a run.
class ReadyMessage : public UIGraphic {
public:
    Ref<Canvas> canvas;
    Ref<GameObject> pressAObject;
    Ref<GameObject> holdBGiveUpObject;
    Ref<GameObject> localChallengeTimeWarning;
    /// The row of prompts stands below the ribbon, or, when the run waits for a player in the hot seat, below the
    /// turn's name in the top left corner, which says whose press it is and lies clear of the level's middle, where
    /// a start's rides and their cars wait.
    Ref<LayoutGroup> prompts;
    Placement belowRibbon, belowTurn;
    /// The run starts at a press, not after a time.
    bool waitForPlayer = false;

    void Show() override { Show(false); }
    void Show(bool showChallengeWarning);
    void Hide(bool forceQuickHide) override;
    void SetupForChallengeMode();
    void SetupForVersusMode();

private:
    void PlacePrompts(bool underTurn);
};

}  // namespace tarnwick
