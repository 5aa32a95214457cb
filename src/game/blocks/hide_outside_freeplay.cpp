/*
 * Outside free play it hides the objects once and switches off its own Update; in free play it
 * checks the phase each frame.
 */
#include "game/blocks/hide_outside_freeplay.h"

#include "game/core/match_in_play.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void HideOutsideFreeplay::Awake() {
    if (RoomRules::Instance().gameMode == GameMode::FREEPLAY) return;
    Show(false);
    SetTicking(Tick::Update, false);
}

void HideOutsideFreeplay::Update() {
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    // With no match they show.
    Show(!match || match->PhaseNow() != GamePhase::PLAY);
}

void HideOutsideFreeplay::Show(bool shown) {
    for (const auto& object : objectsToHide) {
        if (object && object->ActiveSelf() != shown) object->SetActive(shown);
    }
}

}  // namespace tarnwick
