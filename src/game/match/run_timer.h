#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Limits how long a round may be run.
// TODO(match): all of it.
class RunTimer : public Component {
public:
    bool clockTripped = false;
};

}  // namespace tarnwick
