#include "game/match/player_status_display.h"

#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace tarnwick {

void StatusSlot::SetSlot(SlotState state) {
    PlayerImage->SetEnabled(Alive != Dead && state != SlotState::HIDDEN);
    RetryImage->SetEnabled(state == SlotState::RETRY);
    SuccessImage->SetEnabled(state == SlotState::SUCCESS);
    if (state == SlotState::ALIVE || state == SlotState::SUCCESS) PlayerImage->sprite = Alive;
    if (state == SlotState::DEAD) PlayerImage->sprite = Dead;
}

void PlayerStatusDisplay::SetupSlot(int playerNumber, Sprite aliveSprite, Sprite deadSprite) {
    StatusSlot& slot = *Slots.at(playerNumber - 1);
    slot.Alive = aliveSprite;
    slot.Dead = deadSprite;
    slot.SetSlot(StatusSlot::SlotState::ALIVE);
}

void PlayerStatusDisplay::SetSlot(int playerNumber, StatusSlot::SlotState newState) {
    Slots.at(playerNumber - 1)->SetSlot(newState);
}

void PlayerStatusDisplay::HideAllSlots() {
    for (const auto& slot : Slots) slot->SetSlot(StatusSlot::SlotState::HIDDEN);
}

void PlayerStatusDisplay::SetSlotCount(int count) {
    for (int i = 0; i < Count(Slots); ++i) Slots[i]->SceneObject().SetActive(i < count);
}

void PlayerStatusDisplay::SetAlpha(float alpha) { CanvasGroup->alpha = alpha; }

void PlayerStatusDisplay::FadeToAlpha(float targetAlpha) {
    // Two fades in opposite directions would hold each other up for good.
    fade.Stop();
    fade = StartRoutine(Fade(targetAlpha));
}

Routine PlayerStatusDisplay::Fade(float targetAlpha) {
    while (CanvasGroup->alpha != targetAlpha) {
        SetAlpha(MoveTowards(CanvasGroup->alpha, targetAlpha, Time::UnscaledDelta() / FadeTime));
        co_await NextFrame();
    }
}

}  // namespace tarnwick
