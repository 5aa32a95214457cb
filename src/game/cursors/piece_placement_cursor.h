#pragma once

#include <memory>

#include "engine/physics/layer_mask.h"
#include "game/blocks/placement_refusal.h"
#include "game/core/game_mode.h"
#include "game/cursors/cursor.h"

namespace tarnwick {

class Canvas;
class CursorControlHints;
class HoldBToGiveUp;
class Text;
struct MsgBookPiecePicked;
struct MsgPiecePickedUp;
struct MsgPiecePlaced;
struct MsgSetPartyPieceID;
struct PickBlockEvent;
struct PlayerInventoryEvent;

/// The cursor with which a player puts items into the level. It holds at most one piece and keeps it on the grid; with
/// empty hands it lifts or copies those that lie there.
///
/// The owner only asks. Every machine picks, lifts and places when the host's echo arrives, and so in the same order.
class PiecePlacementCursor : public Cursor {
public:
    Ref<CursorControlHints> cursorControlHints;
    /// On while the hands are empty.
    Ref<Collider> selectionCollider;
    Ref<HoldBToGiveUp> holdBIndicatorInstance;
    Ref<Canvas> controlsCanvas;
    Ref<Canvas> placementsLeftCanvas;
    Ref<Text> placementsLeftText;
    /// Says for a moment why the held piece may not go down where it was dropped. Only its owner's screen shows it.
    Ref<Canvas> refusalCanvas;
    Ref<GameObject> refusalNote;
    Ref<Text> refusalText;
    /// Seconds for which the reason stays, unless the piece fits sooner.
    float refusalNoteTime = 2.5f;
    /// Seconds over which the hold indicator fills; in free play Back held on this long after it put the held piece
    /// away goes on to the run.
    float switchTime = 0.5f;
    LayerMask selectionLayerMask;
    Vec2 selectionBoxSize{0.2f, 0.2f};
    Vec3 selectionOffset;

    /// What it holds. Write it through SetPiece.
    Ref<Placeable> heldPiece;
    /// This player's placing is done for the phase.
    bool placed = false;
    /// After a fresh piece is placed, the player holds another of its kind.
    bool keepPiece = false;
    /// A request to place or lift is out, and its echo has not come back.
    bool waitingForPlaceMessageResponse = false;
    /// A routine of this cursor is placing a piece or putting one back.
    bool placementPhysicsLock = false;
    /// Where the held piece belongs, if it is not constrained.
    Vec3 gridPosition;
    /// From the cursor to the held piece's grid point.
    Synced<Vec3> heldPositionOffset{*this};

    /// With no piece, empties the hands.
    virtual void SetPiece(Ref<Placeable> piece, bool destroyPrevious = false, bool pickup = true);
    /// Asks every machine to throw the held piece away.
    void ClearCurrentPiece();
    void PerformLeftRotation(bool sprintPressed);
    void PerformRightRotation(bool sprintPressed);
    /// In free play, hands the player over to running.
    void SwitchToPlay();
    virtual void UIUpdate();

    // What the host's echoes do

    void PickupPiece(Placeable& piece);
    void PlacePieceDeferred(const MsgPiecePlaced& placeMsg, Ref<Placeable> piece, bool pieceWasPickedUp);

    void Enable() override;
    void Disable(bool sound = true, bool showNotebookSprite = false) override;
    /// Sends nothing: the match calls it on every machine.
    void Hide() override;
    void Pause() override;
    void Unpause() override;
    void HandleEvent(GameEvent& e) override;
    /// It is never held back: a piece beyond the level's bounds just does not fit.
    void ClampToBoundary(const Rect& /*bounds*/) override {}
    using Cursor::ClampToBoundary;

    void ReceiveEvent(InputEvent& e) override;
    void OnAccept() override;
    void OnBack() override;
    void OnInventory() override;
    void OnRotateLeft() override;
    void OnRotateRight() override;
    void OnSprintDown();
    void OnSprintUp();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void ChangeListener(bool adding) override;
    void UseSprites(const CharacterSpriteLibrary& spriteLib) override;
    void InitControllerButtons(Ref<Controller> usedController) override;
    Vec2 OffsetFromTouchPoint() const override;

private:
    struct PendingPlacement;

    static bool ModeIs(GameMode mode);
    void HoverPieceUnderCursor();
    void TrackHoldToSwitch();
    void OnPlayerInventory(const PlayerInventoryEvent& e);
    void SetWaitingForInventory(bool waiting);
    std::string_view InventoryHintTerm() const;
    void HideHints();
    void ShowSpritesHiddenByPause();
    void RestoreTouchButtons();
    void ShowPlacementsLeft(int count);
    /// The sound, and the reason on the owner's screen.
    void RefuseDrop();
    void ShowRefusal(PlacementRefusal refusal);
    void FadeRefusal();
    /// Over the held piece, which the reason must not hide.
    void PlaceRefusalNote();
    void AnnounceSwitchToPlay();

    // piece_placement_holding.cpp
    void TakeHold(Placeable& piece, bool pickup);
    void DragPiece();
    bool IsPieceHeldStill() const;
    Vec3 OffsetOf(const Placeable& piece) const;
    Vec3 SnappedPosition();
    void SetHeldPositionOffset(Vec3 offset);
    void NoteTurn();
    void RepeatRotation(bool clockwise, bool sprintPressed);
    bool CanCopyHoveredPiece() const;
    void ClearPiece();

    // piece_placement_protocol.cpp
    void HandleMessages(const GameEvent& e);
    void OnPick(const PickBlockEvent& pick);
    void OnBookPiecePicked(const MsgBookPiecePicked& message);
    void OnPartyPieceID(const MsgSetPartyPieceID& message);
    void RequestPlacement(bool putBack);
    void OnPiecePlaced(const MsgPiecePlaced& message);
    Routine TakePhysicsLock(const char* operation);
    Routine WaitForPlacement(std::shared_ptr<PendingPlacement> placement);
    void FinishPlacement(PendingPlacement& placement);
    static void FinishPlacementsOf(const Placeable& piece);
    void HandOverPendingPlacements();
    void LiftOnLongPress();
    void OnPiecePickedUp(const MsgPiecePickedUp& message);
    Routine WaitForPieceReset();
    void SpawnNetSurrogate(int spawnForBlockID);

    std::vector<std::shared_ptr<PendingPlacement>> pendingPlacements;
    std::vector<Ref<SpriteRenderer>> spritesHiddenByPause;
    bool tryingToCancel = false;
    float switchTimer = 0;
    bool backJustPressed = false;
    /// The press of Back that is still held put the held piece away.
    bool backPutPieceAway = false;
    float refusalTimer = 0;
    Ref<Placeable> acceptDownHoveredPiece;
    Vec3 acceptDownPositionOffset;
    Ref<Placeable> sprintDownHoveredPiece;

public:
    ClientCall<&PiecePlacementCursor::RepeatRotation> rpcRotatePiece{*this, "RpcRotatePiece", Receivers::Others};
    Command<&PiecePlacementCursor::rpcRotatePiece> cmdRotatePiece{*this, "CmdRotatePiece"};
    ClientCall<&PiecePlacementCursor::AnnounceSwitchToPlay> rpcSwitchFreeMode{*this, "RpcSwitchFreeMode",
                                                                              Receivers::Others};
    Command<&PiecePlacementCursor::rpcSwitchFreeMode> cmdSwitchFreeMode{*this, "CmdSwitchFreeMode"};
    ClientCall<&PiecePlacementCursor::ClearPiece> rpcClearPiece{*this, "RpcClearPiece"};
    Command<&PiecePlacementCursor::rpcClearPiece> cmdClearPiece{*this, "CmdClearPiece"};
    Command<&PiecePlacementCursor::heldPositionOffset> cmdSetHeldPositionOffset{*this, "CmdSetHeldPositionOffset"};
    Command<&PiecePlacementCursor::SpawnNetSurrogate> cmdSpawnNetSurrogate{*this, "CmdSpawnNetSurrogate"};
    /// Shows nothing for 0.
    ClientCall<&PiecePlacementCursor::ShowPlacementsLeft> rpcSetPlacementsLeftText{*this, "RpcSetPlacementsLeftText"};
};

}  // namespace tarnwick
