#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tarnwick {

/// Calls an action every so many seconds of game time, the first time one interval after it is set up. It ends with
/// its object; `stop` leaves it running, as the back end's callers expect.
class Invoker : public Component {
public:
    /// A new set-up takes the place of the last. An interval below one second counts as one.
    void Setup(std::function<void()> callback, int interval);
    void Invoked();
    void Stop() {}

private:
    Routine Repeat(int interval);

    std::function<void()> action;
    RoutineHandle repeating;
};

}  // namespace tarnwick
