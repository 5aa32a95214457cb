/*
 * Finds the shared manager through ManagerCenterComponent, creating it on first request, and draws
 * a random starting player id at initialisation.
 */
#include "game/services/data_manager.h"

#include "engine/core/random.h"
#include "game/services/manager_center_component.h"

namespace tarnwick {

DataManager& DataManager::Instance() { return ManagerCenterComponent::RequireManager<DataManager>(); }

void DataManager::OnInit() { selfPlayerId = std::to_string(Random::Range(10000, 99999)); }

}  // namespace tarnwick
