#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A font of one width made of sprites. A drawn string lasts for one frame.
class SpriteFont : public Component {
public:
    enum class Align { LEFT, CENTER, RIGHT };

    /// By character code. A character without a sprite leaves a gap.
    std::array<Sprite, 256> ascii;
    float characterWidth = 1;

    void DrawString(const std::string& text, Vec3 position, Vec3 scale = {1, 1, 1}, Align alignment = Align::LEFT,
                    Color color = colors::kWhite, SortingLayer sortingLayer = {}) const;

private:
    static inline Ref<GameObject> textContainer;
};

}  // namespace tarnwick
