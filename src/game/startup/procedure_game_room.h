#pragma once

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// Lasts as long as the session. A client tells the host who its player is.
class ProcedureGameRoom : public ProcedureCoreBase {
public:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;

private:
    bool isSend = false;
};

}  // namespace tarnwick
