#pragma once

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// Starts a player's copy signed out, and waits for the main menu.
class ProcedureLaunch : public ProcedureCoreBase {
public:
    static void RegisterManagers();

    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;
};

}  // namespace tarnwick
