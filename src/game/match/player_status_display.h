#pragma once

#include <vector>

#include "game/match/status_slot.h"

namespace tarnwick {

class Canvas;
class CanvasGroup;

/// The row of status slots of a challenge. Player numbers are network numbers; one without a slot throws.
class PlayerStatusDisplay : public Component {
public:
    std::vector<Ref<StatusSlot>> slots;
    Ref<Canvas> iconCanvas;
    Ref<tarnwick::CanvasGroup> canvasGroup;
    /// Unscaled seconds for a whole fade.
    float fadeTime = 0.1f;

    void SetupSlot(int playerNumber, Sprite aliveSprite, Sprite deadSprite);
    void SetSlot(int playerNumber, StatusSlot::SlotState newState);
    void HideAllSlots();
    void SetSlotCount(int count);
    void SetAlpha(float alpha);
    void FadeToAlpha(float targetAlpha);

private:
    Routine Fade(float targetAlpha);

    RoutineHandle fade;
};

}  // namespace tarnwick
