#pragma once

#include <memory>
#include <string>

#include "engine/core/collections.h"
#include "game/core/fsm.h"
#include "game/frame/component_base.h"

namespace tarnwick {

/// Holds named state machines and updates them once a frame.
class FsmComponent : public ComponentBase {
public:
    void Publish() override;
    /// The machine is not started. When its full name is taken it is returned all the same, but never updated.
    template <class T>
    std::shared_ptr<Fsm<T>> CreateFsm(std::string fsmName, typename Fsm<T>::StateList states, T& owner) {
        auto fsm = std::make_shared<Fsm<T>>(owner, std::move(states), std::move(fsmName));
        Register(fsm);
        return fsm;
    }

    template <class T>
    void DestroyFsm(const std::string& fsmName) {
        DestroyByFullName(TypeName(typeid(T)) + "." + fsmName);
    }

    void OnUpdate(float deltaTime, float realDeltaTime) override;
    void OnClear() override;

private:
    void Register(const std::shared_ptr<FsmBase>& fsm);
    void DestroyByFullName(const std::string& fullName);

    OrderedMap<std::string, std::shared_ptr<FsmBase>> fsmDict;
};

}  // namespace tarnwick
