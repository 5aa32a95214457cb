#pragma once

namespace tarnwick {

class InputEvent;

/// Whatever listens to a controller. It is also an Object (every component is), which is how a controller knows when
/// it has gone.
class InputReceiver {
public:
    virtual ~InputReceiver() = default;
    /// `e` lives only as long as the call.
    virtual void ReceiveEvent(InputEvent& e) = 0;
};

}  // namespace tarnwick
