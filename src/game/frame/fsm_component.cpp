#include "game/frame/fsm_component.h"

#include "game/frame/game_entry.h"
namespace tarnwick {

void FsmComponent::Publish() { GameEntry::Fsm = *this; }

void FsmComponent::OnUpdate(float deltaTime, float realDeltaTime) {
    // A copy, because states create and destroy machines during the pass.
    const auto machines = m_FsmDict;
    for (const auto& [fullName, fsm] : machines) {
        if (!fsm->IsDestroyed) fsm->Update(deltaTime, realDeltaTime);
    }
}

void FsmComponent::OnClear() { m_FsmDict.Clear(); }

void FsmComponent::Register(const std::shared_ptr<FsmBase>& fsm) {
    if (!m_FsmDict.Contains(fsm->FullName)) m_FsmDict[fsm->FullName] = fsm;
}

void FsmComponent::DestroyByFullName(const std::string& fullName) {
    if (const auto* fsm = m_FsmDict.Find(fullName)) {
        (*fsm)->ShutDown();
        m_FsmDict.Remove(fullName);
    }
}

}  // namespace tarnwick
