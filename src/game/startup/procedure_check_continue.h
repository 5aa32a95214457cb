#pragma once

#include "game/frame/procedure_core_base.h"

namespace tarnwick {

// TODO(startup): what this procedure does.
class ProcedureCheckContinue : public ProcedureCoreBase {};

}  // namespace tarnwick
