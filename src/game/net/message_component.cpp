/*
 * Shows one notice at a time: DisplayMessage sets the text and the time left, and Update turns
 * that time into a fade. Both the fade and the countdown use unscaled time, so they don't follow
 * the game's time scale.
 */
#include "game/net/message_component.h"

#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {

void MessageComponent::Awake() { canvasGroup->alpha = 0; }

void MessageComponent::DisplayMessage(std::string text, float duration, bool tieToCurrentScene) {
    // Some callers renew their notice in every frame.
    if (displayMessageTimer <= 0) Audio::PostEvent("UI_Notice");
    displayMessageTimer = std::max(displayMessageTimer, duration);
    if (mainText) mainText->text = std::move(text);
    associatedScene = tieToCurrentScene ? std::optional(Scenes::ActiveName()) : std::nullopt;
}

void MessageComponent::Update() {
    const float step = GameTuning::Instance().messageComponentFadeSpeed * Time::UnscaledDelta();
    canvasGroup->alpha = MoveTowards(canvasGroup->alpha, displayMessageTimer > 0 ? 1 : 0, step);
    displayMessageTimer = std::max(0.0f, displayMessageTimer - Time::UnscaledDelta());

    // A notice tied to another scene vanishes at once, without fading.
    if (associatedScene && *associatedScene != Scenes::ActiveName()) {
        canvasGroup->alpha = 0;
        displayMessageTimer = 0;
    }
}

}  // namespace tarnwick
