// TODO(cursors): stands in for the bodies, so that the programs link.
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/cursors/cursor.h"
#include "game/cursors/lobby_cursor.h"
#include "game/cursors/party_cursor.h"
#include "game/cursors/party_pick_cursor.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/cursors/rule_pick_cursor.h"
#include "game/net/messages.h"
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace tarnwick {
// EnterPlay and `rpcEnable` both call this virtually, so a derived cursor's own version runs in
// its stead. This body leaves `disabled` alone, and Enabled() goes on reporting what it did
// before.
void Cursor::Enable() {}
// The default arguments stand in the header only, as C++ forbids repeating them here. They are
// chosen by the static type of the call, so a call through a Cursor reference uses sound on and
// notebook off, whichever override then runs.
void Cursor::Disable(bool sound, bool showNotebookSprite) {}
void Cursor::Hide() {}
void Cursor::Freeze() {}
void Cursor::Unfreeze() {}
void Cursor::Pause() {}
void Cursor::Unpause() {}
void Cursor::handleEvent(GameEvent& e) {}
// Empty braces give a value-initialised result, which for a bool is false.
bool Cursor::IsControllerAFK() const { return {}; }
void Cursor::SetBounds(Ref<Collider> collider) {}
// The overload without arguments passes `boundary` to this one. As only this one is virtual, an
// override changes both ways of clamping.
void Cursor::ClampToBoundary(const Rect& bounds) {}
bool Cursor::hoverState() const { return {}; }
bool Cursor::hoverStatePick() const { return {}; }
void Cursor::SetColor(Color color) {}
void Cursor::SetSprites(Animals animal) {}
void Cursor::UpdateLayerOrder(Animals animal) {}
void Cursor::ReceiveEvent(InputEvent& e) {}
void Cursor::ResetInput() {}
bool Cursor::ScrollingMouseWheel() const { return {}; }
void Cursor::Awake() {}
void Cursor::Start() {}
void Cursor::Update() {}
void Cursor::FixedUpdate() {}
void Cursor::LateUpdate() {}
void Cursor::ChangeListener(bool adding) {}
void Cursor::UseSprites(const CharacterSpriteLibrary& spriteLib) {}
// SetLocalController forwards to this virtual, so a derived cursor that overrides it also receives
// the controllers that the session hands over.
void Cursor::InitControllerButtons(Ref<Controller> usedController) {}
bool Cursor::PointsWithMouse() const { return {}; }
// The braces yield an empty reference, so a caller has to test the result before using it.
Ref<Player> Cursor::FindLocalPlayer() const { return {}; }
bool Cursor::ServesHostPlaceholder() const { return {}; }
void Cursor::PlaySound(std::string_view event) const {}
void Cursor::DropWaitingAccept() {}
Ref<Placeable> Cursor::potentialHoeverPiece(const Collider& collider) const { return {}; }
void Cursor::checkHoveredPieceAdd(Ref<Placeable> piece) {}
void Cursor::LeaveHoveredPiece() {}
// Bound to `rpcFindLocalPlayer`, which is declared without `Receivers::Others`, unlike the calls
// for state such as `rpcHide`.
void Cursor::BindLocalPlayer(int number) {}
void Cursor::BindLocalController(int number) {}
// The session reaches this through SendLocalPlayerID, which goes by way of `cmdSetLocalPlayerId`
// and does not call it directly.
void Cursor::SetLocalPlayerID(int number) {}
void Cursor::UpdateNameTag() {}
void Cursor::TrackIdleTime() {}
bool Cursor::IsSteeredHere() const { return {}; }
void Cursor::ResolvePointer() {}
bool Cursor::MoveToTouchPoint() { return {}; }
void Cursor::ActOnPresses() {}
void Cursor::RequestRotation(bool left) {}
void Cursor::CheckCameraToggle() {}
void PiecePlacementCursor::SetPiece(Ref<Placeable> piece, bool destroyPrevious, bool pickup) {}
void PiecePlacementCursor::ClearCurrentPiece() {}
void PiecePlacementCursor::PerformLeftRotation(bool sprintPressed) {}
void PiecePlacementCursor::PerformRightRotation(bool sprintPressed) {}
void PiecePlacementCursor::switchToPlay() {}
void PiecePlacementCursor::UIUpdate() {}
void PiecePlacementCursor::PickupPiece(Placeable& piece) {}
void PiecePlacementCursor::PlacePieceDeferred(const MsgPiecePlaced& placeMsg, Ref<Placeable> piece,
                                              bool pieceWasPickedUp) {}
void PiecePlacementCursor::Enable() {}
void PiecePlacementCursor::Disable(bool sound, bool showNotebookSprite) {}
void PiecePlacementCursor::Hide() {}
void PiecePlacementCursor::Pause() {}
void PiecePlacementCursor::Unpause() {}
void PiecePlacementCursor::handleEvent(GameEvent& e) {}
void PiecePlacementCursor::ReceiveEvent(InputEvent& e) {}
void PiecePlacementCursor::OnAccept() {}
// The base class's OnBackKey forwards to OnBack, so the back key ends up here too unless OnBackKey
// is itself overridden.
void PiecePlacementCursor::OnBack() {}
void PiecePlacementCursor::OnInventory() {}
void PiecePlacementCursor::OnRotateLeft() {}
void PiecePlacementCursor::OnRotateRight() {}
void PiecePlacementCursor::OnSprintDown() {}
void PiecePlacementCursor::OnSprintUp() {}
void PiecePlacementCursor::Start() {}
void PiecePlacementCursor::Update() {}
void PiecePlacementCursor::FixedUpdate() {}
void PiecePlacementCursor::LateUpdate() {}
void PiecePlacementCursor::OnDestroy() {}
void PiecePlacementCursor::ChangeListener(bool adding) {}
void PiecePlacementCursor::UseSprites(const CharacterSpriteLibrary& spriteLib) {}
void PiecePlacementCursor::InitControllerButtons(Ref<Controller> usedController) {}
// A zero offset, the same as the base class gives: the cursor's box is put on the touch point
// itself.
Vec2 PiecePlacementCursor::OffsetFromTouchPoint() const { return {}; }
void PiecePlacementCursor::HoverPieceUnderCursor() {}
void PiecePlacementCursor::FollowCameraFlip() {}
void PiecePlacementCursor::TrackHoldToSwitch() {}
void PiecePlacementCursor::OnPlayerInventory(const PlayerInventoryEvent& e) {}
void PiecePlacementCursor::ShowPieceSprites(bool show) {}
void PiecePlacementCursor::RestoreTouchButtons() {}
void PiecePlacementCursor::ShowPlacementsLeft(int count) {}
void PiecePlacementCursor::AnnounceSwitchToPlay() {}
bool PiecePlacementCursor::IsPieceHeldStill() const { return {}; }
Vec3 PiecePlacementCursor::OffsetOf(const Placeable& piece) const { return {}; }
Vec3 PiecePlacementCursor::SnappedPosition() { return {}; }
void PiecePlacementCursor::SetHeldPositionOffset(Vec3 offset) {}
void PiecePlacementCursor::NoteTurn() {}
void PiecePlacementCursor::RepeatRotation(bool clockwise, bool sprintPressed) {}
bool PiecePlacementCursor::CanCopyHoveredPiece() const { return {}; }
void PiecePlacementCursor::ClearPiece() {}
void PiecePlacementCursor::HandleMessages(const GameEvent& e) {}
void PiecePlacementCursor::OnPick(const PickBlockEvent& pick) {}
void PiecePlacementCursor::OnBookPiecePicked(const MsgBookPiecePicked& message) {}
void PiecePlacementCursor::OnPartyPieceID(const MsgSetPartyPieceID& message) {}
void PiecePlacementCursor::RequestPlacement(bool putBack) {}
void PiecePlacementCursor::OnPiecePlaced(const MsgPiecePlaced& message) {}
// The message and the reference are taken by value, so the coroutine's frame holds its own copies.
// Reference parameters could dangle once the caller has moved on while the routine is suspended.
Routine PiecePlacementCursor::WaitForPlacement(MsgPiecePlaced placeMsg, Ref<Placeable> piece, bool pieceWasPickedUp) {
    // This keyword is what makes the function a coroutine. With an empty body it would be an
    // ordinary function that runs off its end without returning a Routine, which is undefined
    // behaviour.
    co_return;
}
void PiecePlacementCursor::FinishPlacement(Placeable& piece, bool pieceWasPickedUp) {}
void PiecePlacementCursor::LiftOnLongPress() {}
void PiecePlacementCursor::OnPiecePickedUp(const MsgPiecePickedUp& message) {}
// Here too `co_return` has to stay for as long as the body contains no other coroutine keyword.
Routine PiecePlacementCursor::waitForPieceReset() { co_return; }
void PiecePlacementCursor::SpawnNetSurrogate(int spawnForBlockID) {}
Ref<IPickable> PickCursor::Pick() const { return {}; }
void PickCursor::SetLayer(int layer, bool isServer) {}
void PickCursor::ClearHoverPick() {}
void PickCursor::Enable() {}
void PickCursor::Disable(bool sound, bool showNotebookSprite) {}
void PickCursor::handleEvent(GameEvent& e) {}
void PickCursor::ReceiveEvent(InputEvent& e) {}
void PickCursor::OnAccept() {}
void PickCursor::OnStart() {}
void PickCursor::OnBack() {}
void PickCursor::OnInventory() {}
void PickCursor::OnRotateLeft() {}
void PickCursor::OnRotateRight() {}
void PickCursor::Start() {}
void PickCursor::FixedUpdate() {}
void PickCursor::ChangeListener(bool adding) {}
void PickCursor::dealWithPickable() {}
Routine PickCursor::tryPickPiece() { co_return; }
void PickCursor::TakeItem(IPickable& item) {}
void PickCursor::Close() {}
Ref<Tablet> PickCursor::ShownTablet() const { return {}; }
void PickCursor::checkHoveredPickAdd(Collider& other) {}
bool PickCursor::MayHover(IPickable& pickable) const { return {}; }
void PickCursor::TurnPage(bool forward) {}
void PickCursor::LeavePauseMenu() {}
void PickCursor::FollowOwnPause(bool pausing) {}
void PickCursor::Puff() {}
void PartyPickCursor::Enable() {}
void PartyPickCursor::handleEvent(GameEvent& e) {}
void PartyPickCursor::OnAccept() {}
void PartyPickCursor::Start() {}
void PartyPickCursor::TakeItem(IPickable& item) {}
void PartyPickCursor::SendPick(NetId item) {}
void PartyCursor::Enable() {}
void PartyCursor::OnAccept() {}
void PartyCursor::FixedUpdate() {}
void PartyCursor::UseSprites(const CharacterSpriteLibrary& spriteLib) {}
Routine PartyCursor::tryPickPiece() { co_return; }
void RulePickCursor::OnBack() {}
void RulePickCursor::OnInventory() {}
void RulePickCursor::Start() {}
void RulePickCursor::dealWithPickable() {}
bool RulePickCursor::BackOutOfScreen() { return {}; }
void LobbyCursor::OnCharacterPickConfirmed(Ref<Character> requestedCharacter) {}
void LobbyCursor::OnCharacterPickDenied() {}
void LobbyCursor::MakeMagicSmoke(Ref<GameObject> place, float uniformScale, bool useCursorColor) {}
void LobbyCursor::Enable() {}
void LobbyCursor::Disable(bool sound, bool showNotebookSprite) {}
void LobbyCursor::handleEvent(GameEvent& e) {}
bool LobbyCursor::hoverState() const { return {}; }
void LobbyCursor::ReceiveEvent(InputEvent& e) {}
void LobbyCursor::OnAccept() {}
void LobbyCursor::Start() {}
void LobbyCursor::Update() {}
void LobbyCursor::FixedUpdate() {}
void LobbyCursor::OnDestroy() {}
void LobbyCursor::OnTriggerExit(Collider& other) {}
void LobbyCursor::ChangeListener(bool adding) {}
void LobbyCursor::InitControllerButtons(Ref<Controller> usedController) {}
void LobbyCursor::Hover(Collider& other) {}
void LobbyCursor::LeaveHoveredCharacter() {}
bool LobbyCursor::MayPickHoveredCharacter() const { return {}; }
void LobbyCursor::TrackHoldToLeave() {}
void LobbyCursor::Leave() {}
// All the parameters are values, so they remain valid in the coroutine's frame however long the
// routine waits.
Routine LobbyCursor::PuffNextFrame(Ref<GameObject> place, float uniformScale, bool useCursorColor) { co_return; }
void LobbyCursor::DoDisappearEffect() {}
void LobbyCursor::ReturnToLobby() {}
}  // namespace tarnwick
