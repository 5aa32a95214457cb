#pragma once

#include "game/cursors/cursor.h"

namespace tarnwick {

class Character;
class HoldBToGiveUp;
class LobbyPlayer;

/// A player's cursor in the hub before the player has a character. Accept asks for the character under it, and holding
/// Back takes the player out of the game.
class LobbyCursor : public Cursor, public AnimalRequester {
public:
    /// Takes the room back to the tree house from a level, through the player's own lobby cursor.
    static void ReturnToLobbyFun(const LobbyPlayer& player);
    /// Ends the match, and everybody's animal and cursor in it. On the host.
    static void EndMatchForAll();

    Ref<Collider> selectionBox;
    /// Grows as the camera zooms out.
    Ref<GameObject> sizeScaler;
    /// Its scale for each degree of the camera's field of view.
    float sizeScaleMod = 1;
    Ref<HoldBToGiveUp> holdBIndicatorInstance;

    /// The character that this player got.
    Ref<Character> picked;
    /// The hovered character.
    Ref<Character> over;
    /// The match is loading, and the cursor ignores events.
    bool inGame = false;

    // The host's answers to a pick.
    void OnCharacterPickConfirmed(Ref<PlayerAnimal> requestedAnimal) override;
    void OnCharacterPickDenied() override;
    Ref<PlayerAnimal> PickedAnimal() const override;
    void ForgetPickedAnimal() override { picked = nullptr; }
    /// A puff at `place`, a frame from now.
    void MakeMagicSmoke(Ref<GameObject> place, float uniformScale, bool useCursorColor);

    void Enable() override;
    void Disable(bool sound = true, bool showNotebookSprite = false) override;
    void HandleEvent(GameEvent& e) override;
    bool HoverState() const override;
    void ReceiveEvent(InputEvent& e) override;
    void OnAccept() override;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnTriggerEnter(Collider& other) override { Hover(other); }
    void OnTriggerStay(Collider& other) override { Hover(other); }
    void OnTriggerExit(Collider& other) override;
    void ChangeListener(bool adding) override;
    void InitControllerButtons(Ref<Controller> usedController) override;

    static Ref<Character> CharacterOf(const Collider& collider);
    /// Its player has a cursor and no character.
    bool IsChoosing() const;
    void ShowTouchControlsForChoosing();
    void Hover(Collider& other);
    void LeaveHoveredCharacter();
    bool MayPickHoveredCharacter() const;
    void TrackHoldToLeave();
    void Leave();
    /// The device's last player leaving takes the whole device out of the session, so that is asked first.
    void AskToLeaveSession();
    void LeaveSession();
    Routine PuffNextFrame(Ref<GameObject> place, float uniformScale, bool useCursorColor);
    void DoDisappearEffect();
    void ReturnToLobby();

    float leaveTimer = 0;
    bool backJustPressed = false;
    bool askingToLeave = false;
    bool hiddenInLevel = false;

public:
    ClientCall<&LobbyCursor::DoDisappearEffect> rpcDoDisappearEffect{*this, "RpcDoDisappearEffect", Receivers::Others};
    Command<&LobbyCursor::rpcDoDisappearEffect> cmdDoDisappearEffect{*this, "CmdDoDisappearEffect"};
    /// Online, the host obeys only the room's owner.
    Command<&LobbyCursor::ReturnToLobby> cmdReturnToLobby{*this, "CmdReturnToLobby"};
};

}  // namespace tarnwick
