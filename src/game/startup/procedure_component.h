#pragma once

#include <memory>
#include <string>

#include "game/frame/component_base.h"
#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// Runs the machine of all procedures. It is built and entered at the end of the frame in which the components start.
class ProcedureComponent : public ComponentBase {
public:
    /// The full name of the first procedure.
    std::string startProcedure = "GameMain.Procedure.ProcedureLaunch";

    /// Does nothing before the machine is built.
    template <class T>
    void ChangeToState() {
        if (fsm) fsm->ChangeState<T>();
    }

    template <class T>
    bool CurrentStateIsTarget() const {
        const auto* current = fsm ? fsm->CurrentState() : nullptr;
        return current && typeid(*current) == typeid(T);
    }

    void OnStart() override;
    void OnUpdate(float deltaTime, float realDeltaTime) override;

private:
    Routine StartMachine();

    std::unique_ptr<ProcedureFsm> fsm;
};

}  // namespace tarnwick
