// The match's frame, the entering of its phases, and what feeds it: events, messages and input.

#include "game/match/game_control.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/blocks/graphpaper.h"
#include "game/blocks/level.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/blocks/punching_block.h"
#include "game/character/character.h"
#include "game/core/events/character_events.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/frame/modifiers.h"
#include "game/input/controller.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/lives_display_controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"
#include "game/tablet/loading_interstitial_splash.h"

namespace tarnwick {
namespace {

// Below the match, the pieces and the animals find it as the match in play.
bool AnswerAsMatchInPlay() {
    // The lookup runs at each call instead of keeping a match, so it follows the session from one
    // match to the next and gives null when there is none.
    MatchInPlay::find = [] { return Ref<MatchInPlay>(GameControl::Current()); };
    return true;
}
// Initialising this constant is what installs the lookup, so no other code has to call for it.
const bool answersAsMatchInPlay = AnswerAsMatchInPlay();

/// The lowest of the local players 1 to 4 in an event's mask, or 0.
int FirstPlayerOfMask(int playerBitMask) {
    // Bit 0 stands for player 1. A mask of 6 has bits 1 and 2 set and gives 2; bits above the
    // fourth are ignored and give 0 on their own.
    for (int number = 1; number <= 4; ++number) {
        if (playerBitMask & 1 << (number - 1)) return number;
    }
    return 0;
}

// A ghost still counts as in the run although its character is dead, and so does a player who has
// no character.
bool IsOutOfTheRun(const GamePlayer& player) {
    const Ref<Character> character = player.characterInstance;
    return character && (character->dead || character->dying) && !character->isGhost;
}

}  // namespace

Ref<GameControl> GameControl::Current() {
    return LobbyManager::Instance() ? LobbyManager::Instance()->currentGameController : nullptr;
}

Ref<QuickSaver> GameControl::Saver() const { return GetComponent<QuickSaver>(); }

std::optional<Vec3> GameControl::StartPosition() const {
    if (!levelLayout) return std::nullopt;
    return levelLayout->startPoint->Position();
}

// The layout must have been found before this is called; StartPosition is the one that can answer
// without it.
void GameControl::PlaceAtStart(Character& character) const { levelLayout->SpawnCharacter(character, 0.0f); }

Ref<LivesBoard> GameControl::Lives() const { return livesDisplayController; }

GameControl::PlayerList GameControl::Players() const {
    // Trims a copy, so that this const method leaves the queue itself alone; Update trims the real
    // one each frame. Callers may also loop over the result while the queue changes.
    PlayerList present = playerQueue;
    RemoveAbsent(present);
    return present;
}

Ref<GamePlayer> GameControl::QueuedPlayer(int networkNumber) const {
    for (const auto& player : playerQueue) {
        if (player && player->networkNumber == networkNumber) return player;
    }
    return nullptr;
}

Ref<GamePlayer> GameControl::HeadOfQueue() const {
    const PlayerList present = Players();
    return present.empty() ? nullptr : present.front();
}

bool GameControl::IsOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame; }

void GameControl::PlaySound(std::string_view event) const { Audio::PostEvent(event, SceneObject()); }

// Life cycle

void GameControl::Awake() {
    // From here on Current() finds this match, and with it everything that looks up the match in
    // play.
    if (LobbyManager::Instance()) LobbyManager::Instance()->currentGameController = this;
    if (!mainCamera) mainCamera = GameObject::FindFirstOfType<ZoomCamera>();
    metaList = PlaceableMetadataList::Instance();
    ChangeListener(true);
}

void GameControl::Start() { StartRoutine(StartUp()); }

// Gives time back the speed that the modifiers set, whatever scale was in force when the match
// went.
void GameControl::OnDestroy() { Time::SetScale(Modifiers::Instance().GameSpeed()); }

void GameControl::ChangeListener(bool adding) {
    // One list serves for adding and removing, so an event added here is also let go of.
    // HandleEvent needs a branch for each type that is to have an effect.
    GameEventManager::ChangeListener<GameStartEvent, PiecePlacedEvent, DestroyPieceEvent, PlayerSucceedEvent,
                                     SoftPauseEvent, PauseEvent, ScoreboardEvent, NetworkMessageReceivedEvent,
                                     NetworkCursorSpawnedEvent, StartPhaseEvent, EndPhaseEvent, HoldRespawnEvent,
                                     DrivingPlayerRemovedEvent, PlatformPlayerRemovedEvent,
                                     QuicksaverLevelFinishedLoading, ControllerConnectionEvent>(*this, adding);
}

// The frame

void GameControl::Update() {
    if (deadSession || cleanUpStarted || !LobbyManager::Instance()) return;
    RemoveAbsent(playerQueue);
    surrogates.LinkOrphans();
    // Unscaled time, so the wait between pauses runs down even when the game's time is slowed or
    // stopped.
    if (pauseLimiter > 0) pauseLimiter -= Time::UnscaledDelta();

    // The exchange must stay first in the condition: it is false on the first frame and marks it
    // as done, so a client reports from the second frame at the earliest. The check then repeats
    // each frame until the host's beacon has come and the tracker waits for neither identifiers
    // nor players, and the sent flag ends it.
    if (std::exchange(firstUpdateDone, true) && !HasAuthority() && hostBeaconReceived && !sceneInitNotificationSent) {
        const NetworkPlayerTracker& tracker = *LobbyManager::Instance()->playerTracker;
        sceneInitNotificationSent = !tracker.WaitingForIDs() && !tracker.WaitingForGamePlayerInit();
        if (sceneInitNotificationSent) NotifySceneInitDone();
    }
    if (GameState::debugMode) ReadDebugKeys();

    if (!paused && !scoreboard && !phases.Held()) {
        // Only the host holds back for an empty queue or missing players; a client goes on
        // stepping its phases.
        if (HasAuthority() && (playerQueue.empty() || waitingForPlayers)) return;
        phases.Step();
    }
    // Cleared after the step, because the phase's frame is what reads this input.
    ResetInput();
}

void GameControl::FixedUpdate() {
    if (cleanUpStarted) return;
    // The request takes two steps to come through. ToPlayMode sets afterOneFixedUpdate; the first
    // step finds nextFixedUpdate still false and moves the request into it; the second runs
    // AfterAFixedUpdate. Shifting before testing would run it one step early, before the contacts
    // have settled.
    if (std::exchange(nextFixedUpdate, false)) AfterAFixedUpdate();
    nextFixedUpdate = std::exchange(afterOneFixedUpdate, false);
}

void GameControl::LateUpdate() {
    if (debugText) debugText->text = GameState::debugModeUi ? DrawDebug() : "";
}

std::string GameControl::DrawDebug() const {
    if (RoomRules::Instance().gameMode == GameMode::FREEPLAY) return {};
    // Rounded to whole milliseconds: a frame of 0.0167 s reads 17ms.
    return fmt::format("Frame Time: {}ms", std::lrint(Time::UnscaledDelta() * 1000));
}

void GameControl::ReadDebugKeys() {
    if (Input::GetKeyDown(KeyCode::P)) uiCamera->SetEnabled(!uiCamera->IsEnabled());
    if (Input::GetKeyDown(KeyCode::G) && graphPaper) {
        graphPaper->SceneObject().SetActive(!graphPaper->SceneObject().ActiveSelf());
    }
    if (Input::GetKeyDown(KeyCode::B)) phases.GoTo(GamePhase::PLACE);
    if (Input::GetKeyDown(KeyCode::N)) phases.GoTo(GamePhase::PLAY);
}

void GameControl::CheckCharactersAboveMinimum() {
    // Players() hands out a copy, so a character's answer to hitting the bottom may change the
    // queue without upsetting this loop.
    for (const auto& player : Players()) {
        const Ref<Character> character = player->characterInstance;
        if (!character || !character->Enabled()) continue;
        if (character->SceneObject().Position().y < levelLayout->minimumCharacterPosition)
            character->OnHitLevelBottom();
    }
}

// Entering phases

void GameControl::ToPlaceMode() {
    // While players are missing nothing of the phase is entered, neither the bounds nor the camera
    // nor the announcement.
    if (waitingForPlayers) return;
    Log::Info("To Place phase");
    phases.Entered(GamePhase::PLACE);
    // Switched on before the announcement, so that whoever answers it finds the bounds in place.
    levelLayout->EnablePlacementBounds(true);
    phases.Announce(GamePhase::PLACE);

    mainCamera->unitBuffer = false;
    mainCamera->useDeadZone = true;
    mainCamera->ForceShowAllPlayer(false);
    DestroyMarkedPieces();
}

void GameControl::ToPlayMode() {
    Log::Info("To Play phase");
    phases.Entered(GamePhase::PLAY);
    // Free play keeps its cursors during the run. In the other modes they are disabled and also
    // taken from the camera's targets, or the camera would go on framing cursors that nobody uses.
    if (RoomRules::Instance().gameMode != GameMode::FREEPLAY) {
        for (const auto& player : Players()) {
            if (!player->cursorInstance) continue;
            player->cursorInstance->Disable(false, false);
            mainCamera->RemoveTarget(*player->cursorInstance);
        }
    }
    // Asks for AfterAFixedUpdate, which FixedUpdate runs in the second physics step from here.
    afterOneFixedUpdate = true;
    levelLayout->EnablePlacementBounds(false);
    DestroyMarkedPieces();

    mainCamera->smoothFollowCamOn = true;
    mainCamera->unitBuffer = true;
    mainCamera->useDeadZone = false;
    mainCamera->ForceShowAllPlayer(false);

    // Both figures are fixed before the announcement, so its listeners read those of this run.
    // Pieces covering 30 of an area of 600 give a density of 0.05. The average runs over the
    // challenge blocks alone, so a challenge of 12 over 5 blocks gives 2.4, and no such blocks
    // give 0 instead of a division by zero.
    levelDensity = blocksArea / levelLayout->ComputedTotalArea();
    nonzeroAverageChallenge = challengeBlocks > 0 ? blocksChallenge / static_cast<float>(challengeBlocks) : 0;
    phases.Announce(GamePhase::PLAY);
}

void GameControl::ToSuddenDeath() {
    Log::Info("To Sudden Death");
    // Asked before the phase is entered, while Now() still names the phase being left, so entering
    // sudden death again does not repeat the sound.
    if (phases.Now() != GamePhase::SUDDENDEATH) PlaySound("Plateform_Phase");
    phases.Entered(GamePhase::SUDDENDEATH);
    // The call reaches the other machines only, so the host sends itself the event below.
    if (HasAuthority()) rpcStartPhase(GamePhase::SUDDENDEATH);
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::SUDDENDEATH));
}

// Events

void GameControl::HandleEvent(GameEvent& e) {
    if (const auto* hold = e.As<HoldRespawnEvent>()) {
        allowRespawn = !hold->hold;
    } else if (const auto* start = e.As<GameStartEvent>()) {
        if (HasAuthority()) TrySetupStart(start->gameMode);
    } else if (const auto* started = e.As<StartPhaseEvent>()) {
        phases.OnStarted(started->phase);
    } else if (const auto* ended = e.As<EndPhaseEvent>()) {
        // Once the start phase is over the camera no longer has to keep the start and the goals in
        // view.
        if (ended->phase == GamePhase::START) levelLayout->RemoveStartAndGoalsFromCameraTargets(*mainCamera);
    } else if (const auto* pause = e.As<PauseEvent>()) {
        paused = pause->paused;
    } else if (const auto* softPause = e.As<SoftPauseEvent>()) {
        softPaused = softPause->softPaused;
    } else if (const auto* board = e.As<ScoreboardEvent>()) {
        OnScoreboardChanged(board->showing, board->afterTally);
    } else if (const auto* destroyed = e.As<DestroyPieceEvent>()) {
        if (destroyed->piece) TellStoreOfDestruction(*destroyed->piece);
    } else if (const auto* placed = e.As<PiecePlacedEvent>()) {
        OnPiecePlaced(placed->placedBlock);
    } else if (const auto* spawned = e.As<NetworkCursorSpawnedEvent>()) {
        const auto cursor = spawned->spawnedCursor.As<PiecePlacementCursor>();
        // A cursor that comes before the layout is skipped here and caught when the level has
        // finished loading, as that branch goes over all the cursors.
        if (cursor && !HasAuthority() && levelLayout) KeepInLevel(*cursor);
    } else if (e.As<NetworkMessageReceivedEvent>()) {
        OnMessage(e);
    } else if (e.As<DrivingPlayerRemovedEvent>()) {
        Log::Info("Driving player was logged out. Returning to main menu");
        BackToMainMenu("");
    } else if (const auto* removed = e.As<PlatformPlayerRemovedEvent>()) {
        const Ref<Player> player = removed->removedPlayer;
        if (player && player->assocGamePlayer) player->assocGamePlayer->RemovePlayer();
    } else if (e.As<QuicksaverLevelFinishedLoading>()) {
        mainCamera->SetBounds(levelLayout->GetCameraBounds());
        for (const auto& cursor : GameObject::FindAllOfType<PiecePlacementCursor>()) KeepInLevel(*cursor);
    } else if (const auto* connection = e.As<ControllerConnectionEvent>()) {
        const Ref<Player> player = connection->player;
        // Without this a controller plugged in during the match would not reach ReceiveEvent.
        if (connection->connected && player && player->controller) player->controller->AddReceiver(this);
    }
}

void GameControl::OnScoreboardChanged(bool showing, bool afterTally) {
    if (showing) {
        // The exchange lets ShowScoreboard run once for each showing, however often the event
        // repeats.
        if (!std::exchange(scoreboard, true)) ShowScoreboard();
    } else if (afterTally) {
        // The flag stays up here, so Update goes on holding the phases until the mode clears it.
        AfterScoreBoard();
    } else {
        scoreboard = false;
    }
}

void GameControl::OnMessage(GameEvent& e) {
    if (const auto* surrogate = MessageOf<MsgNetworkSurrogateSpawned>(e)) {
        surrogates.OnSpawned(surrogate->netSurrogateId, surrogate->spawnedForPieceId);
    } else if (const auto* destroyed = MessageOf<MsgPieceDestroyed>(e)) {
        OnPieceDestroyedElsewhere(*destroyed);
    } else if (const auto* unlock = MessageOf<MsgUnlockAvailable>(e)) {
        unlocks.OnAnnounced(*unlock);
    } else if (const auto* left = MessageOf<MsgNetworkClientDisconnected>(e)) {
        ++quits;
        // One who leaves during the transfer is forgotten just like one who has finished loading,
        // so neither is waited for any longer.
        snapshots.Forget(left->playerNetworkNumber);
    } else if (MessageOf<MsgClientKicked>(e)) {
        ++kicks;
    } else if (const auto* loaded = MessageOf<MsgSnapshotLoadingDone>(e)) {
        snapshots.Forget(loaded->playerNetworkNumber);
    } else if (const auto* change = MessageOf<MsgSwitchToMode>(e)) {
        Log::Info("Switching to mode {}", EnumName(change->toMode));
        RoomRules::Instance().gameMode = change->toMode;
    } else if (const auto* reload = MessageOf<MsgPrepareToReloadScene>(e)) {
        OnPrepareToReloadScene(*reload);
    } else if (const auto* punch = MessageOf<MsgPunchingBlockTriggered>(e)) {
        // A punch by a player of this machine is not played again from its own message.
        if (LobbyManager::Instance()->IsLocalNetworkNumber(punch->playerNumber)) return;
        if (const auto block = PlacedPiece(punch->blockID).As<PunchingBlock>()) block->ProcessTriggerMessage(*punch);
    }
}

void GameControl::OnPrepareToReloadScene(const MsgPrepareToReloadScene& message) {
    Log::Info("Received message to reload scene");
    RoomRules::Instance().gameMode = message.reloadToMode;
    GameState::Instance().currentSnapshotInfo = std::make_shared<PlayedSnapshotInfo>(message.snapshotInfo);
    // The host sends this message too, but its splash is not started from here.
    if (const auto splash = LoadingInterstitialSplash::Instance(); splash && !HasAuthority()) {
        splash->showLevelInfoNextLoad = true;
        splash->FadeIn();
    }
    for (const auto& player : Players()) {
        // The host clears the flag for everybody, a client only for its own players. A flag left
        // over from this scene would otherwise pass for readiness in the next one.
        if (HasAuthority() || player->IsLocalPlayer()) player->cmdSetSceneInitDone(false);
    }
}

// Input

void GameControl::ReceiveEvent(InputEvent& e) {
    inputPlayerNumber = FirstPlayerOfMask(e.playerBitMask);
    if (e.IsPress(InputKey::Pause)) {
        // A pause is refused while one is on, for a moment after the last one, and during the
        // start phase. It does not need a player number, unlike the two inputs below.
        if (!GameState::Instance().paused && pauseLimiter <= 0 && phases.Now() != GamePhase::START) IssuePause(e);
    } else if (inputPlayerNumber != 0 && e.key == InputKey::Scoreboard) {
        // Follows the button both ways, so a release clears the entry. The entries count from 0,
        // the players from 1.
        showScoreButtons[inputPlayerNumber - 1] = e.valueb && PlayerCanShowScoreboard(inputPlayerNumber);
    } else if (inputPlayerNumber != 0 && e.IsPress(InputKey::Accept)) {
        acceptDown = true;
    }
}

void GameControl::ResetInput() {
    inputPlayerNumber = 0;
    acceptDown = false;
    showScoreButtons.fill(false);
}

bool GameControl::IsInputOf(const InputEvent& e, const GamePlayer& player) {
    const int number = player.localNumber;
    // The number is checked first, since 0 would shift by a negative amount. Player 3 is matched
    // by the mask value 4.
    return IsNetworkNumber(number) && (e.playerBitMask & 1 << (number - 1));
}

Ref<GamePlayer> GameControl::PausingPlayer(const InputEvent& e) const {
    const bool hotSeat = GameState::Instance().usingHotSeat;
    const GamePhase phase = phases.Now();
    // With a shared controller seat only the player at the head of the queue, whose run it is, may
    // pause during a run. While placing, anyone whose controller sent the input may, and in the
    // other phases nobody.
    if (hotSeat && (phase == GamePhase::PLAY || phase == GamePhase::SUDDENDEATH)) {
        const Ref<GamePlayer> runner = HeadOfQueue();
        return runner && IsInputOf(e, *runner) ? runner : nullptr;
    }
    if (hotSeat && phase != GamePhase::PLACE) return nullptr;

    Ref<GamePlayer> last;
    for (const auto& player : Players()) {
        // Without hot seat the player must be local and have the lowest number in the mask. If
        // several match, the last in the queue is taken.
        if (hotSeat ? IsInputOf(e, *player) : player->IsLocalPlayer() && player->localNumber == inputPlayerNumber) {
            last = player;
        }
    }
    return last;
}

void GameControl::IssuePause(const InputEvent& e) {
    const Ref<GamePlayer> player = PausingPlayer(e);
    if (!player) return;
    // An online match cannot stop for one player, so only that player's soft pause is toggled, and
    // the shared pause below is left alone. A player without a character counts as not paused.
    if (IsOnline()) {
        const bool wasPaused = player->characterInstance && player->characterInstance->softPause;
        GameEventManager::SendEvent(SoftPauseEvent(!wasPaused, player->networkNumber, IsServer()));
        return;
    }
    // The limiter starts at 1.5 s and is run down in Update; ReceiveEvent takes no further pause
    // until it is spent. The match's own paused flag is set when the event comes back through
    // HandleEvent.
    pauseLimiter = pauseLimitTimer;
    GameState::Instance().paused = true;
    GameEventManager::SendEvent(PauseEvent(true, player->networkNumber));
}

// The board stops the game, so one who is down may not call it up while another at the same device still runs.
bool GameControl::PlayerCanShowScoreboard(int localNumber) const {
    const GameMode mode = RoomRules::Instance().gameMode;
    // Only creative and party restrict the board; in the other modes anyone may call it up.
    if (mode != GameMode::CREATIVE && mode != GameMode::PARTY) return true;

    bool askerIsDown = false;
    bool somebodyStands = false;
    for (const auto& player : Players()) {
        if (!player->IsLocalPlayer()) continue;
        if (!IsOutOfTheRun(*player)) {
            somebodyStands = true;
        } else if (player->localNumber == localNumber) {
            askerIsDown = true;
        }
    }
    // With two players at one machine, the first is refused when down while the second still runs,
    // and allowed once both are down. One who still stands is allowed in either case.
    return !askerIsDown || !somebodyStands;
}

}  // namespace tarnwick
