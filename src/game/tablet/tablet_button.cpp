/*
 * Draws a tablet button, answers the pointer and keeps the list of cursors tracked on it. Changes
 * of type, style, hover or disabled state all end in Paint, which takes the colours from the
 * scheme. An accepted click starts the animation, plays the sound and then emits onClick, while
 * Update steps the animation and switches the tooltip.
 */
#include "game/tablet/tablet_button.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/ui/image.h"
#include "game/cursors/pick_cursor.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/value_tweeners.h"

namespace tarnwick {

// Reads the scheme without a check, so callers make sure of it first, as Paint does. Disabled wins
// over hovered, and Invisible falls to the clear default.
Color TabletButton::BackgroundColor(bool hovered, bool asDisabled) const {
    const TabletColorScheme& scheme = *colorScheme;
    switch (buttonType) {
        case ButtonType::Simple:
            if (asDisabled) return scheme.buttonBgColorDisabled;
            return hovered ? scheme.buttonBgColorHover : scheme.buttonBgColor;
        case ButtonType::Dangerous:
            if (asDisabled) return scheme.buttonBgColorDangerousDisabled;
            return hovered ? scheme.buttonBgColorDangerousHover : scheme.buttonBgColorDangerous;
        case ButtonType::Transparent:
            // A faint face at rest, so that a key never reads as plain text until the pointer finds it.
            if (asDisabled) return colors::kClear;
            return hovered ? scheme.buttonBgColorTransparentHighlight
                           : scheme.buttonBgColorTransparentHighlight.WithAlpha(0.4f);
        default: return colors::kClear;
    }
}

void TabletButton::Paint(bool hovered) {
    if (!colorScheme) return;
    if (background) background->color = BackgroundColor(hovered, disabled);
    if (labelImage) labelImage->color = colorScheme->Ink(disabled);
}

void TabletButton::SetButtonType(ButtonType type) {
    buttonType = type;
    Paint(false);
}

void TabletButton::ResetStyles() {
    TabletStyledObject::ResetStyles();
    Paint(false);
    RestyleBelow();
}

void TabletButton::SetDisabled(bool value) {
    disabled = value;
    Paint(false);
    if (const auto label = GetComponentInChildren<TabletTextLabel>(Search::IncludeInactive)) label->SetDisabled(value);
    // Dropping the cursors here means that enabling the button again does not bring back old ones.
    if (disabled && !tracksCursorsWhenDisabled) ClearTrackedCursors();
}

void TabletButton::OnEnable() {
    // A wobble cut off by disabling the object would leave it at some scale between 1.1 and 1. The
    // repaint by OnCursorOut below does the same service for a half-finished shade.
    if (!clickAnim.IsDone() && clickAnimation == ClickAnimation::Wobble) SceneObject().SetLocalScale(1.0f);
    clickAnim = {};
    ClearTrackedCursors();
    OnCursorOut();
}

void TabletButton::Update() {
    if (!clickAnim.IsDone()) clickAnim.Step();
    RemoveAbsent(trackedCursors);
    // The exchange stores the new state and hands back the old one, so SetActive is called only
    // when the two differ.
    if (toolTip && std::exchange(showToolTip, HasTrackedCursors()) != HasTrackedCursors())
        toolTip->SetActive(showToolTip);
}

void TabletButton::OnCursorOver() {
    if (!disabled && !hoverSound.empty()) Audio::PostEvent(hoverSound, SceneObject());
    Paint(true);
}

void TabletButton::OnAccept(Ref<PickCursor> cursor) {
    StartClickAnimation();
    if (!clickSound.empty()) Audio::PostEvent(clickSound, SceneObject());
    onClick.Emit(cursor);
}

void TabletButton::StartClickAnimation() {
    constexpr float kSeconds = 0.25f;
    constexpr auto kEasing = Easings::Functions::CubicEaseOut;
    if (clickAnimation == ClickAnimation::Wobble) {
        clickAnim = Tween<LocalScaleTweener>(SceneObject(), Vec3(1.1f), Vec3(1), kSeconds, kEasing)->PrimeAndAnimate();
    } else if (clickAnimation == ClickAnimation::Shade && background) {
        clickAnim = Tween<ImageColorTweener>(background, colorScheme->buttonBgColorDisabled, colorScheme->buttonBgColor,
                                             kSeconds, kEasing)
                        ->PrimeAndAnimate();
    }
}

void TabletButton::AddTrackedCursor(Ref<PickCursor> cursor) {
    if (tracksCursors) AddUnique(trackedCursors, cursor);
}

bool TabletButton::HasTrackedCursors() const {
    // A disabled button reports no cursors unless tracksCursorsWhenDisabled is set, even if the
    // list holds some.
    return !trackedCursors.empty() && (!disabled || tracksCursorsWhenDisabled);
}

Vec2 TabletButton::AverageTrackedCursorPosition() const {
    Vec2 sum{0, 0};
    float count = 0;
    for (const auto& cursor : trackedCursors) {
        // Absent cursors count neither in the sum nor in the divisor: points (2, 0) and (4, 2)
        // with one absent cursor give (3, 1).
        if (!cursor) continue;
        sum += cursor->cursorPoint->Position2D();
        ++count;
    }
    return count > 0 ? sum / count : sum;
}

float TabletButton::GetNormalizedXPositionInContainer(const UiRect& container, Vec2 worldPosition) {
    const Rect area = container.WorldRect();
    // In a container from x = 100 with width 200, x = 150 gives 0.25 and x = 350 is clamped to 1.
    return Clamp01((worldPosition.x - area.min.x) / area.Width());
}

}  // namespace tarnwick
