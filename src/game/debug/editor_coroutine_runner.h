#pragma once

#include "engine/scene/routine.h"

namespace tarnwick {

/// Lets a tool drive a routine outside the frame loop, one step a call.
class EditorCoroutineRunner {
public:
    explicit EditorCoroutineRunner(Routine routine) : routine(std::move(routine)) {}

    void OnEditorUpdate() { routine.Step(); }

private:
    Routine routine;
};

}  // namespace tarnwick
