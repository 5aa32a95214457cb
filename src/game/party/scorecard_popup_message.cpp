/*
 * Picks at most one headline from the round's flags and shows it with at most one exception line.
 * The flags are read only when Show runs, so they must be set before it.
 */
#include "game/party/scorecard_popup_message.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tarnwick {

void ScorecardPopupMessage::Awake() {
    UIGraphic::Awake();
    animator->SetBool("Enabled", false);
}

Ref<Text> ScorecardPopupMessage::Headline() const {
    if (matchHasWinnerPoints) {
        if (racePoints) return nullptr;
        if (allWin) return allWinners;
        if (noWin) return noWinners;
    }
    // This headline needs both flags false, so an exception line can only join allWinners or
    // noWinners. With allWin and coinPoints set and pointsAwarded clear, Show gives allWinners
    // plus exceptCoin.
    return pointsAwarded || coinPoints ? nullptr : noPoints;
}

void ScorecardPopupMessage::Show() {
    UIGraphic::Show();
    const Ref<Text> headline = Headline();
    message->SetEnabled(static_cast<bool>(headline));
    for (const auto& text : {noWinners, allWinners, noPoints}) text->SetEnabled(text == headline);
    exceptions->SetEnabled(headline && pointsAwarded);
    exceptCoin->SetEnabled(headline && !pointsAwarded && coinPoints);
    animator->SetBool("Enabled", true);
}

void ScorecardPopupMessage::Hide(bool) {
    SetVisible(false);
    animator->SetBool("Enabled", false);
}

}  // namespace tarnwick
