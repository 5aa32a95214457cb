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

void Placeable::handleEvent(GameEvent& e) {
    if (!placed) return;
    if (const auto* start = e.As<StartPhaseEvent>()) {
        const bool freePlay = RoomRules::Instance().gameMode == GameMode::FREEPLAY;
        if (start->Phase == GamePhase::PLAY) ToPlayMode();
        if (start->Phase == GamePhase::PLACE) ToPlaceMode(freePlay);
        if (start->Phase == GamePhase::SUDDENDEATH) ToSuddenDeath();
    } else if (const auto* end = e.As<EndPhaseEvent>(); end && end->Phase == GamePhase::PLAY) {
        EndPlay();
    }
}

void Placeable::ToPlayMode() {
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
    for (const auto& control : AllColliderControls) {
        if (control) control->SwitchToMode(mode);
    }
}

void Placeable::EnablePlacement(bool showGuides) {
    disabled = false;
    Placing = showGuides;
    SwitchColliderTo(ColliderModeEnum::PlacementPhase);
    ShowSprites(ArtSprites, true);
    ShowSprites(PlacementGuides, showGuides);
    NormalizeScale();
    for (const auto& child : Placeable::GetChildrenAndParts()) child->EnablePlacement(false);
}

void Placeable::EnablePlaced() {
    SwitchColliderTo(ColliderModeEnum::PlacedPhase);
    ApplyArtLayers();
    ShowSprites(ArtSprites, true);
    for (const auto& child : Placeable::GetChildrenAndParts()) child->EnablePlaced();
    ShowSprites(PlacementGuides, false);
}

void Placeable::Enable() {
    disabled = false;
    Placing = false;
    HoveredCursors.clear();
    SwitchColliderTo(ColliderModeEnum::RunPhase);
    ShowSprites(ArtSprites, true);
    ShowSprites(PlacementGuides, false);
    NormalizeScale();
    for (const auto& child : Placeable::GetChildrenAndParts()) {
        if (!child->pickedUp) child->Enable();
    }
    UpdateSortOrder();
}

void Placeable::Disable() {
    placed = false;
    disabled = true;
    Placing = false;
    HoveredCursors.clear();
    SwitchColliderTo(ColliderModeEnum::NoColliders);
    ShowSprites(GetComponentsInChildren<SpriteRenderer>(), false);
    NormalizeScale();
}

/// Keeps mirroring and drops any change of size. A flat or broken axis, which a peer's message or a snapshot can carry,
/// counts as unmirrored.
void Placeable::NormalizeScale() {
    const auto mirroring = [](float axis) { return std::isfinite(axis) && axis < 0 ? -1.0f : 1.0f; };
    const Vec3 scale = SceneObject().LocalScale();
    SceneObject().SetLocalScale(Vec3(mirroring(scale.x), mirroring(scale.y), mirroring(scale.z)));
}

void Placeable::SpriteAssignmentRule(SpriteRenderer& sprite) {
    bool moving = alwaysMovingSpriteLayer;
    if (ParentPiece && !useDefaultSortingLayerEvenWhenMoving) {
        const ModifierList carrier = ParentPiece->GetPhysicsModifiers();
        moving |= ParentPiece->AttachedPieceMovingLayer || std::any_of(carrier.begin(), carrier.end(), MovesRiders);
    }
    sprite.sortingLayer = moving ? SortingLayer(sorting::kMovingBlocks) : SortingLayer(DefaultSortingLayer);
}

void Placeable::ApplyArtLayers() {
    if (dontChangeArtLayers) return;
    for (const auto& sprite : ArtSprites) {
        if (sprite) SpriteAssignmentRule(*sprite);
    }
}

void Placeable::UpdateSortOrder() {
    ApplyArtLayers();
    int order = spriteSortOrder->currentBaseOrder;
    for (const auto& child : ChildPieces) {
        ++order;
        if (child && !child->dontFollowParentLayer) child->spriteSortOrder->setSortOrder(order);
    }
}

void Placeable::AddBombTint(Color color) {
    bombTintColor = color;
    ++bombTints;
}

Color Placeable::TintOf(std::size_t spriteIndex) {
    const GameTuning& tuning = GameTuning::Instance();
    if (bombTints > 0) return bombTintColor;

    const bool held = pickedUp || (ParentPiece && ParentPiece->pickedUp);
    if (held && !CanPlace()) return tuning.negativeColor;
    if (held || HoveredCursors.empty()) {
        return noneDefaultColors ? initialColors.at(spriteIndex) : tuning.neutralColor;
    }
    const Color highlight = tuning.HighlightColor(Count(HoveredCursors));
    return noneDefaultColors ? highlight + customSubtractHighlight * -1 : highlight;
}

void Placeable::Tint() {
    RemoveAbsent(HoveredCursors);
    for (std::size_t i = 0; i < ArtSprites.size(); ++i) {
        if (ArtSprites[i]) ArtSprites[i]->color = TintOf(i);
    }
}

void Placeable::SetColor(Color color) {
    if (canSetCustomColor) {
        CustomColor = color;
        std::fill(initialColors.begin(), initialColors.end(), color);
    }
    Tint();
}

}  // namespace tarnwick
