#include "game/frame/fsm_component.h"

namespace tarnwick {

void FsmComponent::OnUpdate(float deltaTime, float realDeltaTime) {
    // A copy, because states create and destroy machines during the pass.
    const auto machines = fsmDict;
    for (const auto& [fullName, fsm] : machines) {
        if (!fsm->IsDestroyed) fsm->Update(deltaTime, realDeltaTime);
    }
}

void FsmComponent::OnClear() { fsmDict.Clear(); }

void FsmComponent::Register(const std::shared_ptr<FsmBase>& fsm) {
    if (!fsmDict.Contains(fsm->FullName)) fsmDict[fsm->FullName] = fsm;
}

void FsmComponent::DestroyByFullName(const std::string& fullName) {
    if (const auto* fsm = fsmDict.Find(fullName)) {
        (*fsm)->ShutDown();
        fsmDict.Remove(fullName);
    }
}

}  // namespace tarnwick
