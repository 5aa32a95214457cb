#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tarnwick {

class FsmBase {
public:
    std::string shortName;
    std::string fullName;  ///< the owner's class, a point and Name
    bool isDestroyed = false;

    virtual ~FsmBase() = default;
    virtual void Update(float deltaTime, float realDeltaTime) = 0;
    virtual void ShutDown() = 0;
};

template <class T>
class Fsm;

/// A state of a machine whose owner is a T.
template <class T>
class IFsmState {
public:
    virtual ~IFsmState() = default;
    virtual T* Owner() const = 0;
    virtual void OnInit(Fsm<T>& fsm) = 0;
    virtual void OnEnter(Fsm<T>& fsm) = 0;
    virtual void OnUpdate(Fsm<T>& fsm) = 0;
    virtual void OnLeave(Fsm<T>& fsm) = 0;

    template <class S>
    void ChangeState(Fsm<T>& fsm) {
        fsm.template ChangeState<S>();
    }
};

/// A state machine that knows each of its states by its exact class. The owner must outlive it.
template <class T>
class Fsm : public FsmBase {
public:
    using State = IFsmState<T>;
    using StateList = std::vector<std::shared_ptr<State>>;

    Fsm(T& owner, StateList states, std::string name) : states(std::move(states)), owner(&owner) {
        shortName = std::move(name);
        fullName = TypeName(typeid(owner)) + "." + shortName;
    }
    Fsm(T& owner, StateList states) : Fsm(owner, std::move(states), TypeName(typeid(owner))) {}

    State* CurrentState() const { return currentState.get(); }
    T& Owner() const { return *owner; }

    State* GetState(const std::type_info& type) const { return Find(type).get(); }

    template <class S>
    S* GetState() const {
        return static_cast<S*>(GetState(typeid(S)));
    }

    /// A machine starts once, even if it has been shut down since.
    void Start(const std::type_info& type) {
        if (isStarted) throw std::logic_error("状态已经启动过，不能重复启动！");
        currentState = Require(type);
        isStarted = true;
        isDestroyed = false;
        currentState->OnEnter(*this);
    }

    template <class S>
    void Start() {
        Start(typeid(S));
    }

    /// Does nothing before the start or when the state is current. Throws, changing nothing, when it is unknown.
    void ChangeState(const std::type_info& type) {
        if (!currentState || Is(*currentState, type)) return;
        auto next = Require(type);
        currentState->OnLeave(*this);
        currentState = std::move(next);
        currentState->OnEnter(*this);
    }

    template <class S>
    void ChangeState() {
        ChangeState(typeid(S));
    }

    void Update(float /*deltaTime*/, float /*realDeltaTime*/) override {
        // The copy keeps alive a state that moves on and shuts the machine down within its own update.
        if (const auto state = currentState; state && !isDestroyed) state->OnUpdate(*this);
    }

    /// Stops the machine without leaving the current state.
    void ShutDown() override {
        isDestroyed = true;
        states.clear();
    }

private:
    static bool Is(const State& state, const std::type_info& type) { return type == typeid(state); }

    std::shared_ptr<State> Find(const std::type_info& type) const {
        for (const auto& state : states) {
            if (Is(*state, type)) return state;
        }
        return nullptr;
    }

    std::shared_ptr<State> Require(const std::type_info& type) const {
        auto state = Find(type);
        if (!state) throw std::out_of_range(fullName + " has no state " + TypeName(type));
        return state;
    }

    StateList states;
    std::shared_ptr<State> currentState;
    T* owner;
    bool isStarted = false;
};

}  // namespace tarnwick
