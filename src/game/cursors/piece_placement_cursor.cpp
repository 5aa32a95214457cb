/*
 * Carries the placing cursor through its frames and phases. A physics step either looks for a
 * piece under empty hands or drags the held one; Update runs the timers, and LateUpdate refreshes
 * the hints and the cursor's sprite. heldPiece decides most branches, while disabled, paused and
 * placed decide whether the cursor takes part. Enable and Disable bracket a spell of placing, and
 * opening or closing the book goes through the same pair.
 */
#include "game/cursors/piece_placement_cursor.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/blocks/placeable.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/core/events/character_events.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/cursors/cursor_control_hints.h"
#include "game/frame/modifiers.h"
#include "game/input/controller.h"
#include "game/input/touch_panel.h"
#include "game/net/game_player.h"
#include "game/net/messages.h"
#include "game/net/player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

/// A finger would hide the piece that it holds.
constexpr Vec2 kBesideFinger{3, 3};
// A fresh press of Back must add up to this much. At 60 frames a second one frame adds about
// 0.017, so the second frame gets there.
constexpr float kSecondsHeldToSwitch = 0.02f;

/// Empty for a mode that has no hint.
std::string_view HintTermOf(OrientMode mode) {
    if (mode == OrientMode::ROTATE) return "Inventory/Rotate";
    return mode == OrientMode::FLIPX || mode == OrientMode::FLIPY ? "Inventory/Flip" : "";
}

}  // namespace

bool PiecePlacementCursor::ModeIs(GameMode mode) { return RoomRules::Instance().gameMode == mode; }

void PiecePlacementCursor::Start() {
    Cursor::Start();
    ShowPlacementsLeft(0);
    ShowRefusal(PlacementRefusal::None);
}

void PiecePlacementCursor::ChangeListener(bool adding) {
    Cursor::ChangeListener(adding);
    // HandleEvent sees just the types registered here or by the base class, so a new branch there
    // may need its type added to this list.
    GameEventManager::ChangeListener<PickBlockEvent, PlayerInventoryEvent, NetworkMessageReceivedEvent>(*this, adding);
}

void PiecePlacementCursor::OnDestroy() {
    LeaveHoveredPiece();
    HandOverPendingPlacements();
    // A piece whose request is still out is left alone, because the echo decides what becomes of
    // it. Otherwise a lifted piece goes back to its place, and a fresh one is destroyed by the
    // owner.
    if (!heldPiece || ModeIs(GameMode::PARTY) || waitingForPlaceMessageResponse) return;
    if (heldPiece->placed) {
        heldPiece->ResetTransform(networkNumber);
    } else if (IsOwner()) {
        heldPiece->DestroySelf(true, false, true);
    }
}

void PiecePlacementCursor::UseSprites(const CharacterSpriteLibrary& spriteLib) {
    Cursor::UseSprites(spriteLib);
    cursorSpriteRenderer->SceneObject().SetLocalPosition(-pieceOffset);
    // The canvases stack above the cursor by fixed steps: with the cursor at order 5 they get 25,
    // 35 and 45, so the refusal covers the other two.
    for (const auto& [canvas, above] :
         {std::pair{placementsLeftCanvas, 20}, {controlsCanvas, 30}, {refusalCanvas, 40}}) {
        if (!canvas) continue;
        canvas->sortingLayer = cursorSpriteRenderer->sortingLayer;
        canvas->sortingOrder = cursorSpriteRenderer->sortingOrder + above;
    }
}

void PiecePlacementCursor::InitControllerButtons(Ref<Controller> usedController) {
    Cursor::InitControllerButtons(usedController);
    holdBIndicatorInstance->SetLocalController(usedController);
}

// The shift applies just while a piece is held by touch. Empty hands must point exactly at what
// lies under the finger.
Vec2 PiecePlacementCursor::OffsetFromTouchPoint() const {
    return heldPiece && !PointsWithMouse() ? kBesideFinger : Vec2();
}

void PiecePlacementCursor::ShowPlacementsLeft(int count) {
    placementsLeftText->text = count == 0 ? "" : std::to_string(count);
}

void PiecePlacementCursor::RefuseDrop() {
    PlaySound("UI_Inventory_CannotPlace");
    if (heldPiece) ShowRefusal(heldPiece->WhyRefused());
}

// Timer and note change together, and None clears both. Any other reason needs a held piece, since
// placing the note reads its colliders.
void PiecePlacementCursor::ShowRefusal(PlacementRefusal refusal) {
    refusalTimer = refusal == PlacementRefusal::None ? 0 : refusalNoteTime;
    if (!refusalNote) return;
    refusalNote->SetActive(refusalTimer > 0);
    if (refusalTimer <= 0) return;
    refusalText->text = Translate(RefusalTerm(refusal));
    PlaceRefusalNote();
}

void PiecePlacementCursor::FadeRefusal() {
    if (refusalTimer <= 0) return;
    // Unscaled time lets the note run out at the same pace when game time is slowed or stopped.
    refusalTimer -= Time::UnscaledDelta();
    // The reason goes as soon as it no longer holds.
    if (refusalTimer <= 0 || !heldPiece || heldPiece->CanPlace()) return ShowRefusal(PlacementRefusal::None);
    PlaceRefusalNote();
}

void PiecePlacementCursor::PlaceRefusalNote() {
    constexpr float kAbovePiece = 0.3f;  // units
    // Starts as a rectangle of no size at the cursor, so a piece without enabled colliders still
    // gives the note a place to stand.
    Rect piece = Rect::FromCenter(SceneObject().Position2D(), {});
    for (const auto& collider : heldPiece->GetComponentsInChildren<Collider>()) {
        if (collider->IsEnabled()) piece.Encapsulate(collider->Bounds());
    }
    GameObject& note = refusalCanvas->SceneObject();
    const float halfHeight = UiRect::Of(note).Height() * note.WorldScale().y / 2;
    // Leaves a gap of 0.3 between the piece's top and the note's lower edge. With the top at y 5
    // and a note 40 high at scale 0.05, half the height is 1 and the note goes to y 6.3.
    note.SetPosition(Vec2(SceneObject().Position().x, piece.max.y + kAbovePiece + halfHeight));
}

void PiecePlacementCursor::FixedUpdate() {
    Cursor::FixedUpdate();
    if (disabled || waitingForFixedUpdate) return;
    if (!heldPiece) {
        HoverPieceUnderCursor();
    } else if (!IsPieceHeldStill()) {
        DragPiece();
    }
}

void PiecePlacementCursor::HoverPieceUnderCursor() {
    LeaveHoveredPiece();
    // On a flipped camera the box must lie on the other side of the cursor: an offset of (0.5, 0)
    // becomes (-0.5, 0).
    const Vec2 mirror{Modifiers::Instance().CameraFlippedOnX() ? -1 : 1, 1};
    const OrientedBox box{SceneObject().Position2D() + XY(selectionOffset) * mirror, selectionBoxSize};

    Ref<Placeable> chosen;
    for (const auto& collider : Physics::OverlapBox(box, {.layers = selectionLayerMask})) {
        const Ref<Placeable> piece = PotentialHoverPiece(*collider);
        // The first piece found wins, except that a sub-element replaces a piece that is not one.
        // A second sub-element does not replace the first.
        if (piece && (!chosen || (piece->isSubElement && !chosen->isSubElement))) chosen = piece;
    }
    CheckHoveredPieceAdd(chosen);
}

void PiecePlacementCursor::Update() {
    Cursor::Update();
    FollowCameraFlip();
    if (!heldPiece) TrackHoldToSwitch();
    // A piece about to be destroyed is let go before Tint and FadeRefusal run, so neither works on
    // it and the note sees empty hands and goes away.
    if (heldPiece && heldPiece->markedForDestruction) SetPiece(nullptr);
    if (heldPiece) heldPiece->Tint();
    FadeRefusal();
    if (IsOwner()) LiftOnLongPress();
}

void PiecePlacementCursor::LateUpdate() {
    Cursor::LateUpdate();
    if (paused || disabled) return;
    UIUpdate();
    // The first frame stops here once, leaving the sprite and the input as they are.
    if (std::exchange(firstFrame, false)) return;
    cursorSpriteRenderer->sprite = !heldPiece || heldPiece->CanPlace() ? ok : bad;
    ResetInput();
}

// Counts how long Back is held with empty hands, and Update skips it while a piece is held. The
// timer grows while Back is down and shrinks at half speed after release, so 0.01 s gathered takes
// 0.02 s to drain.
void PiecePlacementCursor::TrackHoldToSwitch() {
    HoldBToGiveUp& indicator = *holdBIndicatorInstance;
    // Let go early, the press that put a piece away has done all it does.
    if (!back.held && std::exchange(backPutPieceAway, false)) switchTimer = 0;
    if (!CanAct() || !ModeIs(GameMode::FREEPLAY)) {
        switchTimer = 0;
    } else if (!back.held) {
        switchTimer = std::max(0.0f, switchTimer - Time::UnscaledDelta() / 2);
    } else if (backJustPressed || switchTimer > 0 || backPutPieceAway) {
        switchTimer += Time::UnscaledDelta();
    }

    // A fresh press runs at once; the press that put a piece away runs only if held on, as the indicator fills.
    if (switchTimer >= (backPutPieceAway ? switchTime : kSecondsHeldToSwitch)) SwitchToPlay();
    if (switchTimer > 0) {
        indicator.Show();
        // The amount falls as the hold goes on: 0.125 s out of a switchTime of 0.5 gives 0.75. If
        // SwitchToPlay has just run, Disable has zeroed the timer and the indicator is hidden
        // instead.
        indicator.SetFillAmount(1 - switchTimer / switchTime);
    } else {
        indicator.Hide();
    }
}

void PiecePlacementCursor::SwitchToPlay() {
    if (!ModeIs(GameMode::FREEPLAY)) return;
    Disable(true, false);
    AnnounceSwitchToPlay();
    // The command is relayed to Receivers::Others, since this machine has already made the
    // announcement itself.
    if (IsOwner()) cmdSwitchFreeMode();
}

void PiecePlacementCursor::AnnounceSwitchToPlay() {
    GameEventManager::SendEvent(FreePlayPlayerSwitchEvent(networkNumber, GamePhase::PLAY));
}

void PiecePlacementCursor::UIUpdate() {
    // While the cursor is frozen or a placing routine holds the lock, the hints stay as they were
    // last drawn.
    if (frozen || placementPhysicsLock || !associatedGamePlayer || !associatedGamePlayer->IsLocalPlayer()) return;
    // The touch panel belongs to one player. Another's pad must not take its buttons away.
    cursorControlHints->drivesTouchPanel = UsesTouchController();

    using enum CursorHint;
    std::vector<Ref<CursorControlHintButton>> shown;
    const auto show = [&](CursorHint hint, std::string_view term, bool highlighted = false) {
        shown.push_back(cursorControlHints->SetButtonVisibleReturn(hint, true, term, highlighted));
    };

    if (!heldPiece) {
        show(Inventory, "Inventory/InventoryTitle");
        if (ModeIs(GameMode::FREEPLAY)) show(Switch, "InGameText/Switch");
        if (hoveredPiece && hoveredPiece->InteractableInCurrentMode()) show(PickUp, "Inventory/Pick Up");
    } else {
        if (const std::string_view term = InventoryHintTerm(); !term.empty()) show(Inventory, term);
        show(Cancel, ModeIs(GameMode::FREEPLAY) ? "Inventory/CancelHoldToRun" : "Inventory/Cancel");
        const std::string_view turn = HintTermOf(heldPiece->orientation);
        // An alternative equal to the main orientation gets no hint of its own, or the same action
        // would be offered twice.
        const std::string_view other =
            heldPiece->orientationAlt != heldPiece->orientation ? HintTermOf(heldPiece->orientationAlt) : "";
        // With ROTATE as the main mode and FLIPX as the alternative, the Rotate button reads
        // "Inventory/Rotate" and the Copy button "Inventory/Flip". Holding sprint makes the Rotate
        // button read "Inventory/Flip" too and highlights the other.
        if (!turn.empty()) show(Rotate, sprint && !other.empty() ? other : turn);
        if (!other.empty()) show(Copy, other, sprint);
    }
    // What was gathered above is exempt, so a hint from an earlier state disappears without being
    // named.
    cursorControlHints->HideAll(shown);
}

/// What the inventory button does with the held piece; empty when nothing.
std::string_view PiecePlacementCursor::InventoryHintTerm() const {
    if (ModeIs(GameMode::PARTY)) return {};
    if (ModeIs(GameMode::CHALLENGE) || !heldPiece->placed) return "Inventory/InventoryTitle";
    return !heldPiece->inDestructible && heldPiece->InteractableInCurrentMode() ? "Inventory/Stash" : "";
}

void PiecePlacementCursor::Enable() {
    Cursor::Enable();
    // Disable leaves the piece in the hands, so it may still be here and needs its placing turned
    // on again.
    if (heldPiece) heldPiece->EnablePlacement(true);
    if (screenPositionController) screenPositionController->SetPreciseCursor(false);
    SetWaitingForInventory(false);
    placementsLeftText->SetEnabled(true);
    selectionCollider->SetEnabled(!heldPiece);

    // A cursor that serves the host's placeholder gives up its turn at once. It empties its hands,
    // reports a placement that carries just the player number, then disables and freezes itself.
    if (IsOwner() && ServesHostPlaceholder()) {
        SetPiece(nullptr);
        SendToHost(MsgPiecePlaced{.playerNumber = networkNumber});
        Log::Info("{}: the host gives up picking an item", SceneObject().Name());
        Disable(true, false);
        Freeze();
    }
}

void PiecePlacementCursor::SetWaitingForInventory(bool waiting) {
    waitingForInventory = waiting;
    if (IsOwner()) cmdSetWaitingForInventory(waiting);
}

void PiecePlacementCursor::Disable(bool sound, bool showNotebookSprite) {
    Cursor::Disable(sound, showNotebookSprite);
    // The list is dropped without showing its sprites, so a later Unpause does not turn them on.
    spritesHiddenByPause.clear();
    if (heldPiece) heldPiece->Disable();
    HideHints();
    LeaveHoveredPiece();
    switchTimer = 0;
    selectionCollider->SetEnabled(false);
}

void PiecePlacementCursor::HideHints() {
    cursorControlHints->HideAll();
    ShowRefusal(PlacementRefusal::None);
    placementsLeftText->SetEnabled(false);
}

void PiecePlacementCursor::Hide() {
    // Keeps OnPlayerInventory from enabling the cursor again when the book closes in the same
    // phase. The start of the next PLACE phase resets it.
    placed = true;
    HideArt();
    HideHints();
    LeaveHoveredPiece();
    Freeze();
}

void PiecePlacementCursor::Pause() {
    Cursor::Pause();
    if (disabled) return;
    HideHints();
    if (!heldPiece) return;
    for (const auto& sprite : heldPiece->GetComponentsInChildren<SpriteRenderer>()) {
        // Sprites that were already off are not recorded, so Unpause does not reveal them. A
        // second Pause in a row finds them all off and adds nothing.
        if (sprite->IsEnabled()) spritesHiddenByPause.push_back(sprite);
        sprite->SetEnabled(false);
    }
}

void PiecePlacementCursor::Unpause() {
    Cursor::Unpause();
    // The base may still count as paused after its own Unpause, and a scoreboard keeps things
    // hidden as well.
    if (disabled || paused || scoreboard) return;
    ShowSpritesHiddenByPause();
    placementsLeftText->SetEnabled(!placed);
    if (IsOwner()) RestoreTouchButtons();
}

void PiecePlacementCursor::ShowSpritesHiddenByPause() {
    // The exchange empties the list before the loop, and the check skips sprites destroyed during
    // the pause. SetPiece calls this too, so a piece does not leave the hands invisible.
    for (const auto& sprite : std::exchange(spritesHiddenByPause, {})) {
        if (sprite) sprite->SetEnabled(true);
    }
}

void PiecePlacementCursor::RestoreTouchButtons() {
    const Ref<TouchPanel> panel = TouchPanel::Instance();
    if (!panel) return;
    panel->SetCharacterControlsVisible(false);
    panel->SetButtonVisible(true, "Pause");
    if (InOnlineGame()) panel->SetButtonVisible(!panel->isPlace && !panel->isPlay, "Scoreboard");
    // Where there is a book to open, the hints bring its button back.
    if (ModeIs(GameMode::FREEPLAY) || ModeIs(GameMode::CHALLENGE)) panel->SetButtonVisible(true, "Inventory");
}

void PiecePlacementCursor::HandleEvent(GameEvent& e) {
    Cursor::HandleEvent(e);
    if (const auto* pick = e.As<PickBlockEvent>()) {
        if (pick->playerNumber == networkNumber) OnPick(*pick);
    } else if (const auto* phase = e.As<StartPhaseEvent>()) {
        if (phase->phase == GamePhase::PLACE) placed = false;
    } else if (const auto* pause = e.As<SoftPauseEvent>()) {
        if (pause->playerNumber != networkNumber) return;
        SetPaused(pause->softPaused);
        // LateUpdate returns early while paused, so it does not overwrite this sprite.
        if (paused) cursorSpriteRenderer->sprite = notebook;
    } else if (const auto* book = e.As<PlayerInventoryEvent>()) {
        if (book->playerNumber == networkNumber && IsOwner() && !ModeIs(GameMode::PARTY)) OnPlayerInventory(*book);
    } else {
        HandleMessages(e);
    }
}

void PiecePlacementCursor::OnPlayerInventory(const PlayerInventoryEvent& e) {
    const bool placing = currentGamePhase == GamePhase::PLACE;
    if (e.entered) {
        // OnInventory disables the cursor before it sends this event, so the check prevents a
        // second Disable with its sound.
        if (placing && !disabled) Disable(true, InOnlineGame());
    } else if (ModeIs(GameMode::FREEPLAY)) {
        // In free play each player has a phase of their own, which decides here in place of the
        // shared currentGamePhase.
        const Ref<Player> player = FindLocalPlayer();
        if (player && player->freeplayPhase == GamePhase::PLACE) Enable();
    } else if (placing && !placed && disabled) {
        Enable();
    }
}

}  // namespace tarnwick
