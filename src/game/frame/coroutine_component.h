#pragma once

#include <memory>

#include "game/frame/component_base.h"
#include "game/frame/game_entry.h"

namespace tarnwick {

/// Carries routines that must outlive the scene object that asks for them.
class CoroutineComponent : public ComponentBase {
public:
    void Publish() override { GameEntry::coroutine = *this; }
};

/// Lets a routine wait for anything with an IsDone, such as a scene load: `co_await GetAwaiter(load);`
template <class Operation>
Routine GetAwaiter(std::shared_ptr<Operation> operation) {
    while (!operation->IsDone()) co_await NextFrame();
}

}  // namespace tarnwick
