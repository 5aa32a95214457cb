#pragma once

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

/// Listens, waits to be given a room, and looks it up.
class ProcedureHostConnectReady : public ProcedureCoreBase {
public:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;

private:
    void StartHosting();
    void LookRoomUp();

    bool isStartedP2P = false;
    bool isStartedP2PSuccess = false;
    bool foundRoom = false;
    /// In real time; never while a query is under way.
    float nextQueryAt = 0;
    int failedLookups = 0;
};

}  // namespace tarnwick
