/*
 * Builds one machine holding an instance of every procedure listed in TypeUtility, and drives it
 * from the component's update.
 */
#include "game/startup/procedure_component.h"

#include "game/frame/game_entry.h"
#include "game/startup/type_utility.h"

namespace tarnwick {

void ProcedureComponent::Publish() { GameEntry::procedure = *this; }

void ProcedureComponent::OnStart() { StartRoutine(StartMachine()); }

void ProcedureComponent::OnUpdate(float deltaTime, float realDeltaTime) {
    // Updates arrive before StartMachine has built the machine.
    if (fsm) fsm->Update(deltaTime, realDeltaTime);
}

Routine ProcedureComponent::StartMachine() {
    co_await EndOfFrame();

    const auto* first = TypeUtility::GetType(startProcedure);
    // Checked before anything is created, so a misspelt name leaves no machine behind.
    if (!first) throw std::out_of_range("there is no procedure named " + startProcedure);

    ProcedureFsm::StateList procedures;
    for (const auto name : TypeUtility::GetTypeNames()) procedures.push_back(TypeUtility::GetType(name)->create());
    // Assigned before Start, so that a first procedure which calls ChangeToState on entry finds
    // the machine.
    fsm = std::make_unique<ProcedureFsm>(*this, std::move(procedures), "Procedure");
    fsm->Start(*first->type);
}

}  // namespace tarnwick
