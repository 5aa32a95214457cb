#pragma once

#include "engine/net/net_component.h"

namespace tarnwick {

/// For developers: a networked marker that its owner's machine moves with the arrow keys, and every other machine
/// sees move. The owner's copy is named with "_Owner" at the end, to tell the copies apart in a dump of the scene.
class TestLobbyPlayer : public NetComponent {
public:
    static constexpr float kSpeed = 10;  // units a second at a full push

private:
    bool Drives() const;
    void Start() override;
    void Update() override;
};

}  // namespace tarnwick
