#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

class SpriteRenderer;

/// One animal's pictures for the frame numbers that the shared clips ask for.
struct AnimationSet {
    std::vector<Sprite> body;
    std::vector<Sprite> scarf;
    std::vector<Sprite> ghost;
};

/// Shows the frame that its animator asks for, and keeps the scarf and a ghost's halo and wings in step with the body.
class AnimalFigure : public Component {
public:
    /// The scarf of an animal that nobody plays.
    static constexpr Color kPlainScarf = Color::Hex(0xf3e6cf);
    /// After the character's own late work and before the outfits.
    static constexpr int kOrder = kLate + 10;

    /// Without one nothing is shown.
    std::shared_ptr<const AnimationSet> animationSet;
    int frame = 0;
    Color scarfColor = kPlainScarf;
    bool ghostly = false;
    /// The body is off only because an outfit is drawn in its place, so the scarf stays.
    bool bodyReplaced = false;

    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> scarf;
    Ref<SpriteRenderer> ghost;

private:
    int ExecutionOrder() const override { return kOrder; }
    void LateUpdate() override;
    void Follow(SpriteRenderer& layer, Sprite sprite, int orderAboveBody, Color color) const;
};

}  // namespace tarnwick
