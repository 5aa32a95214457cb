#pragma once

#include <optional>

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// Asks whether to resume the online game of the reconnect record. Nothing leads here.
class ProcedureContinuePreReady : public ProcedureCoreBase {
public:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;

private:
    void Accept();
    void Decline();

    /// The player's answer, once there is one.
    std::optional<bool> isOK;
};

}  // namespace tarnwick
