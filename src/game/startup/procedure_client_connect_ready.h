#pragma once

#include "game/startup/procedure_core_base.h"

namespace tarnwick {

class LobbyManager;

/// Starts the session, once a visit: this device hosts a local one, or joins the current room's host.
class ProcedureClientConnectReady : public ProcedureCoreBase {
public:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;

private:
    static bool SetConnectAddress(LobbyManager& lobby);

    bool isStartedP2P = false;
};

}  // namespace tarnwick
