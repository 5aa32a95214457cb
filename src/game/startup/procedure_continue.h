#pragma once

#include "game/frame/procedure_core_base.h"

namespace tarnwick {

// TODO(startup): what this procedure does.
class ProcedureContinue : public ProcedureCoreBase {};

}  // namespace tarnwick
