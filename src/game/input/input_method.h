#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class InputEvent;
class InputReceiver;

/// A source of input events for some of the local players, who are numbered 1 to 4.
class InputMethod {
public:
    virtual ~InputMethod() = default;

    virtual void AddPlayer(int player) = 0;
    virtual void RemovePlayer(int player) = 0;
    virtual void ClearPlayers() = 0;
    virtual bool ControlsPlayer(int player) const = 0;
    virtual int GetControlMask() const = 0;

    virtual void AddReceiver(Ref<InputReceiver> r) = 0;
    virtual void RemoveReceiver(Ref<InputReceiver> r) = 0;
    virtual void ClearReceivers() = 0;
    virtual void Notify(InputEvent e) = 0;
};

}  // namespace tarnwick
