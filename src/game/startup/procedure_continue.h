#pragma once

#include <optional>

#include "engine/core/resets.h"
#include "game/startup/procedure_core_base.h"
#include "game/startup/record_data_manager.h"

namespace tarnwick {

/// Goes to the hub and connects to the host of the reconnect record.
class ProcedureContinue : public ProcedureCoreBase {
public:
    /// Set while a game is being resumed.
    static inline std::optional<ContinueRoomInfo> data;
    static inline const bool forgetsRoom = Resets::Add(Resets::Engine, [] { data.reset(); });

    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;
    void OnLeave(ProcedureFsm& fsm) override;

private:
    bool isStartedP2P = false;
};

}  // namespace tarnwick
