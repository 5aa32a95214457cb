#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Resumes the routines that components have started, in the order they were started. For the engine's own use.
class RoutineRunner {
public:
    static RoutineHandle Start(Component& owner, Routine routine);

    static void ResumeAfterStep();
    static void ResumeAfterUpdate();
    static void ResumeAtEndOfFrame();
    static void Clear();
};

}  // namespace tarnwick
