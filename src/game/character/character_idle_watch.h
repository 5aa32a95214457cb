#pragma once

#include "engine/core/math.h"

namespace tarnwick {

class Character;

/// Counts how long the player of an online match has left their animal alone, warns them over it before the room's
/// limit, and says when the limit has passed. The owner's copy counts and tells the others when the warning starts
/// and ends.
class CharacterIdleWatch {
public:
    explicit CharacterIdleWatch(Character& character) : c(character) {}

    /// Where the warning stands over the first player of this machine, as the template put it.
    void Place(Vec2 place) { warningPlace = place; }
    /// Once a frame.
    void Update();
    bool ControllerIdle() const;
    bool ExceededLimit() const;
    /// Starts over, as when the character comes into play.
    void Forget() { idleTime = 0; }

    void Enable(float timeLeft);
    void SetTime(float timeLeft, float showWarningTime);
    void Disable(bool initializing);
    void Show();
    void Hide(bool initializing);

private:
    Character& c;
    bool enabled = false;
    bool visible = true;
    Vec2 warningPlace;  // each further player of the machine has theirs higher
    float idleTime = 0;
    float roomLimit = 0;  // seconds; a change starts the count over
};

}  // namespace tarnwick
