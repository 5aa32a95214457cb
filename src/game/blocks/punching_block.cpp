/*
 * Plays one punch at a time, from the "Punch" trigger until the clip calls OnPunchAnimFinished. A
 * plate stepped on raises a flag that Act consumes, while a shot punches at once or, during a
 * punch, starts a grace timer that Act counts down. Punches triggered here are reported to the
 * host; those that arrive by message go through Punch(false), which reports nothing and so cannot
 * echo.
 */
#include "game/blocks/punching_block.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/blocks/punching_block_hazard.h"
#include "game/blocks/punching_block_trigger.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"

namespace tarnwick {

void PunchingBlock::Act(float deltaTime) {
    // The flag is taken down even during a punch, so a step onto a plate at that time is dropped,
    // not saved up.
    if (std::exchange(triggerTouched, false) && !punching) Punch(true);
    if (projectileGraceTimer > 0) {
        projectileGraceTimer = std::max(0.0f, projectileGraceTimer - deltaTime);
        if (!punching) Punch(true);
    }
}

int PunchingBlock::GetHitTriggerMask() const {
    int mask = 0;
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        // With characters on plates 0 and 2 the mask is 1 + 4 = 5. A plate hit only by a shot adds
        // no bit.
        if (triggers[i] && triggers[i]->lastNumCharacters >= 1) mask |= 1 << i;
    }
    return mask;
}

void PunchingBlock::AnimateMaskedTriggers(int mask) {
    // Stops before bit 31, the sign bit of the mask.
    for (std::size_t i = 0; i < triggers.size() && i < 31; ++i) {
        if (triggers[i] && (mask & (1 << i))) triggers[i]->OnClientTouchedTrigger();
    }
}

void PunchingBlock::Punch(bool locallyTriggered) {
    if (locallyTriggered && LobbyManager::Instance()) {
        SendToHost(MsgPunchingBlockTriggered{.blockID = id,
                                             .playerNumber = LobbyManager::Instance()->ALocalNetworkNumber(),
                                             .hitTriggerMask = GetHitTriggerMask()});
    }
    if (punching) return;
    gloveAnimator->SetTrigger("Punch");
    Audio::PostEvent("SFX_Pieces_Boxing_Glove_Punch", SceneObject());
    punching = true;
    // This punch answers a waiting shot; time left on the timer would make Act punch once more
    // afterwards.
    projectileGraceTimer = 0;
}

void PunchingBlock::ProcessTriggerMessage(const MsgPunchingBlockTriggered& message) {
    if (!isActive) return;
    AnimateMaskedTriggers(message.hitTriggerMask);
    if (!punching) Punch(false);
}

void PunchingBlock::OnProjectileTouchedTrigger(PunchingBlockTrigger& plate) {
    if (!isActive) return;
    plate.OnClientTouchedTrigger();
    if (punching) {
        projectileGraceTimer = projectileGraceTime;
    } else {
        Punch(true);
    }
}

void PunchingBlock::SetHazard(bool on) {
    // Each punch starts with an empty list, so whoever was struck by the last one can be struck
    // again.
    if (on && hazard) hazard->struck.clear();
    if (pusherCollider) pusherCollider->SetEnabled(on);
    if (projectileCollider) projectileCollider->SetEnabled(on);
}

void PunchingBlock::Reset() {
    ActiveBlock::Reset();
    gloveAnimator->ResetTrigger("Punch");
    gloveAnimator->SetTrigger("Reset");
    // A punch cut short may never reach the clip's own call that switches the hazard off.
    DisableHazard();
    for (const auto& plate : triggers) {
        if (plate) plate->Reset();
    }
    triggerTouched = punching = false;
    projectileGraceTimer = 0;
}

void PunchingBlock::Pause() {
    ActiveBlock::Pause();
    gloveAnimator->speed = 0;
}

void PunchingBlock::Unpause() {
    ActiveBlock::Unpause();
    gloveAnimator->speed = 1;
}

}  // namespace tarnwick
