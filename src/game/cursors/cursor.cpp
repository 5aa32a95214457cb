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
    SetColor(cursorColor);
    SetSprites(cursorAnimal);
    if (IsOwner()) {
        if (FindPlayerOnSpawn) {
            Log::Info("{} Finding player {}", SceneObject().Name(), localNumber);
            CmdSetLocalPlayerID(localNumber);
        }
        if (FindControllerOnSpawn) {
            Log::Info("{} Finding controller {}", SceneObject().Name(), localNumber);
            CmdGetLocalController(localNumber);
        }
        GameEventManager::SendEvent(NetworkCursorSpawnedEvent(this));
    }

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
    if (waitingForFixedUpdate && FixedUpdateHappened) {
        waitingForFixedUpdate = FixedUpdateHappened = false;
        OnAccept();
    }
    if (!CanAct() || waitingForFixedUpdate) return;

    MoveToTouchPoint();
    extraZoomCurrent = MoveTowards(extraZoomCurrent, zoomToggle ? 2.0f : 1.0f, extraZoomSpeed * Time::kStep);
}

void Cursor::PlaySound(std::string_view event) const { Audio::PostEvent(event, SceneObject()); }

bool Cursor::InOnlineGame() { return LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame(); }

void Cursor::SetLocalPlayerID(int number) {
    localNumber = number;
    RpcFindLocalPlayer(number);
}

void Cursor::BindLocalPlayer(int number) {
    if (!IsOwner() || number == 0) return;
    LocalPlayer = PlayerManager::Instance().GetPlayer(number);
    if (LocalPlayer) LocalPlayer->SetPlayerCursor(this);
}

void Cursor::BindLocalController(int number) {
    if (!IsOwner()) return;
    const Ref<Player> player = LocalPlayer || number == 0 ? LocalPlayer : PlayerManager::Instance().GetPlayer(number);
    if (!player || !player->controller) return;
    player->controller->AddReceiver(this);
    InitControllerButtons(player->controller);
}

void Cursor::InitControllerButtons(Ref<Controller> usedController) {
    for (const auto& button : multiControllerButtons) button->ForceController(usedController);
}

Ref<Player> Cursor::FindLocalPlayer() const {
    return LocalPlayer || localNumber == 0 ? LocalPlayer : PlayerManager::Instance().GetPlayer(localNumber);
}

Ref<LobbyPlayer> Cursor::FindLobbyPlayer() const {
    if (AssociatedLobbyPlayer || !LobbyManager::Instance()) return AssociatedLobbyPlayer;
    return LobbyManager::Instance()->GetLobbyPlayer(networkNumber);
}

bool Cursor::ServesHostPlaceholder() const {
    const Ref<LobbyPlayer> player = FindLobbyPlayer();
    return player && player->PickedAnimal == Animals::HOST_USE;
}

void Cursor::Enable() {
    disabled = false;
    frozen = false;
    sprint = false;
    StillShowingOnClient = false;
    afkTimer = 0;
    ResetInput();
    DropWaitingAccept();
    waitForEnableToBeDone = true;

    ShowArt();
    JumpToTouchPoint();
    if (IsOwner()) CmdEnable();
}

void Cursor::ShowArt() {
    cursorSpriteRenderer->sprite = ok;
    cursorSpriteRenderer->SetEnabled(true);
    if (cursorArtMatcher) cursorArtMatcher->Enable(true);
}

void Cursor::Disable(bool sound, bool showNotebookSprite) {
    StillShowingOnClient = showNotebookSprite && !IsOwner();
    if (StillShowingOnClient) {
        cursorSpriteRenderer->sprite = notebook;
    } else {
        HideArt();
    }
    disabled = true;
    firstFrame = true;
    DropWaitingAccept();
    if (sound) PlaySound("UI_Lobby_Cursor_Disappear_Poof");
    if (IsOwner()) CmdDisable(sound, showNotebookSprite);
}

void Cursor::HideArt() {
    if (cursorArtMatcher) cursorArtMatcher->Disable();
    cursorSpriteRenderer->SetEnabled(false);
}

void Cursor::Hide() {
    if (IsOwner()) CmdHide();
}

void Cursor::Freeze() {
    frozen = true;
    ResetInput();
    DropWaitingAccept();
    if (IsOwner()) CmdFreeze();
}

void Cursor::Unfreeze() {
    frozen = false;
    firstFrame = true;
    if (IsOwner()) CmdUnfreeze();
}

void Cursor::Pause() {
    cursorSpriteRenderer->color.a = kPausedCursorAlpha;
    if (disabled) return;
    firstFrame = true;
    if (IsOwner()) CmdPause();
}

void Cursor::Unpause() {
    cursorSpriteRenderer->color.a = 1;
    if (disabled || paused || scoreboard) return;
    ResetInput();
    DropWaitingAccept();
    if (IsOwner()) CmdUnpause();
}

void Cursor::SetPaused(bool value) {
    paused = value;
    value ? Pause() : Unpause();
}

void Cursor::handleEvent(GameEvent& e) {
    if (const auto* phase = e.As<StartPhaseEvent>()) {
        currentGamePhase = phase->Phase;
    } else if (const auto* scores = e.As<ScoreboardEvent>()) {
        scoreboard = scores->Showing;
        scores->Showing ? Pause() : Unpause();
    } else if (const auto* pause = e.As<PauseEvent>()) {
        SetPaused(pause->Paused);
    }
}

void Cursor::SetColor(Color color) {
    cursorColor = color;
    ApplyTint();
}

/// An animal's cursor has colours of its own.
void Cursor::ApplyTint() {
    const Color tint = cursorAnimal == Animals::NONE ? cursorColor.Get() : colors::kWhite;
    cursorSpriteRenderer->color = tint.WithAlpha(cursorSpriteRenderer->color.a);
}

void Cursor::SetSprites(Animals animal) {
    const CharacterSpriteManager* manager = CharacterSpriteManager::Instance();
    std::optional<CharacterSpriteLibrary> sprites = manager ? manager->GetCharacterSprites(animal) : std::nullopt;
    if (!sprites) return;
    if (animal == Animals::NONE) {
        sprites->OKCursor = sprites->BadCursor = plainSprite;
        sprites->NotebookCursor = plainNotebookSprite;
    }
    cursorAnimal = animal;
    ApplyTint();
    UseSprites(*sprites);
}

void Cursor::UseSprites(const CharacterSpriteLibrary& spriteLib) {
    ok = spriteLib.OKCursor;
    bad = spriteLib.BadCursor;
    notebook = spriteLib.NotebookCursor;
    cursorSpriteRenderer->sprite = StillShowingOnClient ? notebook : ok;
    UpdateLayerOrder(cursorAnimal);
}

void Cursor::UpdateLayerOrder(Animals animal) {
    const int base = NetID() == 0 || HasAuthority() ? kLocalCursorOrder : kRemoteCursorOrder;
    cursorSpriteRenderer->sortingOrder = base + kOrdersPerAnimal * static_cast<int>(animal);
    if (nameTag) nameTag->MatchLayerOrder(*cursorSpriteRenderer);
    if (IsOwner()) CmdSetSprites(animal);
}

void Cursor::UpdateNameTag() {
    const bool unnamed = nameTag->Currentname().empty();
    if (AssociatedLobbyPlayer || AssociatedGamePlayer) {
        const auto& name = AssociatedLobbyPlayer ? AssociatedLobbyPlayer->playerName : AssociatedGamePlayer->playerName;
        if (unnamed) nameTag->ShowName(name, AssociatedLobbyPlayer, AssociatedGamePlayer);
    } else if (!unnamed) {
        nameTag->ShowName("", AssociatedLobbyPlayer, AssociatedGamePlayer);
        nameTag->currentAlpha = 0;
    }
    if (const Ref<LobbyPlayer> player = FindLobbyPlayer()) nameTag->UpdateIcons(player);

    if (!StillShowingOnClient && (disabled || frozen || !InOnlineGame())) {
        nameTag->currentAlpha = 0;
        return;
    }
    const GameTuning& tuning = GameTuning::Instance();
    const bool shown = !nameTag->Currentname().empty() && tuning.OnlinePlayerNames != OnlinePlayerNames::AlwaysOff;
    nameTag->currentAlpha =
        MoveTowards(nameTag->currentAlpha, shown ? 1.0f : 0.0f, tuning.SteamNameHideSpeed * Time::UnscaledDelta());
}

bool Cursor::IsControllerAFK() const {
    const Ref<Player> player = AssociatedLobbyPlayer ? AssociatedLobbyPlayer->LocalPlayer : nullptr;
    return player && player->controller && player->controller->TimeSinceLastInput > kSecondsUntilIdle;
}

void Cursor::TrackIdleTime() { afkTimer = InOnlineGame() && IsControllerAFK() ? afkTimer + Time::UnscaledDelta() : 0; }

}  // namespace tarnwick
