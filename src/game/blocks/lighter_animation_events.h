#pragma once

#include "engine/scene/component.h"
#include "game/blocks/lighter.h"

namespace tarnwick {

/// What the flame's animation calls as the flame comes up and goes out.
class LighterAnimationEvents : public Component {
public:
    Ref<Lighter> lighter;

    void OnLighterOn() { lighter->SetLighterHazardState(true); }
    void OnLighterOff() { lighter->SetLighterHazardState(false); }
};

}  // namespace tarnwick
