#pragma once

#include "engine/core/resets.h"
#include "game/input/controller.h"

namespace tarnwick {

/// A handheld console's own pads. This platform has none, so no device makes one and it sends nothing; what it keeps
/// is the console's setting of which way round the face buttons are, which the button pictures follow.
class SwitchController : public Controller {
public:
    /// The face buttons swapped, as the console can be set up.
    static inline bool useAltButtonLayout = false;
    static inline const bool forgetsLayout = Resets::Add(Resets::Engine, [] { useAltButtonLayout = false; });
    /// The pad of the console itself, when its two halves are in its hands.
    Ref<SwitchController> handheldController;

    static bool UseAltButtonLayout() { return useAltButtonLayout; }

    ControllerType GetControllerType() const override { return ControllerType::SwitchFull; }
    Vec2 GetVector(bool /*absolute*/ = false) override { return {0, 0}; }
    bool IsUsingPosition() const override { return false; }
    /// No players, no animals, and no user assumed.
    void Reset() override;
};

}  // namespace tarnwick
