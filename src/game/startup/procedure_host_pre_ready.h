#pragma once

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// The dedicated host's first procedure: it prepares itself, and goes through the main menu into the hub.
class ProcedureHostPreReady : public ProcedureCoreBase {
public:
    static constexpr const char* kName = "GameMain.Procedure.ProcedureHostPreReady";

    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;

private:
    void LeaveMainMenu();

    bool leftMainMenu = false;
};

}  // namespace tarnwick
