#pragma once

#include "game/cursors/cursor.h"

namespace tarnwick {

/// For trying pickables out: it follows the bare mouse and logs what is clicked. No scene of the game has one.
class MouseTest : public Cursor {
public:
    bool hovering = false;

    void OnAccept() override;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace tarnwick
