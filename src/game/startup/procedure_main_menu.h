#pragma once

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// Loads the main player's save, each time the main menu is reached.
class ProcedureMainMenu : public ProcedureCoreBase {
public:
    void OnEnter(ProcedureFsm& fsm) override;
};

}  // namespace tarnwick
