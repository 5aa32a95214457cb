#include "game/startup/procedure_component.h"

#include "game/startup/type_utility.h"

namespace tarnwick {

void ProcedureComponent::OnStart() { StartRoutine(StartMachine()); }

void ProcedureComponent::OnUpdate(float deltaTime, float realDeltaTime) {
    if (m_Fsm) m_Fsm->Update(deltaTime, realDeltaTime);
}

Routine ProcedureComponent::StartMachine() {
    co_await EndOfFrame();

    const auto* first = TypeUtility::GetType(m_StartProcedure);
    if (!first) throw std::out_of_range("there is no procedure named " + m_StartProcedure);

    ProcedureFsm::StateList procedures;
    for (const auto name : TypeUtility::GetTypeNames()) procedures.push_back(TypeUtility::GetType(name)->create());
    m_Fsm = std::make_unique<ProcedureFsm>(*this, std::move(procedures), "Procedure");
    m_Fsm->Start(*first->type);
}

}  // namespace tarnwick
