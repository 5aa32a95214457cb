#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class SpriteRenderer;

/// For developers: shows how the atlas turns a picture's hue. Of n sprites, sprite i is turned by half a turn times
/// (i + 1) / n, so that the row runs from a small turn to a half one.
class SpriteHueShiftTest : public Component {
public:
    std::vector<Ref<SpriteRenderer>> sprites;
    /// Seconds, round and round in one.
    float timer = 0;

private:
    void Awake() override;
    void Update() override;
};

}  // namespace tarnwick
