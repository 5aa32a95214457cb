#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// The sign that tells a lone player that a match needs another. It stands while the tree house has fewer players
/// than the mode needs, and goes once there are enough: challenge and free play need one.
class NewcomerSign : public Component {
public:
    /// The board, its post and its words.
    Ref<GameObject> face;

private:
    void Update() override;
};

}  // namespace tarnwick
