/*
 * Counts coins through CoinPickupEvent and fades in a coin with a checkmark once all coins found
 * at Start are held. Losing one fades them out again. Reset empties the tally for a new attempt
 * but keeps the total.
 */
#include "game/match/coin_status_display.h"

#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/blocks/coin.h"
#include "game/core/events/character_events.h"

namespace tarnwick {

void CoinStatusDisplay::Start() {
    totalCoins = Count(GameObject::FindAllOfType<tarnwick::Coin>());
    collectedCoins = 0;
    GameEventManager::ChangeListener<CoinPickupEvent>(*this, true);
}

void CoinStatusDisplay::OnDestroy() { GameEventManager::ChangeListener<CoinPickupEvent>(*this, false); }

void CoinStatusDisplay::HandleEvent(GameEvent& e) {
    const auto* pickup = e.As<CoinPickupEvent>();
    if (!pickup) return;
    if (pickup->pickedUp) {
        // With 3 coins only the third pickup shows the display.
        if (++collectedCoins == totalCoins) Show();
    } else {
        --collectedCoins;
        if (std::exchange(showing, false)) FadeToAlpha(0, 1);
    }
}

void CoinStatusDisplay::Show() {
    coin->SetEnabled(true);
    checkmark->SetEnabled(true);
    SetAlpha(0);
    FadeToAlpha(1);
    showing = true;
}

void CoinStatusDisplay::Reset() {
    // A fade still running would go on changing the alpha set to 0 below.
    fade.Stop();
    coin->SetEnabled(false);
    checkmark->SetEnabled(false);
    showing = false;
    collectedCoins = 0;
    SetAlpha(0);
}

void CoinStatusDisplay::SetAlpha(float alpha) { canvasGroup->alpha = alpha; }

void CoinStatusDisplay::FadeToAlpha(float target, float time) {
    fade.Stop();
    fade = StartRoutine(Fade(target, time));
}

Routine CoinStatusDisplay::Fade(float target, float time) {
    while (canvasGroup->alpha != target) {
        // A time of 0 jumps straight to the target, which also avoids dividing by zero.
        SetAlpha(time > 0 ? MoveTowards(canvasGroup->alpha, target, Time::UnscaledDelta() / time) : target);
        co_await NextFrame();
    }
}

}  // namespace tarnwick
