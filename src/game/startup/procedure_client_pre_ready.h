#pragma once

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// Waits for the hub.
class ProcedureClientPreReady : public ProcedureCoreBase {
public:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;
};

}  // namespace tarnwick
