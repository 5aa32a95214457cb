#pragma once

#include "game/frame/procedure_core_base.h"

namespace tarnwick {

// TODO(startup): what this procedure does.
class ProcedureSDK : public ProcedureCoreBase {
public:
    static inline bool IsLogined = false;
    static inline bool IsShowLogin = false;
};

}  // namespace tarnwick
