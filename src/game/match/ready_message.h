#pragma once

#include "game/tablet/ui_graphic.h"

namespace tarnwick {

class Canvas;

/// The call to get ready that comes before a run.
class ReadyMessage : public UIGraphic {
public:
    Ref<Canvas> canvas;
    Ref<GameObject> PressAObject;
    Ref<GameObject> HoldBGiveUpObject;
    Ref<GameObject> LocalChallengeTimeWarning;
    /// The run starts at a press, not after a time.
    bool WaitForPlayer = false;

    void Show() override { Show(false); }
    void Show(bool showChallengeWarning);
    void Hide(bool forceQuickHide) override;
    void SetupForChallengeMode();
    void SetupForVersusMode();
};

}  // namespace tarnwick
