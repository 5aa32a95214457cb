#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class ShapeRenderer;

/// The light that a level's lit pieces share, falling from one height to another: a cone of `_GradientColor`, full
/// at `_GradientTop` and gone at `_GradientBottom` (world heights), `source` wide at its top and `width` at its foot.
class SpriteLitMaterial : public Component {
public:
    Ref<ShapeRenderer> wash;
    float width = 10;
    float source = 1;

    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    Color GradientColor() const { return gradientColor; }
    float GradientTop() const { return gradientTop; }
    float GradientBottom() const { return gradientBottom; }

private:
    void Apply();

    Color gradientColor{1, 1, 1, 0};
    float gradientTop = 1;
    float gradientBottom = 0;
};

/// Keeps the light of the two lit materials between its markers: pushed two frames after it starts, and again whenever
/// a marker has moved up or down.
class LightGradientControl : public Component {
public:
    Color lightGradientTint{1, 1, 1, 1};
    Ref<GameObject> gradientTop;
    Ref<GameObject> gradientBottom;
    Ref<SpriteLitMaterial> spriteLitmaterial;
    Ref<SpriteLitMaterial> spriteLitmaterialHSV;

    void SetAllmaterials();
    void SetSpriteGradient(SpriteLitMaterial& material) const;

private:
    void Start() override;
    void Update() override;
    Routine PushSoon();

    bool pushed = false;
    Vec2 lastTopPosition;
    Vec2 lastBottomPosition;
};

}  // namespace tarnwick
