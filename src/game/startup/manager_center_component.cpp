#include "game/startup/manager_center_component.h"

#include "game/frame/game_entry.h"
namespace tarnwick {

void ManagerCenterComponent::Publish() { GameEntry::ManagerCenter = *this; }

void ManagerCenterComponent::RegisterManager(std::unique_ptr<ManagerBase> manager) {
    const ManagerBase& registered = *manager;
    if (!m_ManagerDict.Contains(typeid(registered))) m_ManagerDict[typeid(registered)] = std::move(manager);
}

void ManagerCenterComponent::OnUpdate(float deltaTime, float realDeltaTime) {
    // A copy, as one manager may be the first to ask for another.
    for (const auto& [type, manager] : Managers(m_ManagerDict)) manager->OnUpdate(deltaTime, realDeltaTime);
}

void ManagerCenterComponent::OnClear() {
    for (const auto& [type, manager] : Managers(m_ManagerDict)) manager->OnClear();
}

}  // namespace tarnwick
