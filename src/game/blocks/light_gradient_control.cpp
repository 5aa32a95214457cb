/*
 * Draws light as a tinted cone between two marker heights. LightGradientControl pushes the tint
 * and heights into its materials by name, and a material reshapes its wash at each value. The
 * first push waits two frames, and later ones follow only when a marker's height changes.
 */
#include "game/blocks/light_gradient_control.h"

#include "engine/render/shape_renderer.h"

namespace tarnwick {

void SpriteLitMaterial::SetColor(std::string_view name, Color value) {
    if (name == "_GradientColor") gradientColor = value;
    Apply();
}

void SpriteLitMaterial::SetFloat(std::string_view name, float value) {
    if (name == "_GradientTop") {
        gradientTop = value;
    } else if (name == "_GradientBottom") {
        gradientBottom = value;
    }
    Apply();
}

void SpriteLitMaterial::Apply() {
    if (!wash) return;
    const Vec2 self = wash->SceneObject().Position2D();
    // Heights arrive in world units, while the points are relative to the wash's object: a top of
    // 8 with the object at 3 becomes 5.
    const float top = gradientTop - self.y, bottom = gradientBottom - self.y;
    // A cone from its source down, whose sides fade with it.
    wash->SetPoints({{-width / 2, bottom}, {width / 2, bottom}, {source / 2, top}, {-source / 2, top}});
    wash->topColor = gradientColor;
    wash->bottomColor = gradientColor.WithAlpha(0);
}

void LightGradientControl::Start() { StartRoutine(PushSoon()); }

Routine LightGradientControl::PushSoon() {
    // The markers stand where their scene puts them only once everything has started.
    co_await NextFrame();
    co_await NextFrame();
    SetAllmaterials();
    // Until now Update stays idle, so markers that have yet to settle cause no push.
    pushed = true;
}

void LightGradientControl::Update() {
    if (!pushed || !gradientTop || !gradientBottom) return;
    // Only the height feeds the gradient, so a sideways move needs no push.
    if (gradientTop->Position2D().y == lastTopPosition.y && gradientBottom->Position2D().y == lastBottomPosition.y) {
        return;
    }
    SetAllmaterials();
}

void LightGradientControl::SetAllmaterials() {
    if (spriteLitmaterial) SetSpriteGradient(*spriteLitmaterial);
    if (spriteLitmaterialHSV) SetSpriteGradient(*spriteLitmaterialHSV);
    if (gradientTop) lastTopPosition = gradientTop->Position2D();
    if (gradientBottom) lastBottomPosition = gradientBottom->Position2D();
}

void LightGradientControl::SetSpriteGradient(SpriteLitMaterial& material) const {
    material.SetColor("_GradientColor", lightGradientTint);
    // A missing marker leaves the material's own height as it was.
    if (gradientTop) material.SetFloat("_GradientTop", gradientTop->Position2D().y);
    if (gradientBottom) material.SetFloat("_GradientBottom", gradientBottom->Position2D().y);
}

}  // namespace tarnwick
