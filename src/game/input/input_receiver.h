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
    /// The network number of the player it acts for, as a character or a cursor does; 0 for none.
    virtual int NetworkNumber() const { return 0; }
};

}  // namespace tarnwick
