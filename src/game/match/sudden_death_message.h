#pragma once

#include <cmath>
#include <string>

#include "game/input/ui_graphic.h"

namespace tarnwick {

class Canvas;

/// The banner before a sudden death, with what decides it.
class SuddenDeathMessage : public UIGraphic {
public:
    Ref<Canvas> TitleMessage;
    Ref<Canvas> InstructionMessage;
    Ref<Canvas> PressACanvas;

    /// The players run one after the other against the clock.
    bool IsTimer = false;
    bool WaitForPlayer = false;
    float TimeToBeat = INFINITY;  // seconds

    void Show() override;
    void Hide(bool forceQuickHide) override;

private:
    std::string Instruction() const;
};

}  // namespace tarnwick
