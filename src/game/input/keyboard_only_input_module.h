#pragma once

#include "engine/ui/pointer_gate.h"

namespace tarnwick {

/// The input mode of an interface that the game's own cursors work, by key, pad or the mouse's stand-in: the pointers
/// reach it only while a text field holds the input lock, so that the mouse places the caret in what is being typed
/// and otherwise leaves the interface to the cursors, which press for it once.
class KeyboardOnlyInputModule : public PointerGate {
public:
    bool LetsPointersThrough() const override;
};

}  // namespace tarnwick
