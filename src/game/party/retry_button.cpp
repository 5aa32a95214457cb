/*
 * Shows the retry button only on the host and, when it is accepted there, hides the scoreboard and
 * passes the request to the challenge controller.
 */
#include "game/party/retry_button.h"

#include "game/party/challenge_board_host.h"
#include "game/party/challenge_scoreboard.h"

namespace tarnwick {

void RetryButton::Awake() {
    PickableButton::Awake();
    // Kept here because SetOnHost sets the modifier to 0 off the host and needs the old value to
    // restore it.
    initialHoverScale = hoveredScaleModifier;
}

void RetryButton::Start() {
    PickableButton::Start();
    Enable(true);
}

void RetryButton::SetOnHost(bool host) {
    onHost = host;
    SetAlpha(host ? 1 : 0);
    hoveredScaleModifier = host ? initialHoverScale : 0;
    if (!host) outlineHighlight.a = 0;
}

void RetryButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    if (!onHost || !scoreboard) return;
    scoreboard->Hide(false, true);
    const auto board = scoreboard.As<ChallengeScoreboard>();
    if (board && board->challengeController) board->challengeController->RetryButton();
}

}  // namespace tarnwick
