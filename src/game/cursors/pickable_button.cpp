/*
 * Runs a button's highlight, visibility, sounds and masks. Cursors enter themselves in
 * `hoveredCursors`, and Update eases scale and outline towards the hovered or the resting look
 * accordingly. Awake records the resting scale and collects the outlines, then Start finds the
 * book and applies `visible`; Update does nothing before that. The masks are static, so one call
 * changes which buttons cursors may hover everywhere.
 */
#include "game/cursors/pickable_button.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/blocks/sort_order.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {
namespace {

Color MoveColorTowards(Color from, Color to, float step) {
    const float distance = std::hypot(std::hypot(to.r - from.r, to.g - from.g), to.b - from.b, to.a - from.a);
    // The step is a distance over all four channels: from alpha 0 to 1 with a step of 0.25, the
    // first call gives 0.25 and the second 0.5. Equal colors return here, before the division by a
    // distance of 0.
    return distance <= step ? to : Lerp(from, to, step / distance);
}

}  // namespace

PickableButton::PickableButton() = default;
PickableButton::~PickableButton() = default;

void PickableButton::Awake() {
    spriteSortOrder = std::make_unique<SortOrder>(SceneObject());
    if (!scaleTarget) scaleTarget = SceneObject();
    // Growth is always reckoned from this scale and not from the current one, so repeated hovers
    // don't add up.
    initialScale = scaleTarget->LocalScale();
    GameEventManager::ChangeListener<SpecialUIEvent>(*this, true);

    outlineHighlight = outlineHighlightOverride ? outlineHighlightOverrideColor
                                                : GameTuning::Instance().pickableButtonDefaultHoverColor;
    for (const auto& graphic : GetComponents<Graphic>()) AddUnique(outlines, graphic);
    for (const auto& graphic : outlines) graphic->outlineWidth = outlineHighlightSizer;

    if (tipContainer) {
        tipContainer->SetActive(true);
        tipElements = tipContainer->GetComponentsInChildren<Graphic>();
        // ShowTip returns early when the state doesn't change, so this pretends that the tip is
        // showing to make the next call really hide it.
        tipShown = true;
        ShowTip(false);
    }
}

Ref<InventoryBook> PickableButton::Book() const { return inventoryBook.As<InventoryBook>(); }

void PickableButton::Start() {
    if (!inventoryBook) inventoryBook = GetComponentInParent<InventoryBook>(Search::IncludeInactive);
    // This has to precede Enable, whose call to Update would otherwise return at once.
    initialized = true;
    Enable(visible);
}

void PickableButton::Update() {
    if (cantClick || !visible || !initialized) return;
    const GameTuning& tuning = GameTuning::Instance();
    // A cursor that was destroyed over the button would keep it hovered for good.
    RemoveAbsent(hoveredCursors);
    const bool hovered = !hoveredCursors.empty();
    const float elapsed = Time::Delta() * outlineHighlightSpeedModifier;

    // The modifier scales only the extra size: an amount of 1.2 with a modifier of 0.5 gives 1.1,
    // and a modifier of 0 gives no growth.
    const float growth = hovered ? (tuning.hoverScaledAmount - 1) * hoveredScaleModifier + 1 : 1;
    scaleTarget->SetLocalScale(MoveTowards(scaleTarget->LocalScale(), initialScale * growth,
                                           tuning.hoverScaledSpeed * elapsed * initialScale.x));
    // Only the alpha goes to 0, so the outline keeps its hue while it fades.
    const Color outline = hovered ? outlineHighlight : outlineHighlight.WithAlpha(0);
    SetOutlineColor(MoveColorTowards(currentOutlineColor, outline, tuning.hoverHighlightSpeed * elapsed));
    if (tipContainer) ShowTip(hovered);
}

void PickableButton::Enable(bool on) {
    for (const auto& collider : pickColliders) {
        if (!collider) Log::Warning("Warning: PickableButton \"{}\" has a null PickCollider", Name());
    }
    visible = on;
    Show(on);
    // A kind may hide itself again, and must not flash for a frame first.
    if (on) Update();
}

void PickableButton::Show(bool show) {
    for (const auto& collider : pickColliders) {
        if (collider) collider->SetEnabled(show);
    }
    ShowGraphics(show);
}

void PickableButton::ShowGraphics(bool show) {
    if (buttonText) buttonText->SetEnabled(show);
    if (image) image->SetEnabled(show);
    if (sprite) sprite->SetEnabled(show);
}

void PickableButton::OnAccept(Ref<PickCursor> cursor) {
    if (cantClick) return;
    lastCursor = cursor;
    Audio::PostEvent(clickSoundEvent.empty() ? "UI_Notebook_DefaultClickButton" : clickSoundEvent, SceneObject());
}

void PickableButton::PlayHoverSound() {
    if (cantClick) return;
    Audio::PostEvent(hoverSoundEvent.empty() ? "UI_Notebook_DefaultHoverButton" : hoverSoundEvent, SceneObject());
}

void PickableButton::SetInitialScale(float scale) {
    // This also works before Awake when no target is set: the object gets the scale, and Awake
    // then reads it back as the resting one.
    initialScale = Vec3(scale);
    (scaleTarget ? *scaleTarget : SceneObject()).SetLocalScale(initialScale);
}

void PickableButton::SetAlpha(float alpha) {
    if (buttonText) buttonText->SetAlpha(alpha);
    if (image) image->SetAlpha(alpha);
    if (sprite) sprite->color.a = alpha;
}

void PickableButton::ResetScale() {
    // The resting look comes back at once, without the easing of Update.
    if (scaleTarget) scaleTarget->SetLocalScale(initialScale);
    SetOutlineColor(colors::kClear);
}

void PickableButton::SetOutlineColor(Color color) {
    currentOutlineColor = color;
    for (const auto& graphic : outlines) graphic->outlineColor = color;
}

void PickableButton::ShowTip(bool show) {
    if (std::exchange(tipShown, show) == show) return;
    ResetTipElements();
    for (const auto& element : tipElements) element->SetEnabled(show);
    onShowTip.Emit(show);
}

// Masks

void PickableButton::ResetMasks() {
    // The masked layers stay as they are; ResetMaskingLayerStates clears those.
    maskAll = false;
    allowedButtons.clear();
}

void PickableButton::AllowOnlyButtons(std::vector<Ref<PickableButton>> buttons) {
    // The list was passed by value, so clearing `allowedButtons` can't empty it, even if the
    // caller passed that very list.
    ResetMasks();
    allowedButtons = std::move(buttons);
}

void PickableButton::SetMaskingLayerState(int layer, bool enabled) {
    if (layer < 0 || layer >= kMaskingLayers) return Log::Error("ERROR: {} is not a valid layer ID", layer);
    // The flag is stored the other way round: enabling layer 2 sets its entry to false.
    maskedLayers[layer] = !enabled;
}

bool PickableButton::IsButtonAllowed() const {
    // All three masks must let the button through. `maskingLayer` has to be from 0 to 7, as at()
    // throws for anything else.
    return !maskAll && (allowedButtons.empty() || Contains(allowedButtons, this)) && !maskedLayers.at(maskingLayer);
}

bool PickableButton::CursorInsideMaskedArea(Vec2 point) const {
    const auto mask = GetComponentInParent<ClipMask>();
    return !mask || IsPointInRect(point, mask->Area());
}

bool PickableButton::IsPointInRect(Vec2 point, const UiRect& rect) {
    const Rect area = rect.WorldRect();
    // Of two areas that meet at x = 2, only the right one holds a point there, so neighbors never
    // both claim it.
    return point.x >= area.min.x && point.x < area.max.x && point.y >= area.min.y && point.y < area.max.y;
}

}  // namespace tarnwick
