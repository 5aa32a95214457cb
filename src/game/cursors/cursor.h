#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/net/net_component.h"
#include "engine/render/sprite.h"
#include "game/blocks/passes_over_pieces.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"
#include "game/core/game_phase.h"
#include "game/input/camera_subjects.h"
#include "game/net/player_cursor.h"

namespace tarnwick {

class BoxCollider;
class Camera;
class Controller;
class CursorArtMatcher;
class GamePlayer;
class IPickable;
class LobbyPlayer;
class MultiControllerButton;
class NameTag;
class Placeable;
class Player;
class SpriteRenderer;
class PadController;
struct CharacterSpriteLibrary;

/// One player's hand in every phase in which players point instead of run. It sits where the device's touch controller
/// points, unless its player plays on a pad: then the pad steers it from where it was put.
///
/// The owner changes the state at once, and every other machine repeats the change through the host.
class Cursor : public PlayerCursor, public IGameEventListener, public PassesOverPieces, public FramedCursor {
public:
    // Whose it is. Creators set these before they spawn it.

    Synced<int> networkNumber{*this};
    Synced<int> localNumber{*this};
    Synced<bool> findPlayerOnSpawn{*this};
    Synced<bool> findControllerOnSpawn{*this};
    /// The player has left the placement cursor for the book.
    Synced<bool> waitingForInventory{*this};
    Synced<bool> disabled{*this};
    Synced<bool> paused{*this};
    Synced<bool> scoreboard{*this};
    /// Shown, but deaf to input.
    Synced<bool> frozen{*this};
    Synced<Color> cursorColor{*this, colors::kWhite};
    Synced<Animals> cursorAnimal{*this};

    Ref<Player> localPlayer;
    Ref<LobbyPlayer> associatedLobbyPlayer;
    Ref<GamePlayer> associatedGamePlayer;

    void SetLocalController(Ref<Controller> usedController) override { InitControllerButtons(usedController); }

    // As the session drives it (cursor.cpp)

    void SetNetworkNumber(int number) override { networkNumber = number; }
    void SetLocalNumber(int number) override { localNumber = number; }
    void SetLobbyPlayer(Ref<LobbyPlayer> player) override { associatedLobbyPlayer = player; }
    void SetGamePlayer(Ref<GamePlayer> player) override { associatedGamePlayer = player; }
    void SendLocalPlayerID(int number) override { cmdSetLocalPlayerId(number); }
    void SendDisable(bool sound, bool showNotebookSprite) override { cmdDisable(sound, showNotebookSprite); }
    void EnterPlay() override { Enable(); }
    void AddToFrame(ZoomCamera& camera) override;
    void RemoveFromFrame(ZoomCamera& camera) override;

    // Its state

    virtual void Enable();
    virtual void Disable(bool sound = true, bool showNotebookSprite = false);
    virtual void Hide();
    virtual void Freeze();
    virtual void Unfreeze();
    // The events set `paused` and `scoreboard`; these two do not.
    virtual void Pause();
    virtual void Unpause();
    void HandleEvent(GameEvent& e) override;

    bool Enabled() const override { return !disabled; }
    bool Paused() const { return paused; }
    bool Frozen() const override { return frozen; }
    bool IsControllerAFK() const;

    // Where it is (cursor_pointing.cpp)

    /// Its middle lies under the touch point.
    Ref<BoxCollider> boundingBox;
    Vec2 pieceOffset;
    Ref<Camera> useCamera;
    bool useScreenPosition = true;
    Ref<Controller> screenPositionController;
    Rect boundary;
    Ref<Collider> boundingCollider;
    float extraZoomSpeed = 2;
    /// Widens the camera's frame in free play.
    float extraZoomCurrent = 1;

    Ref<Collider> FramedBox() const override;
    float FramedZoom() const override { return extraZoomCurrent; }
    bool FramedAsLocal() const override { return HasAuthority(); }

    void SetBounds(Ref<Collider> collider);
    void SetBounds(const Rect& bounds) { boundary = bounds; }
    void SetCursorColliderBounds(Ref<Collider> collider) { boundingCollider = collider; }
    void ClampToBoundary() { ClampToBoundary(boundary); }
    /// Bounds without a size hold nothing.
    virtual void ClampToBoundary(const Rect& bounds);

    // What it points at

    Ref<Placeable> hoveredPiece;
    Ref<IPickable> hoveredPick;
    Ref<IPickable> lastHoveredPick;

    virtual bool HoverState() const;
    virtual bool HoverStatePick() const;

    // Its look

    Ref<SpriteRenderer> cursorSpriteRenderer;
    Ref<NameTag> nameTag;
    std::vector<Ref<MultiControllerButton>> multiControllerButtons;
    Sprite ok, bad, notebook;
    /// For a player without an animal. Only these take the cursor's colour.
    Sprite plainSprite, plainNotebookSprite;

    Color CursorColor() const { return cursorColor; }
    virtual void SetColor(Color color);
    void SetSprites(Animals animal);
    virtual void UpdateLayerOrder(Animals animal);

    // Input (cursor_input.cpp)

    /// The rotation that is being served came from the mouse wheel.
    bool lastRotateWasMouseWheel = false;

    void ReceiveEvent(InputEvent& e) override;
    int NetworkNumber() const override { return networkNumber; }
    void ResetInput();
    bool Held() const { return accept.held; }
    bool Sprinting() const { return sprint; }
    bool ScrollingMouseWheel() const;

    /// Runs after a physics step has passed since the press, so it sees the contacts that the player saw.
    virtual void OnAccept() {}
    virtual void OnStart() {}
    virtual void OnBack() {}
    /// The back key, which some menus hear in the cursor's stead.
    virtual void OnBackKey() { OnBack(); }
    virtual void OnInventory() {}
    // These two run inside a physics step, at most every third one.
    virtual void OnRotateLeft() {}
    virtual void OnRotateRight() {}

protected:
    struct ButtonInput {
        bool held = false;
        /// Since the edges were last cleared.
        bool wentDown = false;
        std::int64_t pressedInFrame = -2;

        void Record(const InputEvent& e);
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    virtual void ChangeListener(bool adding);
    virtual void UseSprites(const CharacterSpriteLibrary& spriteLib);
    virtual void InitControllerButtons(Ref<Controller> usedController);
    /// From the touch point to where the cursor's box is put.
    virtual Vec2 OffsetFromTouchPoint() const { return {}; }

    /// It was spawned, and this machine drives it. The book's cursors are never spawned.
    bool IsOwner() const { return NetID() != 0 && HasAuthority(); }
    bool CanAct() const { return !paused && !disabled && !frozen; }
    static bool InOnlineGame();
    bool PointsWithMouse() const;
    bool UsesTouchController() const;
    bool IsTyping() const;
    /// `LocalPlayer`, or else the player of `localNumber`.
    Ref<Player> FindLocalPlayer() const;
    /// The player is the hidden one of a dedicated host.
    bool ServesHostPlaceholder() const;
    void PlaySound(std::string_view event) const;
    void DropWaitingAccept();
    void SetPaused(bool value);
    void HideArt();
    void ShowArt();
    /// Mirrors the cursor with the camera, so that it still reads the right way round.
    void FollowCameraFlip();

    Ref<Placeable> PotentialHoverPiece(const Collider& collider) const;
    void CheckHoveredPieceAdd(Ref<Placeable> piece);
    void LeaveHoveredPiece();

    ButtonInput accept, start, back, inventory, rotateLeft, rotateRight;
    bool sprint = false;
    /// The next late step acts on no input.
    bool firstFrame = false;
    /// The next late step only clears the input.
    bool waitForEnableToBeDone = false;
    bool waitingForFixedUpdate = false;
    GamePhase currentGamePhase = GamePhase::NONE;
    Ref<CursorArtMatcher> cursorArtMatcher;

private:
    void BindLocalPlayer(int number);
    void BindLocalController(int number);
    void SetLocalPlayerID(int number);
    Ref<LobbyPlayer> FindLobbyPlayer() const;
    void ApplyTint();
    void UpdateNameTag();
    void TrackIdleTime();

    void ResolvePointer();
    /// The pad of this device's player, who steers this cursor with it rather than with the touch point.
    Ref<PadController> SteeringPad() const;
    /// False for a cursor that is not steered at this device.
    bool MoveToTouchPoint();
    void MoveWithPad(const PadController& pad);
    void JumpToTouchPoint();
    void ActOnPresses();
    void RequestRotation(bool left);
    void CheckCameraToggle();

    bool stillShowingOnClient = false;
    std::int64_t padMovedInFrame = -1;
    float afkTimer = 0;

    bool escDown = false;
    bool zoomToggle = false;
    bool fixedUpdateHappened = false;
    bool requestRotateLeft = false;
    bool requestRotateRight = false;
    int lastRotation = 3;

public:
    ClientCall<&Cursor::Hide> rpcHide{*this, "RpcHide", Receivers::Others};
    Command<&Cursor::rpcHide> cmdHide{*this, "CmdHide"};
    ClientCall<&Cursor::Disable> rpcDisable{*this, "RpcDisable", Receivers::Others};
    Command<&Cursor::rpcDisable> cmdDisable{*this, "CmdDisable"};
    ClientCall<&Cursor::Enable> rpcEnable{*this, "RpcEnable", Receivers::Others};
    Command<&Cursor::rpcEnable> cmdEnable{*this, "CmdEnable"};
    ClientCall<&Cursor::Freeze> rpcFreeze{*this, "RpcFreeze", Receivers::Others};
    Command<&Cursor::rpcFreeze> cmdFreeze{*this, "CmdFreeze"};
    ClientCall<&Cursor::Unfreeze> rpcUnfreeze{*this, "RpcUnfreeze", Receivers::Others};
    Command<&Cursor::rpcUnfreeze> cmdUnfreeze{*this, "CmdUnfreeze"};
    ClientCall<&Cursor::Pause> rpcPause{*this, "RpcPause", Receivers::Others};
    Command<&Cursor::rpcPause> cmdPause{*this, "CmdPause"};
    ClientCall<&Cursor::Unpause> rpcUnpause{*this, "RpcUnpause", Receivers::Others};
    Command<&Cursor::rpcUnpause> cmdUnpause{*this, "CmdUnpause"};
    ClientCall<&Cursor::SetSprites> rpcSetSprites{*this, "RpcSetSprites", Receivers::Others};
    Command<&Cursor::rpcSetSprites> cmdSetSprites{*this, "CmdSetSprites"};
    ClientCall<&Cursor::BindLocalPlayer> rpcFindLocalPlayer{*this, "RpcFindLocalPlayer"};
    Command<&Cursor::SetLocalPlayerID> cmdSetLocalPlayerId{*this, "CmdSetLocalPlayerID"};
    ClientCall<&Cursor::BindLocalController> rpcGetLocalController{*this, "RpcGetLocalController"};
    Command<&Cursor::rpcGetLocalController> cmdGetLocalController{*this, "CmdGetLocalController"};
    Command<&Cursor::waitingForInventory> cmdSetWaitingForInventory{*this, "CmdSetWaitingForInventory"};
};

}  // namespace tarnwick
