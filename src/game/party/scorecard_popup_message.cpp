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
    if (MatchHasWinnerPoints) {
        if (racePoints) return nullptr;
        if (AllWin) return AllWinners;
        if (NoWin) return NoWinners;
    }
    return PointsAwarded || coinPoints ? nullptr : NoPoints;
}

void ScorecardPopupMessage::Show() {
    UIGraphic::Show();
    const Ref<Text> headline = Headline();
    Message->SetEnabled(static_cast<bool>(headline));
    for (const auto& text : {NoWinners, AllWinners, NoPoints}) text->SetEnabled(text == headline);
    Exceptions->SetEnabled(headline && PointsAwarded);
    ExceptCoin->SetEnabled(headline && !PointsAwarded && coinPoints);
    animator->SetBool("Enabled", true);
}

void ScorecardPopupMessage::Hide(bool) {
    SetVisible(false);
    animator->SetBool("Enabled", false);
}

}  // namespace tarnwick
