// The set-up of a challenge, its events, its buttons and players who leave it.

#include "game/match/challenge_control.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/net/net_client.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/blocks/coin.h"
#include "game/blocks/graphpaper.h"
#include "game/blocks/level.h"
#include "game/character/character.h"
#include "game/character/smoke_pool.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/inventory_book.h"
#include "game/input/input_event.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/coin_status_display.h"
#include "game/match/count_down_start.h"
#include "game/match/digital_clock.h"
#include "game/match/player_status_display.h"
#include "game/match/ready_message.h"
#include "game/match/suicide_note.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/net/session_supervisor.h"
#include "game/party/challenge_scoreboard.h"
#include "game/platform/analytic_event.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/billboard_manager.h"

namespace tarnwick {
namespace challenge_setup {

constexpr Vec3 kOneForward{0, 0, 1};
constexpr float kCanvasDistance = 50;

}  // namespace challenge_setup

using namespace challenge_setup;

// Half the round trip, turned from milliseconds into seconds: 120 ms gives 0.06 s. The host, or a
// game without a lobby, has no delay, and a negative reading counts as 0.
float ChallengeControl::OneWayDelay() {
    if (!LobbyManager::Instance() || LobbyManager::Instance()->isHost) return 0;
    return static_cast<float>(std::max(NetClient::RoundTripMs(), 0)) / 2000.0f;
}

// Set-up

GameObject& ChallengeControl::AddToHud(const Template& source, Vec3 position) const {
    return Instantiate(source, uiCamera->SceneObject(), [&](GameObject& piece) {
        piece.SetLocalPosition(position);
        // Inactive canvases are included, so that a part switched on later already has its camera
        // and distance.
        for (const auto& canvas : piece.GetComponentsInChildren<Canvas>(Search::IncludeInactive)) {
            canvas->camera = uiCamera;
            canvas->planeDistance = kCanvasDistance;
        }
    });
}

void ChallengeControl::SetupStart(GameMode mode) {
    GameControl::SetupStart(mode);
    Log::Info("Setting up Challenge Mode");
    // A death ends the attempt: nobody comes back within it.
    allowRespawn = false;
    // The HUD has to exist before the players are seated, because SeatPlayers writes to the
    // scoreboard and the status display without checking for them.
    CreateHud();
    SeatPlayers();
    if (graphPaper) graphPaper->SceneObject().SetActive(false);
    NotifySetupStartDone();
    if (HasAuthority()) StartRoutine(WaitForSetupStart([] {}));
}

// The pieces start hidden, transparent or reset and are filled in by SeatPlayers. The book is made
// on a watched machine only, so later uses of invBookInstance must allow for null.
void ChallengeControl::CreateHud() {
    // The book is interface alone: a machine that nobody looks at (the dedicated host) holds none.
    if (Ui::IsWatched()) {
        invBookInstance = AddToHud(inventoryBookPrefab, {}).GetComponent<InventoryBook>();
        invBookInstance->uiCamera = uiCamera;
        invBookInstance->Hide();
    }

    countDownStartInstance = AddToHud(countDownStartPrefab, {}).GetComponent<CountdownDisplay>();
    countDownStartInstance->Hide(true);

    scoreboardInstance = AddToHud(scoreboardPrefab, {0, -0.5f, 0}).GetComponent<ChallengeScoreboard>();
    ChallengeScoreboard& board = *scoreboardInstance;
    board.SetBestTimes(0, 0);
    // Counts the coins present at set-up; the total is not refreshed here when coins are taken or
    // added later.
    board.totalCoins = static_cast<float>(GameObject::FindAllOfType<Coin>().size());
    board.uiCamera = uiCamera;
    board.SetShowingOnHost(HasAuthority() || LobbyManager::Instance()->IsOnlineHomeOwnerOrOfflineHost());
    board.challengeController = *this;

    statusDisplayInstance = AddToHud(statusDisplayPrefab, kOneForward).GetComponent<PlayerStatusDisplay>();
    statusDisplayInstance->HideAllSlots();
    statusDisplayInstance->SetSlotCount(Count(Players()));
    statusDisplayInstance->SetAlpha(0);

    coinDisplayInstance = AddToHud(coinDisplayPrefab, kOneForward).GetComponent<CoinStatusDisplay>();
    coinDisplayInstance->Reset();

    retryMessageInstance = AddToHud(retryMessagePrefab, kOneForward).GetComponent<SuicideNote>();
    retryMessageInstance->Hide(true);

    readyMessageInstance = AddToHud(readyMessagePrefab, kOneForward).GetComponent<ReadyMessage>();
    readyMessageInstance->waitForPlayer = true;
    readyMessageInstance->SetupForChallengeMode();
    readyMessageInstance->Hide(true);

    digitalClockInstance = AddToHud(digitalClockPrefab, kOneForward).GetComponent<DigitalClock>();
    digitalClockInstance->Reset();
    digitalClockInstance->Hide(true);
}

// Enters each player on the board, in a status slot and, if local, in the book. The board and the
// slots go by network number, which is the same on all machines, while the book also needs the
// local number. Account ids are passed on only with authority, and a player no longer in the lobby
// is skipped.
void ChallengeControl::SeatPlayers() {
    ChallengeScoreboard& board = *scoreboardInstance;
    const PlayerList players = Players();
    if (HasAuthority()) {
        for (const auto& player : players) {
            if (const auto member = LobbyManager::Instance()->GetLobbyPlayer(player->networkNumber)) {
                board.SetPlayerAccountID(player->networkNumber, member->accountId);
            }
        }
    }

    const auto& info = GameState::Instance().currentSnapshotInfo;
    // Without a current snapshot the board gets an empty description, so the set-up can go on.
    const PlayedSnapshotInfo level = info ? *info : PlayedSnapshotInfo{};
    const auto save = StatTracker::Instance().GetSaveFileDataForLocalPlayer(1, true);
    // Favourites are read from the save of local player 1. Without a save the level counts as no
    // favourite.
    const bool favourite = save && save->IsFavorite(level.snapshotName, level.snapshotCode);
    board.SetLevelInfo(level);
    board.SetLevelData(false, 0, 0, favourite, false);

    const CharacterSpriteManager* sprites = CharacterSpriteManager::Instance();
    for (int turn = 0; turn < Count(players); ++turn) {
        GamePlayer& player = *players[turn];
        const Animals animal = player.pickedAnimal;
        board.SetPlayerCharacter(player.networkNumber, animal);
        board.AddCursorForPlayer(player);
        // Slots are numbered from 1. With four slots, a player with network number 5 still gets a
        // turn and a place on the board, but no icons.
        if (sprites && player.networkNumber >= 1 && player.networkNumber <= Count(statusDisplayInstance->slots)) {
            statusDisplayInstance->SetupSlot(player.networkNumber, sprites->GetCharacterAliveIcon(animal),
                                             sprites->GetCharacterDeadIcon(animal));
        }
        player.turnOrder = turn;
        player.lives = 0;
        // What follows is for local players with a book, so anything meant for everyone must stand
        // above this line.
        if (!player.IsLocalPlayer() || !invBookInstance) continue;
        const Ref<Controller> controller = player.localPlayer ? player.localPlayer->controller : nullptr;
        invBookInstance->AddPlayer(player.localNumber, player.networkNumber, controller, animal);
    }
}

// Counts up over repeated calls until both the delay has passed and the loading screen is gone.
// With a delay of 1 s and a screen that hides after 3 s, the start comes at 3 s. Unscaled time
// keeps a changed game speed from stretching the wait.
void ChallengeControl::DoStart() {
    startDelayTimer += Time::UnscaledDelta();
    if (startDelayTimer < startDelay || !IsLoadingScreenHidden()) return;
    PlaySound("UI_InGame_Level_Start_ZoomIn");
    GameEventManager::SendEvent(EndPhaseEvent(GamePhase::START));
    // Only the side with authority enters the first real phase; the others wait to be led on.
    phases.GoTo(HasAuthority() ? startPhase : GamePhase::WAIT);
    LogCurrentModAndRuleInfo();
}

void ChallengeControl::AfterAFixedUpdate() {
    // The base check runs on the first call, and not again until fixedUpdateChecked is cleared.
    if (!std::exchange(fixedUpdateChecked, true)) GameControl::AfterAFixedUpdate();
}

void ChallengeControl::CleanUpSceneForLoad() {
    GameControl::CleanUpSceneForLoad();
    const Ref<Component> hud[] = {scoreboardInstance,    readyMessageInstance, countDownStartInstance,
                                  statusDisplayInstance, coinDisplayInstance,  digitalClockInstance,
                                  retryMessageInstance};
    for (const auto& piece : hud) CheckNullAndDestroy(piece);
}

std::string ChallengeControl::DrawDebug() const {
    return fmt::format("{}\nRun: {:.2f} s{}{}", GameControl::DrawDebug(), runTime, runStarted ? " (on)" : "",
                       countingDown ? " (counting down)" : "");
}

// Events and input

void ChallengeControl::ChangeListener(bool adding) {
    GameControl::ChangeListener(adding);
    // The same line subscribes and unsubscribes, depending on adding, so the two cannot drift
    // apart.
    GameEventManager::ChangeListener<GamePlayerRemovedEvent>(*this, adding);
}

void ChallengeControl::HandleEvent(GameEvent& e) {
    // Once clean-up has begun the HUD pieces are being destroyed, and the handlers below would
    // still reach for them.
    if (cleanUpStarted) return;
    GameControl::HandleEvent(e);
    // The order of the branches matters. Removals and pauses are handled on every machine, while
    // anything placed after the authority check is handled by the host alone.
    if (const auto* removed = e.As<GamePlayerRemovedEvent>()) {
        OnPlayerRemoved(removed->playerNetworkNumber);
    } else if (const auto* pause = e.As<PauseEvent>()) {
        // A pause must not be a way to rest the clock.
        if (pause->paused && runStarted) runTime += Random::Range(0.02f, 0.05f);
    } else if (!HasAuthority()) {
        return;
    } else if (MessageOf<MsgPlayerReadyToStart>(e)) {
        OnReadySignal();
    } else if (const auto* retry = MessageOf<MsgPlayerWantsToRetry>(e)) {
        OnPlayerWantsToRetry(retry->networkNumber);
    }
}

void ChallengeControl::ReceiveEvent(InputEvent& e) {
    GameControl::ReceiveEvent(e);
    // A look at the start and the goals is offered only during PLAY and before the run begins.
    // Only changes of the key count, so a held key does not add the targets again and again: a
    // press adds them and the release takes them out.
    if (phases.Now() != GamePhase::PLAY || runStarted || e.playerBitMask == 0 || !e.changed) return;
    if (e.key != InputKey::Zoom && e.key != InputKey::LeftTrigger) return;
    if (e.valueb) {
        levelLayout->AddStartAndGoalsToCameraTargets(*mainCamera);
    } else {
        levelLayout->RemoveStartAndGoalsFromCameraTargets(*mainCamera);
    }
}

// Two ready signals may arrive in one frame, and a late one while the countdown runs: one countdown an attempt.
void ChallengeControl::OnReadySignal() {
    // The exchange stands last on purpose: a signal refused because a countdown or run is under
    // way leaves countdownSent as it was. The flag covers the time between sending the call and
    // countingDown becoming true.
    if (countingDown || runStarted || std::exchange(countdownSent, true)) return;
    rpcTriggerStartCountdown(onlineCountdownTime);
}

// The player may have left, or lost the character, by the time the message arrives; the request is
// then dropped. Otherwise the wish is noted on the host's character and the slot is changed
// through a call to the other machines.
void ChallengeControl::OnPlayerWantsToRetry(int networkNumber) {
    const auto player = LobbyManager::Instance()->playerTracker->GetGamePlayer(networkNumber);
    if (!player || !player->characterInstance) return;
    player->characterInstance->wantsToRetry = true;
    rpcSetSlotStatus(networkNumber, static_cast<int>(StatusSlot::SlotState::RETRY));
}

void ChallengeControl::OnSetSlotStatus(int networkNumber, int state) {
    // SUCCESS is taken as the last state. A state added after it would be dropped here unless this
    // limit moves too.
    if (state < 0 || state > static_cast<int>(StatusSlot::SlotState::SUCCESS)) return;  // it comes from the host
    SetSlotLocally(networkNumber, static_cast<StatusSlot::SlotState>(state));
}

void ChallengeControl::SetSlotLocally(int networkNumber, StatusSlot::SlotState state) const {
    // Network numbers start at 1, so 0 is refused as well as numbers beyond the last slot. The
    // display may be absent, since a removed player can also lead here.
    if (!statusDisplayInstance || networkNumber < 1 || networkNumber > Count(statusDisplayInstance->slots)) return;
    statusDisplayInstance->SetSlot(networkNumber, state);
}

// The board and its buttons

void ChallengeControl::OnShowScoreboard(float roundTime, float sumOfTimes, bool /*success*/, int win, int die) {
    // The result is put on the board before the board is shown, so that the old one does not
    // appear first.
    scoreboardInstance->ShowNewResult(roundTime, sumOfTimes, win);
    scoreboardInstance->Show(true);
    scoreboard = true;
    // The board covers the level, and the stick and the buttons that a shown character offers would take its clicks.
    for (const auto& player : Players()) {
        if (player->IsLocalPlayer() && player->characterInstance) player->characterInstance->Disable(false);
    }
    if (TouchPanel::Instance()) TouchPanel::Instance()->SetCharacterControlsVisible(false);
    digitalClockInstance->Hide(false);
    statusDisplayInstance->FadeToAlpha(0);
    coinDisplayInstance->FadeToAlpha(0);
    GameEventManager::SendEvent(PlayersDoneRunning());
    GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
    // The other machines stop here and go on to PLACE in OnHideScoreboard. Recording the attempt
    // on the host alone also keeps it from being counted once per machine.
    if (!HasAuthority()) return;
    phases.GoTo(GamePhase::PLACE);
    NotifyChallengeAttempt(win, die);
}

// Does nothing on the host, which already went on to PLACE when the board was shown.
void ChallengeControl::OnHideScoreboard() {
    if (HasAuthority()) return;
    phases.GoTo(GamePhase::PLACE);
    scoreboardInstance->Hide(false, true);
    scoreboard = false;
}

void ChallengeControl::AfterScoreBoard() {
    if (scoreboardInstance) scoreboardInstance->Hide(false, false);
    scoreboard = false;
}

// Ends an attempt without showing a result. Unlike in OnShowScoreboard, every machine goes to
// PLACE at once, and does so before the closing events are sent.
void ChallengeControl::OnTriggerRetry(int win, int die) {
    phases.GoTo(GamePhase::PLACE);
    if (!HasAuthority()) GameEventManager::SendEvent(RoundCompleteEvent(true));
    GameEventManager::SendEvent(PlayersDoneRunning());
    GameEventManager::SendEvent(ScoreboardEvent(false, true));
    GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
    if (!HasAuthority()) return;
    if (IsOnline()) {
        NotifyChallengeAttempt(win, die);
    } else {
        // Offline the counts passed in are set aside and one failed attempt is recorded, even if
        // several characters died.
        NotifyChallengeAttempt(0, 1);
    }
}

// Makes one upload for each win and each death. One win and two deaths give three uploads, which
// together carry three attempts and one success. Without a map id or a manager nothing is
// recorded.
void ChallengeControl::NotifyChallengeAttempt(int win, int die) const {
    const std::string mapId = BillboardManager::CurrentMapId();
    if (mapId.empty() || !BillboardManager::instance) return;
    Log::Error("挑战结束,记录");
    Log::Error("成功{}", win);
    Log::Error("失败{}", die);
    // The outcome of an upload is ignored, so a failed one is neither reported nor repeated here.
    const auto ignore = [](const auto&) {};
    for (int i = 0; i < win; ++i)
        BillboardManager::instance->UploadMapData(false, R"(["success", "attempt"])", mapId, ignore, ignore);
    for (int i = 0; i < die; ++i)
        BillboardManager::instance->UploadMapData(false, R"(["attempt"])", mapId, ignore, ignore);
}

// A machine without a book counts as having it closed.
bool ChallengeControl::BookOpen() const { return invBookInstance && invBookInstance->visible; }

void ChallengeControl::OnBoardHidden() {
    // Only the host's board closes the board for everyone; hiding it elsewhere sends nothing.
    if (HasAuthority()) rpcHideScoreboard();
}

void ChallengeControl::RetryButton() {
    const auto member = SessionSupervisor::GetLocalPlayer();
    // Each link from the session member to the game player may be missing, and a press without a
    // player is ignored. The button only sends the command and does not restart anything itself.
    const Ref<GamePlayer> player = member && member->localPlayer ? member->localPlayer->assocGamePlayer : nullptr;
    if (player) player->cmdRetryButton();
}

void ChallengeControl::OnPassLeaderboardData(const std::string& noCoinsListJson, const std::string& allCoinsListJson,
                                             const std::string& metadataJson) {
    // The host is the source of these lists, so it does not take them in again.
    if (HasAuthority() || !scoreboardInstance) return;
    scoreboardInstance->OnReceiveLeaderboardDataFromHost(noCoinsListJson, allCoinsListJson, metadataJson);
}

// Players who leave

void ChallengeControl::OnPlayerRemoved(int networkNumber) {
    // Queue entries can be null, so each is checked before its number is compared.
    const auto found = std::find_if(playerQueue.begin(), playerQueue.end(), [&](const Ref<GamePlayer>& player) {
        return player && player->networkNumber == networkNumber;
    });
    Log::Info("Player removed from game");
    // The board and the slot are marked before the queue is consulted, so a player who is not in
    // the queue is shown as gone too.
    scoreboardInstance->SetPlayerDisconnected(networkNumber, true);
    SetSlotLocally(networkNumber, StatusSlot::SlotState::DEAD);
    if (found == playerQueue.end()) return;
    // Taken out of the entry first, because the iterator is no longer valid after the erase.
    const Ref<Character> character = (*found)->characterInstance;
    playerQueue.erase(found);
    if (character) {
        // A character that was already switched off disappears without smoke.
        if (character->Enabled()) {
            SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, character->SceneObject().Position(), 0.5f);
        }
        // Must come before the character is destroyed, since the camera needs it to find the
        // target to drop.
        mainCamera->RemoveTarget(*character);
        CheckNullAndDestroy(character);
    }
    // The erase leaves a gap in the turn orders given out by SeatPlayers: if player 1 of 0, 1 and
    // 2 leaves, 0 and 2 remain.
    ResetTurnOrders();
}

void ChallengeControl::SendEndAnalytics() {
    if (HasAuthority()) {
        // The host reports on the match as a whole. Kicked players are part of quits and are taken
        // off, so 3 quits with 1 kick are sent as 1 and 2.
        AnalyticEvent::MatchEndHostEvent(matchGuid, 0, kicks, quits - kicks, Scenes::TimeSinceLoad(), roundNumber,
                                         everSucceeded);
    }
    // Sent by every machine, the host included, because the camera times belong to each one.
    AnalyticEvent::MatchEndClientEvent(matchGuid, ZoomCamera::globalCameraTime, ZoomCamera::localCameraTime);
}

}  // namespace tarnwick
