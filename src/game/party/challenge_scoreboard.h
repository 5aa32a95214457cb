#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// The board of times that follows each attempt at a challenge.
// TODO(party): its base class, and all of it.
class ChallengeScoreboard : public Component {
public:
    void Hide(bool /*afterTally*/, bool /*allLocal*/) {}
};

}  // namespace tarnwick
