#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A vat that rises to just above `upperLimit` and stays there: each time it stops it waits `pauseTime` and then
/// finds itself still too high. It keeps going whatever the match does.
class VatMove : public Component {
public:
    bool movingUp = true;
    float moveSpeed = 2;  // units per second
    float upperLimit = 8;
    float lowerLimit = -8;
    float pauseTime = 3;  // seconds

protected:
    void Update() override;

private:
    Routine RiseAgainLater();

    bool waiting = false;
};

/// A vat that sinks and rises between two heights, for as long as the level stands.
class VatMoveUpDown : public Component {
public:
    /// Units per second, downwards while positive.
    float moveSpeed = 1;
    float lowerLimit = -8;
    float upperLimit = 8;

protected:
    void Update() override;
};

}  // namespace tarnwick
