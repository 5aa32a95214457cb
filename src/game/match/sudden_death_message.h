#pragma once

#include <cmath>
#include <string>

#include "game/input/ui_graphic.h"

namespace tarnwick {

class Canvas;

/// The banner before a sudden death, with what decides it.
class SuddenDeathMessage : public UIGraphic {
public:
    Ref<Canvas> titleMessage;
    Ref<Canvas> instructionMessage;
    Ref<Canvas> pressACanvas;

    /// The players run one after the other against the clock.
    bool isTimer = false;
    bool waitForPlayer = false;
    float timeToBeat = INFINITY;  // seconds

    void Show() override;
    void Hide(bool forceQuickHide) override;

private:
    std::string Instruction() const;
};

}  // namespace tarnwick
