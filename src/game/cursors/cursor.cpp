/*
 * Drives a player's cursor: its binding to player and controller, whether it may act, its look and
 * its name tag. Changes such as Enable, Disable, Freeze and Pause act on this copy and then, on
 * the owner only, send the matching command. Pause and scoreboard events arrive through
 * HandleEvent and lead to Pause or Unpause. Each Update serves the name tag and idle timer first,
 * then a delayed accept, and moves the cursor only if it can act.
 */
#include "game/cursors/cursor.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/name_tag.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/player_events.h"
#include "game/cursors/cursor_art_matcher.h"
#include "game/frame/game_tuning.h"
#include "game/input/controller.h"
#include "game/input/multi_controller_button.h"
#include "game/input/zoom_camera.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"

namespace tarnwick {
namespace {

// This machine's cursors are drawn over the others.
constexpr int kRemoteCursorOrder = 30000;
constexpr int kLocalCursorOrder = 31000;
// Each animal gets a band of 100 orders: value 3 gives 30300 for a remote cursor and 31300 for a
// local one. The bases lie 1000 apart, which keeps remote cursors below all local ones for values
// under 10.
constexpr int kOrdersPerAnimal = 100;
constexpr float kPausedCursorAlpha = 0.5f;
constexpr float kSecondsUntilIdle = 1;

}  // namespace

void Cursor::Awake() {
    if (!cursorSpriteRenderer) cursorSpriteRenderer = GetComponentInChildren<SpriteRenderer>();
    nameTag = GetComponentInChildren<NameTag>();
    cursorArtMatcher = GetComponent<CursorArtMatcher>();
}

void Cursor::Start() {
    ChangeListener(true);
    // Passing the fields through their own setters puts the current colour and animal onto the
    // renderer.
    SetColor(cursorColor);
    SetSprites(cursorAnimal);
    if (IsOwner()) {
        if (findPlayerOnSpawn) {
            Log::Info("{} Finding player {}", SceneObject().Name(), localNumber);
            cmdSetLocalPlayerId(localNumber);
        }
        if (findControllerOnSpawn) {
            Log::Info("{} Finding controller {}", SceneObject().Name(), localNumber);
            cmdGetLocalController(localNumber);
        }
        GameEventManager::SendEvent(NetworkCursorSpawnedEvent(this));
    }

    // Just one state is applied again, the strongest: disabled goes before frozen, and frozen
    // before paused. Disable runs here without sound or notebook.
    if (disabled) {
        Disable(false, false);
    } else if (frozen) {
        Freeze();
    } else if (paused) {
        Pause();
    }
}

void Cursor::ChangeListener(bool adding) {
    GameEventManager::ChangeListener<StartPhaseEvent, ScoreboardEvent, PauseEvent, SoftPauseEvent>(*this, adding);
}

void Cursor::Update() {
    if (nameTag) UpdateNameTag();
    TrackIdleTime();
    if (waitingForFixedUpdate && fixedUpdateHappened) {
        // Both flags are cleared before OnAccept, so that a new wait begun inside it is not wiped
        // out.
        waitingForFixedUpdate = fixedUpdateHappened = false;
        OnAccept();
    }
    // While an accept is still waiting, the cursor neither follows the touch point nor changes its
    // extra zoom.
    if (!CanAct() || waitingForFixedUpdate) return;

    MoveToTouchPoint();
    extraZoomCurrent = MoveTowards(extraZoomCurrent, zoomToggle ? 2.0f : 1.0f, extraZoomSpeed * Time::kStep);
}

void Cursor::PlaySound(std::string_view event) const { Audio::PostEvent(event, SceneObject()); }

bool Cursor::InOnlineGame() { return LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame(); }

void Cursor::AddToFrame(ZoomCamera& camera) { camera.AddTarget(*this); }

void Cursor::RemoveFromFrame(ZoomCamera& camera) { camera.RemoveTarget(*this); }

void Cursor::SetLocalPlayerID(int number) {
    localNumber = number;
    rpcFindLocalPlayer(number);
}

void Cursor::BindLocalPlayer(int number) {
    // Number 0 stands for no player.
    if (!IsOwner() || number == 0) return;
    localPlayer = PlayerManager::Instance().GetPlayer(number);
    if (localPlayer) localPlayer->SetPlayerCursor(this);
}

void Cursor::BindLocalController(int number) {
    if (!IsOwner()) return;
    // A player already bound wins over the number. One found by number is used for this call but
    // not stored in localPlayer.
    const Ref<Player> player = localPlayer || number == 0 ? localPlayer : PlayerManager::Instance().GetPlayer(number);
    if (!player || !player->controller) return;
    player->controller->AddReceiver(this);
    InitControllerButtons(player->controller);
}

void Cursor::InitControllerButtons(Ref<Controller> usedController) {
    for (const auto& button : multiControllerButtons) button->ForceController(usedController);
}

Ref<Player> Cursor::FindLocalPlayer() const {
    return localPlayer || localNumber == 0 ? localPlayer : PlayerManager::Instance().GetPlayer(localNumber);
}

// Prefers the associated lobby player and otherwise looks it up by networkNumber; without a
// LobbyManager the result may be null.
Ref<LobbyPlayer> Cursor::FindLobbyPlayer() const {
    if (associatedLobbyPlayer || !LobbyManager::Instance()) return associatedLobbyPlayer;
    return LobbyManager::Instance()->GetLobbyPlayer(networkNumber);
}

bool Cursor::ServesHostPlaceholder() const {
    const Ref<LobbyPlayer> player = FindLobbyPlayer();
    return player && player->pickedAnimal == Animals::HostUse;
}

void Cursor::Enable() {
    disabled = false;
    frozen = false;
    sprint = false;
    stillShowingOnClient = false;
    afkTimer = 0;
    ResetInput();
    // A press from before the cursor was enabled must not be carried out now.
    DropWaitingAccept();
    waitForEnableToBeDone = true;

    ShowArt();
    JumpToTouchPoint();
    if (IsOwner()) cmdEnable();
}

void Cursor::ShowArt() {
    cursorSpriteRenderer->sprite = ok;
    cursorSpriteRenderer->SetEnabled(true);
    if (cursorArtMatcher) cursorArtMatcher->Enable(true);
}

void Cursor::Disable(bool sound, bool showNotebookSprite) {
    // Only copies on other machines may keep showing the notebook; the owner's own cursor is
    // hidden even when showNotebookSprite is true.
    stillShowingOnClient = showNotebookSprite && !IsOwner();
    if (stillShowingOnClient) {
        cursorSpriteRenderer->sprite = notebook;
    } else {
        HideArt();
    }
    disabled = true;
    firstFrame = true;
    DropWaitingAccept();
    if (sound) PlaySound("UI_Lobby_Cursor_Disappear_Poof");
    if (IsOwner()) cmdDisable(sound, showNotebookSprite);
}

void Cursor::HideArt() {
    if (cursorArtMatcher) cursorArtMatcher->Disable();
    cursorSpriteRenderer->SetEnabled(false);
}

// Changes nothing on this copy directly; it only sends the owner's command.
void Cursor::Hide() {
    if (IsOwner()) cmdHide();
}

void Cursor::Freeze() {
    frozen = true;
    ResetInput();
    DropWaitingAccept();
    if (IsOwner()) cmdFreeze();
}

void Cursor::Unfreeze() {
    frozen = false;
    firstFrame = true;
    if (IsOwner()) cmdUnfreeze();
}

void Cursor::Pause() {
    cursorSpriteRenderer->color.a = kPausedCursorAlpha;
    // A disabled cursor takes on the dimmed alpha but sends no command.
    if (disabled) return;
    firstFrame = true;
    if (IsOwner()) cmdPause();
}

void Cursor::Unpause() {
    cursorSpriteRenderer->color.a = 1;
    // The pause menu and the scoreboard hold the cursor separately. If the scoreboard closes while
    // `paused` is still true, input is not reset and cmdUnpause is not sent.
    if (disabled || paused || scoreboard) return;
    ResetInput();
    DropWaitingAccept();
    if (IsOwner()) cmdUnpause();
}

void Cursor::SetPaused(bool value) {
    // The flag has to change before the call, because Unpause returns early while `paused` is
    // true. HandleEvent sets `scoreboard` first for the same reason.
    paused = value;
    value ? Pause() : Unpause();
}

void Cursor::HandleEvent(GameEvent& e) {
    if (const auto* phase = e.As<StartPhaseEvent>()) {
        currentGamePhase = phase->phase;
    } else if (const auto* scores = e.As<ScoreboardEvent>()) {
        scoreboard = scores->showing;
        scores->showing ? Pause() : Unpause();
    } else if (const auto* pause = e.As<PauseEvent>()) {
        SetPaused(pause->paused);
    }
}

void Cursor::SetColor(Color color) {
    cursorColor = color;
    ApplyTint();
}

/// An animal's cursor has colours of its own.
void Cursor::ApplyTint() {
    const Color tint = cursorAnimal == Animals::NONE ? cursorColor.Get() : colors::kWhite;
    // Keeps the present alpha, so a cursor dimmed to 0.5 by a pause stays dimmed when its colour
    // changes.
    cursorSpriteRenderer->color = tint.WithAlpha(cursorSpriteRenderer->color.a);
}

void Cursor::SetSprites(Animals animal) {
    const CharacterSpriteManager* manager = CharacterSpriteManager::Instance();
    std::optional<CharacterSpriteLibrary> sprites = manager ? manager->GetCharacterSprites(animal) : std::nullopt;
    // With no manager or no sprites for the animal, the cursor keeps its former animal and look.
    if (!sprites) return;
    // The plain cursor uses one sprite for both ok and bad, in place of what the library holds.
    if (animal == Animals::NONE) {
        sprites->okCursor = sprites->badCursor = plainSprite;
        sprites->notebookCursor = plainNotebookSprite;
    }
    // Must be set before ApplyTint, which reads it to choose between the player's colour and
    // white.
    cursorAnimal = animal;
    ApplyTint();
    UseSprites(*sprites);
}

void Cursor::UseSprites(const CharacterSpriteLibrary& spriteLib) {
    ok = spriteLib.okCursor;
    bad = spriteLib.badCursor;
    notebook = spriteLib.notebookCursor;
    // A disabled cursor that still shows its notebook keeps doing so when the animal changes.
    cursorSpriteRenderer->sprite = stillShowingOnClient ? notebook : ok;
    UpdateLayerOrder(cursorAnimal);
}

void Cursor::UpdateLayerOrder(Animals animal) {
    // A cursor whose NetID is 0 counts as local, as does one with authority.
    const int base = NetID() == 0 || HasAuthority() ? kLocalCursorOrder : kRemoteCursorOrder;
    cursorSpriteRenderer->sortingOrder = base + kOrdersPerAnimal * static_cast<int>(animal);
    if (nameTag) nameTag->MatchLayerOrder(*cursorSpriteRenderer);
    // SetSprites ends up here, so the owner's choice of animal is sent on, while a copy that is
    // not the owner sends nothing.
    if (IsOwner()) cmdSetSprites(animal);
}

void Cursor::UpdateNameTag() {
    const bool unnamed = nameTag->Currentname().empty();
    if (associatedLobbyPlayer || associatedGamePlayer) {
        const auto& name = associatedLobbyPlayer ? associatedLobbyPlayer->playerName : associatedGamePlayer->playerName;
        // The name is set only while the tag is empty, and the lobby player's name goes before the
        // game player's.
        if (unnamed) nameTag->ShowName(name, associatedLobbyPlayer, associatedGamePlayer);
    } else if (!unnamed) {
        nameTag->ShowName("", associatedLobbyPlayer, associatedGamePlayer);
        nameTag->currentAlpha = 0;
    }
    if (const Ref<LobbyPlayer> player = FindLobbyPlayer()) nameTag->UpdateIcons(player);

    // The notebook keeps the tag alive on a disabled cursor; otherwise a disabled, frozen or
    // offline one loses it at once, without a fade.
    if (!stillShowingOnClient && (disabled || frozen || !InOnlineGame())) {
        nameTag->currentAlpha = 0;
        return;
    }
    const GameTuning& tuning = GameTuning::Instance();
    const bool shown = !nameTag->Currentname().empty() && tuning.onlinePlayerNames != OnlinePlayerNames::AlwaysOff;
    // Unscaled time lets the fade go on at its usual speed when game time is slowed or stopped.
    nameTag->currentAlpha =
        MoveTowards(nameTag->currentAlpha, shown ? 1.0f : 0.0f, tuning.steamNameHideSpeed * Time::UnscaledDelta());
}

// A cursor without a lobby player, local player or controller is never idle.
bool Cursor::IsControllerAFK() const {
    const Ref<Player> player = associatedLobbyPlayer ? associatedLobbyPlayer->localPlayer : nullptr;
    return player && player->controller && player->controller->timeSinceLastInput > kSecondsUntilIdle;
}

// Counting starts once the controller has been quiet for over a second, so after 5 seconds without
// input the timer stands near 4. Any input, or leaving the online game, sets it back to 0.
void Cursor::TrackIdleTime() { afkTimer = InOnlineGame() && IsControllerAFK() ? afkTimer + Time::UnscaledDelta() : 0; }

}  // namespace tarnwick
