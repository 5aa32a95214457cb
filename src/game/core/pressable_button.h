#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tarnwick {

class Collider;

/// A button that the players' pick cursors press, as the components beside it on its object see it: they may arm or
/// disarm it and take away the colliders through which a cursor finds it. The cursors' buttons answer it.
class PressableButton {
public:
    virtual ~PressableButton() = default;

    /// Arms or disarms it, and leaves it showing.
    virtual void ArmButton(bool armed) = 0;
    /// Shows and arms it, as when it is put to use again.
    virtual void ShowButton() = 0;
    /// Where a cursor can press it.
    virtual std::vector<Ref<Collider>>& PressArea() = 0;
};

}  // namespace tarnwick
