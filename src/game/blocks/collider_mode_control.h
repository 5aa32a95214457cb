#pragma once

#include "engine/scene/component.h"
#include "game/blocks/collider_mode.h"

namespace tarnwick {

/// Switches the colliders of its object on for the phases that it names.
class ColliderModeControl : public Component {
public:
    bool placementPhase = false;
    bool placedPhase = false;
    bool runPhase = false;
    /// Outside free play they are never off.
    bool alwaysOnInVersus = false;

    ColliderModeEnum CurrentPhase() const { return currentPhase; }
    virtual void SwitchToMode(ColliderModeEnum newPhase, bool forceUpdate = false);
    void Switch(bool on) { on ? Enable() : Disable(); }
    virtual void Enable() { SetColliders(true); }
    virtual void Disable() { SetColliders(false); }

protected:
    void Awake() override { SwitchToMode(ColliderModeEnum::PlacementPhase, true); }

    ColliderModeEnum currentPhase = ColliderModeEnum::PlacedPhase;

private:
    void SetColliders(bool on);
};

}  // namespace tarnwick
