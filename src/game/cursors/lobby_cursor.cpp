/*
 * Lets a player without a character point at one and ask for it, or hold Back to leave. Trigger
 * contacts keep one hovered character in `over`, and accepting requests it and hides the cursor at
 * once. The answer arrives later: a confirmation stores the character in `picked`, a denial brings
 * the cursor back. Update times the Back hold, which removes this player or, for the device's last
 * one, asks about leaving the session. The file also carries the command that ends a match and
 * takes the room back to the hub.
 */
#include "game/cursors/lobby_cursor.h"

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/net_objects.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/character/character.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/character/smoke_pool.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/player_events.h"
#include "game/core/hub_in_play.h"
#include "game/core/match_in_play.h"
#include "game/core/session_start.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_extension.h"
#include "game/input/controller.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"

namespace tarnwick {
void LobbyCursor::ReturnToLobbyFun(const LobbyPlayer& player) {
    // Does nothing when the player's current cursor is of another kind.
    if (const auto lobbyCursor = player.cursorInstance.As<LobbyCursor>()) lobbyCursor->cmdReturnToLobby();
}
namespace {

constexpr float kSecondsHeldToLeave = 0.08f;

bool InALevel() { return LobbyManager::Instance() && LobbyManager::Instance()->currentGameController; }

void DiscardActor(Ref<Component> actor) {
    if (!actor) return;
    actor->SceneObject().SetParent(nullptr);
    Destroy(actor->SceneObject());
}

}  // namespace

void LobbyCursor::EndMatchForAll() {
    const auto session = LobbyManager::Instance();
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    if (!session || !match) return;
    // Only a warning: the match still ends, clearing the players whose ids are known.
    if (session->playerTracker->WaitingForIDs()) Log::Warning("Player tracker is still missing NetIDs");
    for (const NetId id : session->playerTracker->GetAllGameNetIDs()) {
        const auto player = NetObjects::Find<GamePlayer>(id);
        if (!player) continue;
        // The exchange empties the player's slot before the actor is destroyed, so the player is
        // never left pointing at a discarded one. DiscardActor accepts the null of an empty slot.
        DiscardActor(std::exchange(player->characterInstance, nullptr));
        DiscardActor(std::exchange(player->cursorInstance, nullptr));
    }
    match->EndGame();
}

void LobbyCursor::Start() {
    Cursor::Start();
    if (NetID() != 0) GameEventManager::SendEvent(LobbyCursorCreatedEvent(SceneObject()));
    ShowTouchControlsForChoosing();
}

void LobbyCursor::ChangeListener(bool adding) {
    Cursor::ChangeListener(adding);
    GameEventManager::ChangeListener<PlayerInGameRuleEvent>(*this, adding);
}

// The hovered character lists this cursor, so the entry has to go before the cursor does.
void LobbyCursor::OnDestroy() { LeaveHoveredCharacter(); }

void LobbyCursor::OnApplicationQuit() { Log::Info("The game is closed: leaving at once"); }

void LobbyCursor::InitControllerButtons(Ref<Controller> usedController) {
    Cursor::InitControllerButtons(usedController);
    holdBIndicatorInstance->SetLocalController(usedController);
}

/// Somebody who joins at another device or with a pad must not take the touch player's controls away.
void LobbyCursor::ShowTouchControlsForChoosing() {
    const Ref<TouchPanel> panel = TouchPanel::Instance();
    if (!panel || disabled || !IsOwner() || !UsesTouchController()) return;
    panel->SetCharacterControlsVisible(false);
    if (!InOnlineGame() && localNumber != 1) panel->SetButtonVisible(true, "Back");
}

void LobbyCursor::Enable() {
    Cursor::Enable();
    boundingBox->SetEnabled(true);
    LeaveHoveredCharacter();
    leaveTimer = 0;
    ShowTouchControlsForChoosing();
}

void LobbyCursor::Disable(bool sound, bool showNotebookSprite) {
    Cursor::Disable(sound, showNotebookSprite);
    boundingBox->SetEnabled(false);
    // The hover is dropped here instead of waiting for a trigger exit, so the character does not
    // keep a hidden cursor in its list.
    LeaveHoveredCharacter();
    holdBIndicatorInstance->Hide();
    leaveTimer = 0;
}

void LobbyCursor::HandleEvent(GameEvent& e) {
    // Once the match is loading, even the base class gets no events.
    if (inGame) return;
    Cursor::HandleEvent(e);
    const auto* book = e.As<PlayerInGameRuleEvent>();
    // Reacts to the rule book only for its own player and only while that player is choosing;
    // otherwise closing the book would bring back the cursor of somebody who already has a
    // character.
    if (!book || book->playerNumber != networkNumber || !IsChoosing()) return;
    book->entered ? Disable(true, true) : Enable();
}

bool LobbyCursor::IsChoosing() const {
    return associatedLobbyPlayer && associatedLobbyPlayer->playerStatus == LobbyPlayer::Status::CURSOR;
}

void LobbyCursor::FixedUpdate() {
    Cursor::FixedUpdate();
    if (const Ref<ZoomCamera> zoom = ZoomCamera::currentZoomCamera) {
        // With a sizeScaleMod of 0.02, a field of view of 60 gives scale 1.2 and one of 30 gives
        // 0.6. Without a zoom camera the last scale stays.
        sizeScaler->SetLocalScale(zoom->useCamera->fieldOfView * sizeScaleMod);
    }
}

void LobbyCursor::Update() {
    Cursor::Update();
    // A player still choosing when a room's vote is forced comes into the level with this cursor, which points at
    // nothing there; it is not drawn, but holding Back still takes that player out. Back in the tree house it shows
    // again, where it still chooses.
    if (InALevel() && !disabled) {
        HideArt();
        hiddenInLevel = true;
    } else if (std::exchange(hiddenInLevel, false) && !disabled) {
        ShowArt();
    }
    FollowCameraFlip();
    TrackHoldToLeave();
}

void LobbyCursor::ReceiveEvent(InputEvent& e) {
    // While the full-screen computer is open, Back alone gets through.
    if (Controller::fullScreenComputerIsActive && e.key != InputKey::Back) return;
    Cursor::ReceiveEvent(e);
    // True only for a fresh press on an enabled cursor. A press made while it was disabled stores
    // false, so merely keeping Back down afterwards does not start the timer.
    if (e.key == InputKey::Back && e.valueb) backJustPressed = e.changed && !disabled;
}

// A fresh press starts the timer, and after that a timer above zero keeps itself going until Back
// is released. With frames of 0.03 s it reads 0.03 and 0.06, filling the indicator to 37.5% and
// 75%, and at 0.09 it passes the limit and the player leaves.
void LobbyCursor::TrackHoldToLeave() {
    if (!back.held || disabled || waitForEnableToBeDone) {
        leaveTimer = 0;
    } else if (backJustPressed || leaveTimer > 0) {
        // Unscaled time keeps the hold working when game time is slowed or stopped.
        leaveTimer += Time::UnscaledDelta();
    }

    if (leaveTimer > 0 && leaveTimer < kSecondsHeldToLeave) {
        holdBIndicatorInstance->Show();
        holdBIndicatorInstance->SetFillAmount(leaveTimer / kSecondsHeldToLeave);
        return;
    }
    holdBIndicatorInstance->Hide();
    // Runs on every further frame of the hold, so Leave must bear repeated calls; askingToLeave
    // keeps it to one open question.
    if (leaveTimer > 0) Leave();
}

void LobbyCursor::Leave() {
    LeaveHoveredCharacter();
    if (!IsChoosing()) return;
    // Other players on this device can carry on without this one, so only the last is asked first.
    if (PlayerManager::Instance().NumPlayers() <= 1) return AskToLeaveSession();
    associatedLobbyPlayer->SetPlayerStatus(LobbyPlayer::Status::INACTIVE);
    associatedLobbyPlayer->RemoveFromSession();
    Destroy(SceneObject());
}

void LobbyCursor::AskToLeaveSession() {
    if (askingToLeave || !HubInPlay::Current()) return;
    askingToLeave = true;
    // The cursor may be destroyed while the window is open, so both answers test this reference
    // before using it.
    const Ref<LobbyCursor> self(this);
    const char* question = SessionStart::Instance().startLocal ? "返回主界面吗？" : "离开房间，返回主界面吗？";
    UIExtension::OpenConfirmWindow(
        *GameEntry::ui, question,
        [self] {
            if (self) self->LeaveSession();
        },
        [self] {
            if (self) self->askingToLeave = false;
        });
}

void LobbyCursor::LeaveSession() {
    askingToLeave = false;
    // Looked up again because the hub may have gone between the question and the answer.
    const Ref<HubInPlay> hub = HubInPlay::Current();
    if (!hub) return;
    if (associatedLobbyPlayer) associatedLobbyPlayer->SetPlayerStatus(LobbyPlayer::Status::INACTIVE);
    // The others are told before the hub takes this device to the main menu.
    SendToAll(MsgHostEndedGame{});
    hub->BackToMainMenu();
    Destroy(SceneObject());
}

bool LobbyCursor::HoverState() const { return static_cast<bool>(over); }

Ref<Character> LobbyCursor::CharacterOf(const Collider& collider) { return collider.GetComponentInParent<Character>(); }

// Called on entering and on every stay, so a character that becomes free under a resting cursor is
// still noticed. Moving to another character first leaves the old one, which keeps `over` and the
// characters' lists in step, and AddUnique absorbs the repeats.
void LobbyCursor::Hover(Collider& other) {
    const Ref<Character> character = CharacterOf(other);
    if (disabled || !character || character->picked) return;
    if (character != over) LeaveHoveredCharacter();
    over = character;
    AddUnique(character->hoveredCursors, this);
}

void LobbyCursor::OnTriggerExit(Collider& other) {
    // Leaving a character that another has since replaced in `over` changes nothing.
    if (CharacterOf(other) == over) LeaveHoveredCharacter();
}

void LobbyCursor::LeaveHoveredCharacter() {
    if (const Ref<Character> left = std::exchange(over, nullptr)) Remove(left->hoveredCursors, this);
}

bool LobbyCursor::MayPickHoveredCharacter() const {
    if (!over || !over->Enabled() || over->picked || picked) return false;
    if (IsTyping() || Controller::fullScreenComputerIsActive) return false;
    // A pick has to wait while an earlier character is still being given back. Without a lobby
    // player this test passes, but OnAccept then requires one from the local player.
    return !associatedLobbyPlayer || !associatedLobbyPlayer->characterUnpickRequested;
}

void LobbyCursor::OnAccept() {
    const Ref<Player> player = FindLocalPlayer();
    if (!MayPickHoveredCharacter() || !player || !player->assocLobbyPlayer) return;
    if (!player->assocLobbyPlayer->RequestPickCharacter(*over)) return;

    // The command reaches only the other devices, so the puff is also played here directly.
    cmdDoDisappearEffect();
    DoDisappearEffect();
    PlaySound("UI_Lobby_Cursor_Creation_Poof");
    // Hidden without waiting for the answer; OnCharacterPickDenied enables it again.
    Disable(true, false);
    if (TouchPanel::Instance() && UsesTouchController()) TouchPanel::Instance()->SetCharacterControlsVisible(true);
}

void LobbyCursor::OnCharacterPickConfirmed(Ref<PlayerAnimal> requestedAnimal) {
    // The animal must be a Character, as the result is used unchecked.
    const Ref<Character> requestedCharacter = requestedAnimal.As<Character>();
    MakeMagicSmoke(requestedCharacter->SceneObject(), 0.6f, false);
    requestedCharacter->SetPlayerColor(CursorColor());
    requestedCharacter->SetLobbyCollider(true);
    requestedCharacter->active = true;
    // Drops every cursor that hovered over the character, not just this one.
    requestedCharacter->hoveredCursors.clear();
    picked = requestedCharacter;
}

Ref<PlayerAnimal> LobbyCursor::PickedAnimal() const { return picked; }

void LobbyCursor::OnCharacterPickDenied() {
    DoDisappearEffect();
    Enable();
    if (const Ref<HubInPlay> hub = HubInPlay::Current()) hub->FollowCamera()->AddTarget(*this);
}

void LobbyCursor::DoDisappearEffect() { MakeMagicSmoke(SceneObject(), 1, true); }

void LobbyCursor::MakeMagicSmoke(Ref<GameObject> place, float uniformScale, bool useCursorColor) {
    StartRoutine(PuffNextFrame(place, uniformScale, useCursorColor));
}

Routine LobbyCursor::PuffNextFrame(Ref<GameObject> place, float uniformScale, bool useCursorColor) {
    co_await NextFrame();
    // The object may have been destroyed during the wait, and then there is no puff. Position and
    // colour are read only now, so a moved object puffs where it is.
    if (!place) co_return;
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, place->Position(), uniformScale,
                                     useCursorColor ? CursorColor() : colors::kWhite, SceneObject().Layer());
}

void LobbyCursor::ReturnToLobby() {
    // Testing for an online game first lets a local game through without needing a lobby manager.
    if (InOnlineGame() && !LobbyManager::Instance()->IsRoomOwnerOrHost(CommandSender())) {
        Log::Warning("Only the room's owner may take everybody back to the hub");
        return;
    }
    EndMatchForAll();
}

}  // namespace tarnwick
