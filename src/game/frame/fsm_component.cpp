/*
 * Keeps state machines by full name and updates those not yet destroyed.
 */
#include "game/frame/fsm_component.h"

#include "game/frame/game_entry.h"
namespace tarnwick {

void FsmComponent::Publish() { GameEntry::fsm = *this; }

void FsmComponent::OnUpdate(float deltaTime, float realDeltaTime) {
    // A copy, because states create and destroy machines during the pass.
    const auto machines = fsmDict;
    for (const auto& [fullName, fsm] : machines) {
        // The copy still holds machines that were destroyed earlier in this pass.
        if (!fsm->isDestroyed) fsm->Update(deltaTime, realDeltaTime);
    }
}

void FsmComponent::OnClear() { fsmDict.Clear(); }

void FsmComponent::Register(const std::shared_ptr<FsmBase>& fsm) {
    // The first machine under a name keeps it.
    if (!fsmDict.Contains(fsm->fullName)) fsmDict[fsm->fullName] = fsm;
}

void FsmComponent::DestroyByFullName(const std::string& fullName) {
    // Shutting down comes before removal because this pointer leads into the dictionary.
    if (const auto* fsm = fsmDict.Find(fullName)) {
        (*fsm)->ShutDown();
        fsmDict.Remove(fullName);
    }
}

}  // namespace tarnwick
