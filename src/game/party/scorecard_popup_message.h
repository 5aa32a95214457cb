#pragma once

#include "game/input/ui_graphic.h"

namespace tarnwick {

class Animator;
class Canvas;
class Text;

/// A note over the board that says why a round gave no points. Set the flags, then show it.
class ScorecardPopupMessage : public UIGraphic {
public:
    Ref<Canvas> message;
    Ref<Text> noWinners, allWinners, noPoints, exceptCoin, exceptions;
    Ref<Animator> animator;

    bool allWin = false;
    bool noWin = false;
    /// Other than for coins.
    bool pointsAwarded = false;
    bool coinPoints = false;
    bool racePoints = false;
    bool matchHasWinnerPoints = true;

    void Show() override;
    void Hide(bool forceQuickHide) override;

private:
    void Awake() override;
    Ref<Text> Headline() const;
};

}  // namespace tarnwick
