/*
 * Counts down in unscaled time, switches the credits object on and destroys itself, which ends the
 * countdown.
 */
#include "game/hub/credit_enabler.h"

#include "engine/core/time.h"

namespace tarnwick {

void CreditEnabler::Update() {
    secondsToWait -= Time::UnscaledDelta();
    if (secondsToWait > 0) return;
    if (creditsAnimator) creditsAnimator->SetActive(true);
    Destroy(Ref<Component>(this));
}

}  // namespace tarnwick
