#include "game/services/manager_center_component.h"

#include "game/frame/game_entry.h"
namespace tarnwick {

void ManagerCenterComponent::Publish() { GameEntry::managerCenter = *this; }

void ManagerCenterComponent::RegisterManager(std::unique_ptr<ManagerBase> manager) {
    const ManagerBase& registered = *manager;
    if (!managerDict.Contains(typeid(registered))) managerDict[typeid(registered)] = std::move(manager);
}

void ManagerCenterComponent::OnUpdate(float deltaTime, float realDeltaTime) {
    // A copy, as one manager may be the first to ask for another.
    for (const auto& [type, manager] : Managers(managerDict)) manager->OnUpdate(deltaTime, realDeltaTime);
}

void ManagerCenterComponent::OnClear() {
    for (const auto& [type, manager] : Managers(managerDict)) manager->OnClear();
}

}  // namespace tarnwick
