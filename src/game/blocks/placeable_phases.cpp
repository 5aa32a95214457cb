/*
 * Moves a piece between being held, placed, running and disabled, and chooses its sprites' layer,
 * order and color. Phase events reach only placed pieces and pick a transition, which switches the
 * collider mode, shows or hides art and guides, and mostly passes itself on to child pieces.
 * Sorting follows the carrier: a piece on something that moves is drawn in the layer for moving
 * blocks. Tint works out each sprite's color afresh from the bomb, held and hover state.
 */
#include "engine/render/sprite_renderer.h"
#include "game/blocks/collider_mode_control.h"
#include "game/blocks/placeable.h"
#include "game/blocks/sort_order.h"
#include "game/core/events/match_events.h"
#include "game/core/layers.h"
#include "game/frame/game_tuning.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

void ShowSprites(const std::vector<Ref<SpriteRenderer>>& sprites, bool shown) {
    for (const auto& sprite : sprites) {
        if (sprite) sprite->SetEnabled(shown);
    }
}

}  // namespace

void Placeable::HandleEvent(GameEvent& e) {
    // Pieces in hand or disabled ignore the phases; Disable clears this flag.
    if (!placed) return;
    if (const auto* start = e.As<StartPhaseEvent>()) {
        const bool freePlay = RoomRules::Instance().gameMode == GameMode::FREEPLAY;
        if (start->phase == GamePhase::PLAY) ToPlayMode();
        if (start->phase == GamePhase::PLACE) ToPlaceMode(freePlay);
        if (start->phase == GamePhase::SUDDENDEATH) ToSuddenDeath();
    } else if (const auto* end = e.As<EndPhaseEvent>(); end && end->phase == GamePhase::PLAY) {
        EndPlay();
    }
}

void Placeable::ToPlayMode() {
    // The colliders change at once, while the rest of Enable waits a frame. The piece may be
    // destroyed in that frame, so EnableNextFrame checks again before it enables.
    SwitchColliderTo(ColliderModeEnum::RunPhase);
    StartRoutine(EnableNextFrame());
}

void Placeable::ToPlaceMode(bool) {
    if (!markedForDestruction) EnablePlaced();
}

Routine Placeable::EnableNextFrame() {
    co_await NextFrame();
    if (!IsDestroyedInPlace()) Enable();
}

void Placeable::SwitchColliderTo(ColliderModeEnum mode) {
    for (const auto& control : allColliderControls) {
        if (control) control->SwitchToMode(mode);
    }
}

void Placeable::EnablePlacement(bool showGuides) {
    disabled = false;
    placing = showGuides;
    SwitchColliderTo(ColliderModeEnum::PlacementPhase);
    ShowSprites(artSprites, true);
    ShowSprites(placementGuides, showGuides);
    NormalizeScale();
    // Children get false, so that only the piece in hand counts as being placed and shows guides.
    for (const auto& child : Placeable::GetChildrenAndParts()) child->EnablePlacement(false);
}

void Placeable::EnablePlaced() {
    SwitchColliderTo(ColliderModeEnum::PlacedPhase);
    ApplyArtLayers();
    ShowSprites(artSprites, true);
    for (const auto& child : Placeable::GetChildrenAndParts()) child->EnablePlaced();
    ShowSprites(placementGuides, false);
}

void Placeable::Enable() {
    disabled = false;
    placing = false;
    hoveredCursors.clear();
    SwitchColliderTo(ColliderModeEnum::RunPhase);
    ShowSprites(artSprites, true);
    ShowSprites(placementGuides, false);
    NormalizeScale();
    for (const auto& child : Placeable::GetChildrenAndParts()) {
        // A child that somebody holds keeps its placement state.
        if (!child->pickedUp) child->Enable();
    }
    UpdateSortOrder();
}

void Placeable::Disable() {
    placed = false;
    disabled = true;
    placing = false;
    hoveredCursors.clear();
    SwitchColliderTo(ColliderModeEnum::NoColliders);
    // Takes in each renderer below the object, including those that are not in artSprites.
    ShowSprites(GetComponentsInChildren<SpriteRenderer>(), false);
    NormalizeScale();
}

/// Keeps mirroring and drops any change of size. A flat or broken axis, which a peer's message or a snapshot can carry,
/// counts as unmirrored.
void Placeable::NormalizeScale() {
    // For example, a scale of (-1.3, 0, NaN) becomes (-1, 1, 1).
    const auto mirroring = [](float axis) { return std::isfinite(axis) && axis < 0 ? -1.0f : 1.0f; };
    const Vec3 scale = SceneObject().LocalScale();
    SceneObject().SetLocalScale(Vec3(mirroring(scale.x), mirroring(scale.y), mirroring(scale.z)));
}

void Placeable::SpriteAssignmentRule(SpriteRenderer& sprite) {
    bool moving = alwaysMovingSpriteLayer;
    // The carrier counts as moving when it says so itself or when one of its modifiers moves
    // riders. The piece's own alwaysMovingSpriteLayer holds with or without a carrier.
    if (parentPiece && !useDefaultSortingLayerEvenWhenMoving) {
        const ModifierList carrier = parentPiece->GetPhysicsModifiers();
        moving |= parentPiece->attachedPieceMovingLayer || std::any_of(carrier.begin(), carrier.end(), MovesRiders);
    }
    sprite.sortingLayer = moving ? SortingLayer(sorting::kMovingBlocks) : SortingLayer(defaultSortingLayer);
}

void Placeable::ApplyArtLayers() {
    if (dontChangeArtLayers) return;
    for (const auto& sprite : artSprites) {
        if (sprite) SpriteAssignmentRule(*sprite);
    }
}

void Placeable::UpdateSortOrder() {
    ApplyArtLayers();
    int order = spriteSortOrder->currentBaseOrder;
    for (const auto& child : childPieces) {
        // Counts up for absent and independent children too, so a child's order depends only on
        // its place in the list. With a base order of 10, the third child gets 13 even if the
        // second is absent.
        ++order;
        if (child && !child->dontFollowParentLayer) child->spriteSortOrder->SetSortOrder(order);
    }
}

void Placeable::AddBombTint(Color color) {
    bombTintColor = color;
    ++bombTints;
}

Color Placeable::TintOf(std::size_t spriteIndex) {
    const GameTuning& tuning = GameTuning::Instance();
    // The first state that applies decides: bomb, then held where it can't be placed, then plain,
    // then hovered. A held piece therefore never shows the hover highlight.
    if (bombTints > 0) return bombTintColor;

    const bool held = pickedUp || (parentPiece && parentPiece->pickedUp);
    if (held && !CanPlace()) return tuning.negativeColor;
    if (held || hoveredCursors.empty()) {
        // With nonDefaultColors set, initialColors needs an entry for each art sprite, since at()
        // throws beyond its end.
        return nonDefaultColors ? initialColors.at(spriteIndex) : tuning.neutralColor;
    }
    const Color highlight = tuning.HighlightColor(Count(hoveredCursors));
    return nonDefaultColors ? highlight + customSubtractHighlight * -1 : highlight;
}

void Placeable::Tint() {
    // Cursors that are gone must not count towards the highlight.
    RemoveAbsent(hoveredCursors);
    for (std::size_t i = 0; i < artSprites.size(); ++i) {
        if (artSprites[i]) artSprites[i]->color = TintOf(i);
    }
}

void Placeable::SetColor(Color color) {
    if (canSetCustomColor) {
        customColor = color;
        // Replaces the colors that TintOf falls back on, so the new color outlasts a highlight. It
        // shows only on pieces with nonDefaultColors.
        std::fill(initialColors.begin(), initialColors.end(), color);
    }
    Tint();
}

}  // namespace tarnwick
