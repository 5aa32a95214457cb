/*
 * Moves and tints the kit's widgets frame by frame. The control feel and the pop-in each own a
 * spring that starts afresh when they are enabled and is then stepped towards a target scale,
 * while the banner part works out its card and rim anew from its text's current colour.
 */
#include "content/screens/kit_effects.h"

#include "content/screens/kit.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"

namespace tarnwick {
namespace {

// The damping is well below the critical 2 * sqrt(620), about 50, so the scale overshoots its
// target and wobbles before it rests.
constexpr float kSpringStiffness = 620;
constexpr float kSpringDamping = 22;
/// Longer steps would make the spring blow up.
constexpr float kLongestSpringStep = 1.0f / 40;

constexpr Vec2 kHoveredScale{1.05f, 1.05f};
constexpr Vec2 kPressedScale{1.07f, 0.86f};
constexpr Vec2 kPopInScale{0.72f, 0.6f};
constexpr float kLockedAlpha = 0.45f;

}  // namespace

Vec2 ScaleSpring::Follow(Vec2 target) {
    const float step = std::min(Time::UnscaledDelta(), kLongestSpringStep);
    speed += ((target - scale) * kSpringStiffness - speed * kSpringDamping) * step;
    scale += speed * step;
    // Snaps to rest only when both slow and close, as a fast pass through the target must not stop
    // the wobble.
    if (Length(speed) < 0.01f && Distance(scale, target) < 0.001f) *this = {target};
    return scale;
}

void ControlFeel::OnPointerEnter() {
    if (Input::PointerIsMouse() && control->IsInteractable()) Audio::PostEvent("UI_Hover");
}

void ControlFeel::Update() {
    const bool usable = control->IsInteractable();
    Vec2 target(1, 1);
    if (usable && control->IsHovered()) target = kHoveredScale;
    if (usable && control->IsPressed()) target = kPressedScale;
    face->SetLocalScale(spring.Follow(target));
    group->alpha = usable ? 1 : kLockedAlpha;
}

void PopIn::OnEnable() {
    spring = {kPopInScale};
    SceneObject().SetLocalScale(spring.scale);
    if (!sound.empty()) Audio::PostEvent(sound);
}

void PopIn::LateUpdate() { SceneObject().SetLocalScale(spring.Follow({1, 1})); }

void BannerContrast::LateUpdate() {
    static const Sprite lightCard("ui/kit#card");
    static const Sprite darkCard("ui/kit#dark_card");
    const Color ink = text->color;
    const bool inkIsLight = 0.3f * ink.r + 0.6f * ink.g + 0.1f * ink.b > 0.6f;
    background->sprite = inkIsLight ? darkCard : lightCard;
    kit::Outlined(*text, ink, inkIsLight ? kit::kPlum : kit::kCream);
    // Must come after Outlined, which gives the rim: a text on a visible card goes without one.
    if (background->IsEnabled()) text->outlineWidth = 0;
}

}  // namespace tarnwick
