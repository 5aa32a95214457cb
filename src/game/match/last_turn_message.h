#pragma once

#include "game/input/ui_graphic.h"

namespace tarnwick {

class Text;

/// The banner that counts the last rounds off, or calls a tie.
class LastTurnMessage : public UIGraphic {
public:
    Ref<Text> lastTurn;
    Ref<Text> suddenDeath;
    bool showSuddenDeath = false;

    /// -1 is a tie; beyond 1 to 3 there are no words.
    void ShowTurns(int turnsRemaining);
    void Show() override;
    void Hide(bool forceQuickHide) override;
};

}  // namespace tarnwick
