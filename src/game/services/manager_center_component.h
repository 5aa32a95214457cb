#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "game/frame/component_base.h"
#include "game/services/manager_base.h"

namespace tarnwick {

/// Keeps one manager of each exact class for the whole run, and updates them in the order they came.
class ManagerCenterComponent : public ComponentBase {
public:
    void Publish() override;
    /// A second one of a class is dropped.
    static void RegisterManager(std::unique_ptr<ManagerBase> manager);

    template <class T>
    static void RegisterManager() {
        auto manager = std::make_unique<T>();
        manager->OnInit();
        RegisterManager(std::move(manager));
    }
    /// Null when there is none.
    template <class T>
    static T* GetManager() {
        const auto* manager = managerDict.Find(typeid(T));
        return manager ? static_cast<T*>(manager->get()) : nullptr;
    }
    /// Registers one if launch has not done so yet.
    template <class T>
    static T& RequireManager() {
        if (!GetManager<T>()) RegisterManager<T>();
        return *GetManager<T>();
    }
    template <class T>
    static void UnregisterManager() {
        managerDict.Remove(typeid(T));
    }

    void OnUpdate(float deltaTime, float realDeltaTime) override;
    void OnClear() override;

private:
    using Managers = OrderedMap<std::type_index, std::shared_ptr<ManagerBase>>;
    static inline Managers managerDict;
    static inline const bool forgetsManagers = Resets::Add(Resets::Engine, [] { managerDict.Clear(); });
};

}  // namespace tarnwick
