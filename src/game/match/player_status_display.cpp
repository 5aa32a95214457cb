/*
 * Sets each player's slot to the picture of their state and fades the whole row. SetupSlot gives a
 * slot its two sprites and has to come before SetSlot, which picks between them. A fade runs as a
 * single routine over the canvas group's alpha.
 */
#include "game/match/player_status_display.h"

#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace tarnwick {

void StatusSlot::SetSlot(SlotState state) {
    // A slot whose two sprites are the same shows no player image in any state.
    playerImage->SetEnabled(alive != dead && state != SlotState::HIDDEN);
    retryImage->SetEnabled(state == SlotState::RETRY);
    successImage->SetEnabled(state == SlotState::SUCCESS);
    // RETRY and HIDDEN keep the sprite from before, so a retry after DEAD still shows the dead
    // one.
    if (state == SlotState::ALIVE || state == SlotState::SUCCESS) playerImage->sprite = alive;
    if (state == SlotState::DEAD) playerImage->sprite = dead;
}

void PlayerStatusDisplay::SetupSlot(int playerNumber, Sprite aliveSprite, Sprite deadSprite) {
    StatusSlot& slot = *slots.at(playerNumber - 1);
    slot.alive = aliveSprite;
    slot.dead = deadSprite;
    slot.SetSlot(StatusSlot::SlotState::ALIVE);
}

void PlayerStatusDisplay::SetSlot(int playerNumber, StatusSlot::SlotState newState) {
    slots.at(playerNumber - 1)->SetSlot(newState);
}

void PlayerStatusDisplay::HideAllSlots() {
    for (const auto& slot : slots) slot->SetSlot(StatusSlot::SlotState::HIDDEN);
}

void PlayerStatusDisplay::SetSlotCount(int count) {
    for (int i = 0; i < Count(slots); ++i) slots[i]->SceneObject().SetActive(i < count);
}

void PlayerStatusDisplay::SetAlpha(float alpha) { canvasGroup->alpha = alpha; }

void PlayerStatusDisplay::FadeToAlpha(float targetAlpha) {
    // Two fades in opposite directions would hold each other up for good.
    fade.Stop();
    fade = StartRoutine(Fade(targetAlpha));
}

Routine PlayerStatusDisplay::Fade(float targetAlpha) {
    while (canvasGroup->alpha != targetAlpha) {
        // With a fadeTime of 0.1 and frames of 0.02 s a step is 0.2, so 0 to 1 takes about 5
        // frames. MoveTowards stops exactly on the target, which lets the comparison end the loop.
        SetAlpha(MoveTowards(canvasGroup->alpha, targetAlpha, Time::UnscaledDelta() / fadeTime));
        co_await NextFrame();
    }
}

}  // namespace tarnwick
