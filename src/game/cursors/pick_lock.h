#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class Cursor;

/// Lets one of several cursors pick in a physics step. A holder that is destroyed no longer holds it.
class PickLock {
public:
    bool IsHeld() const { return static_cast<bool>(holder); }
    void Take(Ref<Cursor> cursor) { holder = cursor; }
    /// Does nothing for a cursor that does not hold it.
    void Release(Ref<Cursor> cursor) {
        if (holder == cursor) holder = nullptr;
    }

private:
    Ref<Cursor> holder;
};

}  // namespace tarnwick
