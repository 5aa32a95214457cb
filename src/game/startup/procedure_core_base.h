#pragma once

#include "game/core/fsm.h"

namespace tarnwick {

class ProcedureComponent;
using ProcedureFsm = Fsm<ProcedureComponent>;

/// One stage on the way from launch to a game room. Every procedure class has a row in type_utility.cpp.
class ProcedureCoreBase : public IFsmState<ProcedureComponent> {
public:
    /// Null until OnInit, which the machine does not call: procedures ask the machine they are handed.
    ProcedureComponent* Owner() const override { return owner; }
    void OnInit(ProcedureFsm& fsm) override { owner = &fsm.Owner(); }
    void OnEnter(ProcedureFsm& /*fsm*/) override {}
    void OnUpdate(ProcedureFsm& /*fsm*/) override {}
    void OnLeave(ProcedureFsm& /*fsm*/) override {}

private:
    ProcedureComponent* owner = nullptr;
};

}  // namespace tarnwick
