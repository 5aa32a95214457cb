#pragma once

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// Where a resume of an interrupted online game would be offered. None is.
class ProcedureCheckContinue : public ProcedureCoreBase {
public:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;
};

}  // namespace tarnwick
