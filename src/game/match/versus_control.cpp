// The set-up of a party or creative match, its frame, and players who leave it.

#include "game/match/versus_control.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/blocks/placeable.h"
#include "game/blocks/un_lock_box.h"
#include "game/character/character.h"
#include "game/character/smoke_pool.h"
#include "game/core/events/match_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/party_pick_cursor.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/input/input_event.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/digital_clock.h"
#include "game/match/last_turn_message.h"
#include "game/match/lives_display_controller.h"
#include "game/match/placement_ending_message.h"
#include "game/match/ready_message.h"
#include "game/match/run_timer.h"
#include "game/match/sudden_death_message.h"
#include "game/match/suicide_note.h"
#include "game/match/win_message.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/party/graph_score_board.h"
#include "game/party/party_box.h"
#include "game/party/score_keeper.h"
#include "game/party/scorecard_popup_message.h"
#include "game/rules/room_rules.h"
#include "game/startup/ui_common_tip_window.h"

namespace tarnwick {
namespace {

// The messages and the party box go to z 1, the book to 0 and the scorecard popup to -1, which
// gives them their depth order.
constexpr Vec3 kBehindTheBook{0, 0, 1};

// For 65.25 seconds the whole minutes are 1 and the remainder 5.25 is padded to 05.25, giving
// 1:05.25. DrawDebug() clamps the time left to 0 before calling, since a negative remainder would
// print with its sign.
std::string MinutesAndSeconds(float seconds) {
    return fmt::format("{}:{:05.2f}", static_cast<int>(seconds) / 60, std::fmod(seconds, 60.0f));
}

}  // namespace

bool VersusControl::RunClockTripped() const { return runTimer && runTimer->clockTripped; }

bool VersusControl::IsHotSeat() { return GameState::Instance().usingHotSeat; }

bool VersusControl::PartyBoxStillActive() const { return partyBox && partyBox->IsStillActive(); }

// Brings the next player to the head in a hot seat match: A, B, C becomes B, C, A. The test is
// needed because begin() + 1 is invalid on an empty queue.
void VersusControl::RotateQueue() {
    if (!playerQueue.empty()) std::rotate(playerQueue.begin(), playerQueue.begin() + 1, playerQueue.end());
}

void VersusControl::Puff(const Component& at) {
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, at.SceneObject().Position(), 0.5f);
}

// Set-up

Routine VersusControl::StartUp() {
    // The two weights become shares of 1, so 1 and 3 turn into 0.25 and 0.75. The sum is taken
    // once beforehand, as the first division already changes one of its terms, and it must not be
    // 0.
    const float weights = blockDifficultyWeight + deathDifficultyWeight;
    blockDifficultyWeight /= weights;
    deathDifficultyWeight /= weights;

    co_await GameControl::StartUp();
    // Outside party mode or without a session partyBox stays null, so code that uses it has to
    // test it first.
    if (RoomRules::Instance().gameMode != GameMode::PARTY || !InSession()) co_return;
    partyBox = AddToHud(partyBoxPrefab, kBehindTheBook).GetComponent<tarnwick::PartyBox>();
    partyBox->uiCamera = uiCamera;
}

GameObject& VersusControl::AddToHud(const Template& source, Vec3 position) const {
    // The callback places the piece and hands the camera to its canvases. Inactive ones are
    // included, so a canvas switched on later already has its camera.
    return Instantiate(source, uiCamera->SceneObject(), [&](GameObject& piece) {
        piece.SetLocalPosition(position);
        for (const auto& canvas : piece.GetComponentsInChildren<Canvas>(Search::IncludeInactive))
            canvas->camera = uiCamera;
    });
}

// CreateHud() must run before SeatPlayers() and the level text, which both write to the score
// board it makes. Afterwards the host waits for cursors and loading clients, while a client
// finishes its set-up at once.
void VersusControl::SetupStart(GameMode mode) {
    GameControl::SetupStart(mode);
    Log::Info("Setting up VS Mode");
    CreateBook();
    ScoreKeeper::Instance().Setup();
    CreateHud();
    SeatPlayers();

    const auto snapshot = GameState::Instance().currentSnapshotInfo;
    if (snapshot && !snapshot->snapshotName.empty()) {
        graphScoreBoardInstance->ShowCustomLevelText(snapshot->snapshotName +
                                                     (snapshot->snapshotCode.empty() ? "" : " - "));
    } else {
        graphScoreBoardInstance->HideCustomLevelText();
    }
    if (livesDisplayController && RoomRules::Instance().respawnMode != RespawnMode::Off) {
        livesDisplayController->OnStartNewMatch();
    }

    if (HasAuthority()) {
        StartRoutine(WaitForPreGameEvents());
    } else {
        OnFinishSetupStart();
    }
}

void VersusControl::CreateBook() {
    // The book is interface alone: a machine that nobody looks at (the dedicated host) holds none.
    if (!Ui::IsWatched()) return;
    invBookInstance = AddToHud(inventoryBookPrefab, {}).GetComponent<InventoryBook>();
    invBookInstance->uiCamera = uiCamera;
    invBookInstance->Hide();
    for (const auto& player : Players()) {
        if (!player->IsLocalPlayer()) continue;
        const Ref<Controller> controller = player->localPlayer ? player->localPlayer->controller : nullptr;
        invBookInstance->AddPlayer(player->localNumber, player->networkNumber, controller, player->pickedAnimal)
            ->Disable(false, false);
    }
}

void VersusControl::CreateHud() {
    // The type of the member passed in decides which component is fetched from the prefab, so each
    // message needs one line below and starts hidden.
    const auto addHidden = [this]<class Piece>(Ref<Piece>& piece, const Template& source) {
        piece = AddToHud(source, kBehindTheBook).GetComponent<Piece>();
        piece->Hide(true);
    };
    graphScoreBoardInstance = AddToHud(graphScoreBoardPrefab, {0, -0.5f, 0}).GetComponent<GraphScoreBoard>();
    addHidden(readyMessageInstance, readyMessagePrefab);
    addHidden(suddenDeathMessageInstance, suddenDeathMessagePrefab);
    addHidden(placementEndingMessageInstance, placementEndingMessagePrefab);
    addHidden(digitalClockInstance, digitalClockPrefab);
    addHidden(winMessageInstance, winMessagePrefab);
    addHidden(lastTurnMessageInstance, lastTurnMessagePrefab);
    addHidden(suicideNoteInstance, suicideNotePrefab);
    scorecardPopupInstance = AddToHud(scorecardPopupPrefab, {0, 0, -1}).GetComponent<ScorecardPopupMessage>();

    readyMessageInstance->waitForPlayer = IsHotSeat();
    readyMessageInstance->SetupForVersusMode();
    readyMessageInstance->Hide(false);
    suddenDeathMessageInstance->waitForPlayer = IsHotSeat();
    scorecardPopupInstance->matchHasWinnerPoints = RoomRules::Instance().AnyWinnerPointsEnabled();
}

// Every queued player has a lobby player: the base has just seen to that.
void VersusControl::SeatPlayers() {
    const PlayerList players = Players();
    if (partyBox) {
        partyBox->SetPlayerCount(Count(players));
        partyBox->hasAuthority = HasAuthority();
    }
    graphScoreBoardInstance->SetPlayerCount(Count(players));

    for (int turn = 0; turn < Count(players); ++turn) {
        GamePlayer& player = *players[turn];
        // The same index serves as turn order and as score board slot, so both must be given out
        // in one pass over one list.
        player.turnOrder = turn;
        if (player.cursorInstance) player.cursorInstance->useCamera = mainCamera->useCamera;
        // The seat keeps its own record of the number, animal, character and cursor, because
        // OnPlayerRemoved() needs them when the player object is already gone.
        seats.push_back(
            {player, player.networkNumber, player.pickedAnimal, player.characterInstance, player.cursorInstance});
        graphScoreBoardInstance->SetPlayerCharacter(turn, player.pickedAnimal, player.IsWearingSkin(),
                                                    LobbyManager::Instance()->GetLobbyPlayer(player.networkNumber),
                                                    player.handicap);
        // Only the host adds cursors to the box; AddPlayer() may give none, and then nothing is
        // assigned.
        if (!partyBox || !HasAuthority()) continue;
        if (const auto cursor = partyBox->AddPlayer(player.networkNumber, player.pickedAnimal)) {
            player.cmdAssignCursor(cursor->SceneObject(), player.networkNumber, player.localNumber);
        }
    }
}

// A newcomer sees the start and the pieces, but nothing yet says where the run ends.
Routine VersusControl::ShowGoalAdvice() {
    // After the placing advice has gone, which the cursors put away as the run begins, and once a turn's runner has
    // pressed to start: beside that prompt it would be two things to read at once.
    co_await Seconds(0.5f);
    while (!run.Started()) co_await NextFrame();
    if (!GameEntry::ui) co_return;
    GameEntry::ui->OpenWindow(
        UIWindowId::UICommonTipWindow,
        UICommonTipWindowData{.text = "Match/RunToTheFlag", .tipTime = 4, .keepClear = UnlockBoxCaptions()});
}

// An unlock box's captions often hang in the upper part of the view, where the advice stands.
std::vector<Rect> VersusControl::UnlockBoxCaptions() const {
    // Pixels round each line, for the bobbing of the box and the camera's drift while the advice shows.
    constexpr Vec2 kMargin{12, 16};
    std::vector<Rect> lines;
    for (const auto& block : activeBlocks) {
        const auto box = block.As<UnLockBox>();
        if (!box || !box->SceneObject().ActiveInHierarchy()) continue;
        for (const Ref<Text>& line : {box->upperText, box->lowerText, box->steamNameText}) {
            if (line && !line->text.empty() && line->SceneObject().ActiveInHierarchy())
                lines.push_back(UiRect::Of(line->SceneObject()).ScreenRect().Expanded(kMargin));
        }
    }
    return lines;
}

Routine VersusControl::WaitForPreGameEvents() {
    // A cursor whose player has left is never confirmed, and a player who stays silent is the barrier's to drop.
    const auto isAwaited = [this](const Ref<PartyPickCursor>& cursor) {
        return cursor && !cursor->spawnedOnClient && QueuedPlayer(cursor->networkNumber);
    };
    // The wait is bounded by kBarrierTime in unscaled seconds and skipped without a party box. The
    // check is made before the yield and acted on after it, so one more frame passes once the last
    // cursor is there.
    for (float timeLeft = kBarrierTime; partyBox && timeLeft > 0; timeLeft -= Time::UnscaledDelta()) {
        const bool allSpawned = std::none_of(partyBox->cursors.begin(), partyBox->cursors.end(), isAwaited);
        co_await NextFrame();
        if (allSpawned) break;
    }
    while (PlayersStillLoadingSnapshot()) co_await NextFrame();
    OnFinishSetupStart();
}

// Each machine reports that its set-up is done, but the host alone starts the wait that leads to
// PLACE.
void VersusControl::OnFinishSetupStart() {
    NotifySetupStartDone();
    if (HasAuthority()) StartRoutine(WaitForSetupStart([this] { phases.GoTo(GamePhase::PLACE); }));
}

void VersusControl::DoStart() {
    // The delay runs during the loading screen too, so a slow load can use it up and the start
    // follows as soon as the screen is gone.
    startDelayTimer += Time::UnscaledDelta();
    if (startDelayTimer < startDelay || !IsLoadingScreenHidden()) return;

    PlaySound("UI_InGame_Level_Start_ZoomIn");
    GameEventManager::SendEvent(EndPhaseEvent(GamePhase::START));
    if (!HasAuthority()) {
        phases.GoTo(GamePhase::WAIT);
    } else if (RoomRules::Instance().gameMode != GameMode::PARTY) {
        phases.GoTo(startPhase);
    }
    LogCurrentModAndRuleInfo();
}

void VersusControl::CleanUpSceneForLoad() {
    GameControl::CleanUpSceneForLoad();
    const Ref<Component> hud[] = {graphScoreBoardInstance,    readyMessageInstance,
                                  suddenDeathMessageInstance, placementEndingMessageInstance,
                                  winMessageInstance,         digitalClockInstance,
                                  lastTurnMessageInstance,    scorecardPopupInstance,
                                  suicideNoteInstance,        partyBox};
    for (const auto& piece : hud) CheckNullAndDestroy(piece);
}

// The frame

void VersusControl::Update() {
    if (deadSession || cleanUpStarted) return;
    // OnPlayerRemoved() erases from seats, so the loop walks a copy. This catches players whose
    // object has gone before a removal event was handled.
    for (const Seat& seat : std::vector(seats)) {
        if (!seat.player) OnPlayerRemoved(seat.networkNumber);
    }
    scoring.ShowOnDemand();
    // Set afresh each frame before the base update, so PLACE is held while HoldUpPlacing() calls
    // outnumber ReleasePlacing() calls.
    phases.Hold(phases.Now() == GamePhase::PLACE && objectsHoldingUpPlacePhase > 0);
    GameControl::Update();
    if (playerQueue.empty()) return;

    if (!paused) levelTimer += Time::UnscaledDelta();
    // Comparing the timer's state with the match's each frame passes on a change once, whichever
    // code set paused.
    if (run.Started() && paused && !runTimer->Paused()) runTimer->PauseRun();
    if (run.Started() && !paused && runTimer->Paused()) runTimer->UnpauseRun();
    // An intensity of 0.4 is sent as 40; values outside 0 to 1 end up at 0 or 100.
    Audio::SetParameter("game_intensity_level", std::clamp(gameIntensityLevel * 100, 0.0f, 100.0f));
}

void VersusControl::LateUpdate() {
    GameControl::LateUpdate();
    if (!deadSession && !cleanUpStarted) ShowWhoseTurn();
}

void VersusControl::ShowWhoseTurn() {
    if (!turnText) return;
    turnText->text = IsHotSeat() ? WhoseTurn() : "";
    // The line moves only when the stopwatch comes or goes: reading a rectangle lays out every canvas that is due,
    // which each frame of a run would otherwise pay for whether anything is drawn or not.
    const bool clockUp = digitalClockInstance && digitalClockInstance->Visible();
    if (clockUp == turnTextUnderClock) return;
    UiRect& line = UiRect::Of(turnText->SceneObject());
    // The home position is read once, before the first move; reading it again later could pick up
    // the lowered position and shift the line further each time.
    if (!turnTextHome) turnTextHome = line.AnchoredPosition();
    line.SetAnchoredPosition(*turnTextHome - Vec2(0, clockUp ? turnTextDropUnderClock : 0));
    turnTextUnderClock = clockUp;
}

// Names one player at a time. During a run it is the head of the queue; during PLACE it is the
// first in the list who is still picking or has pieces left to place, and any other phase gives an
// empty text.
std::string VersusControl::WhoseTurn() {
    const auto turnOf = [](const char* term, const GamePlayer& player) {
        return Translate(term, Character::GetLocalizedAnimal(player.pickedAnimal, false));
    };
    if (phases.Now() == GamePhase::PLAY || phases.Now() == GamePhase::SUDDENDEATH) {
        const Ref<GamePlayer> runner = HeadOfQueue();
        return runner ? turnOf("InGame/TurnToRun", *runner) : "";
    }
    if (phases.Now() != GamePhase::PLACE) return "";
    for (const auto& player : Players()) {
        const Ref<tarnwick::PartyPickCursor> picker = player->partyPickCursor;
        const Ref<Cursor> builder = player->cursorInstance;
        if (picker && picker->Enabled() && picker->picking) return turnOf("InGame/TurnToPick", *player);
        // The dereference relies on each player in the list having a placement count.
        if (builder && builder->Enabled() && *place.PlacementsOf(player->networkNumber) > 0)
            return turnOf("InGame/TurnToBuild", *player);
    }
    return "";
}

std::string VersusControl::DrawDebug() const {
    const RoomRules& rules = RoomRules::Instance();
    // With a limit of 300 and 320 seconds played, left is -20 and shows as 0:00.00; other kinds of
    // limit leave it at 0.
    const float left =
        rules.gameLimitType == GameLimitType::TIME ? static_cast<float>(rules.MaxTime()) - levelTimer : 0;
    std::string lines = fmt::format("{}\nTime: {} ({} left)", GameControl::DrawDebug(), MinutesAndSeconds(levelTimer),
                                    MinutesAndSeconds(std::max(left, 0.0f)));
    for (const std::string& line : pick.DebugLines()) lines += "\n" + line;
    return lines;
}

// The phases of a round after the building

void VersusControl::ToPlayMode() {
    // The phase is tested before the base call, so the sound marks a change into PLAY and a
    // repeated call during PLAY stays silent.
    if (phases.Now() != GamePhase::PLAY) PlaySound("Plateform_Phase");
    GameControl::ToPlayMode();
    run.Enter();
}

void VersusControl::OnRunTimerLimitReached() {
    // A timer may run out on a client too; the host alone passes the limit on, so one machine's
    // clock decides.
    if (HasAuthority()) rpcRunTimerHit();
}

void VersusControl::ShowScoreboard() {
    if (!paused) mainCamera->AllowFollow(false);
}

void VersusControl::ToSuddenDeath() {
    GameControl::ToSuddenDeath();
    suddenDeath.Enter();
}

void VersusControl::SetupEnd() {
    GameControl::SetupEnd();
    end.Enter();
}

void VersusControl::DoSuddenDeath() {
    gameIntensityLevel = 1;
    suddenDeath.Step();
}

// Events and input

void VersusControl::ChangeListener(bool adding) {
    GameControl::ChangeListener(adding);
    GameEventManager::ChangeListener<PartyBoxEvent, NetworkClientDisconnectEvent, GamePlayerRemovedEvent,
                                     PartyCursorSpawnedEvent, PlacementSkippedEvent, PickBlockEvent>(*this, adding);
}

void VersusControl::HandleEvent(GameEvent& e) {
    // The level is gone, but the host's last words may still be on their way.
    if (cleanUpStarted) return;
    GameControl::HandleEvent(e);

    // At most one branch runs per event; what none of them recognises goes on to the placement
    // code, among it the skipped placements and picked blocks.
    if (const auto* removed = e.As<GamePlayerRemovedEvent>()) {
        OnPlayerRemoved(removed->playerNetworkNumber);
    } else if (const auto* dropped = e.As<NetworkClientDisconnectEvent>()) {
        Log::Info("Client removed from game");
        FadeToLobby();
        GameEventManager::SendEvent(NetworkClientCleanedUpEvent(dropped->connectionToClient));
    } else if (const auto* spawned = e.As<PartyCursorSpawnedEvent>()) {
        OnPartyCursorSpawned(*spawned->spawnedCursor);
    } else if (const auto* started = e.As<StartPhaseEvent>()) {
        if (started->phase == GamePhase::PLAY) place.HidePlacementMessage();
        // The exchange is reached for PLAY alone, so earlier phases do not use up the one showing.
        if (started->phase == GamePhase::PLAY && !std::exchange(goalAdviceShown, true)) StartRoutine(ShowGoalAdvice());
        // This is also how a client learns that the race starts over, with every piece reset.
        if (started->phase == GamePhase::SUDDENDEATH) run.Restart();
    } else if (const auto* ended = e.As<EndPhaseEvent>()) {
        // Turns change as the run ends, so HeadOfQueue() names the next runner afterwards.
        if (ended->phase == GamePhase::PLAY && IsHotSeat()) RotateQueue();
    } else {
        place.OnPlacementEvent(e);
    }
}

void VersusControl::ReceiveEvent(InputEvent& e) {
    // In a hot seat match, input from anyone but the player who has the turn is dropped, as is
    // input with an empty player mask. When nobody holds the turn, as in other phases, the rest
    // passes through.
    if (IsHotSeat()) {
        if (e.playerBitMask == 0) return;
        const bool running = phases.Now() == GamePhase::PLAY || phases.Now() == GamePhase::SUDDENDEATH;
        for (const auto& player : Players()) {
            const bool hasTheTurn = running
                                        ? player == HeadOfQueue()
                                        : phases.Now() == GamePhase::PLACE && player->turnOrder == place.LastToBuild();
            if (hasTheTurn && !IsInputOf(e, *player)) return;
        }
    }
    GameControl::ReceiveEvent(e);
}

void VersusControl::OnPartyCursorSpawned(PartyPickCursor& cursor) const {
    if (!partyBox) return Log::Error("ERROR: Party box not spawned.");
    // The parent is set first because the position below is local to it. A cursor without
    // authority here is left at that; position, bounds and camera are set on the machine that has
    // it.
    cursor.SceneObject().SetParent(partyBox->SceneObject());
    if (!cursor.HasAuthority()) return;
    cursor.SceneObject().SetLocalPosition(Vec3(0, 0, 1));
    cursor.SetBounds(Rect::FromCenter(XY(cursor.SceneObject().LocalPosition()), partyBox->boundingBox));
    cursor.useCamera = partyBox->uiCamera;
}

// Players who leave

void VersusControl::OnPlayerRemoved(int networkNumber) {
    const auto found =
        std::find_if(seats.begin(), seats.end(), [&](const Seat& seat) { return seat.networkNumber == networkNumber; });
    // Both the removal event and the check in Update() can report the same player; the second
    // finds no seat and stops here.
    if (found == seats.end()) return;
    Log::Info("Player removed from game");
    // This has to be a copy, since erasing would leave a reference into the vector invalid.
    const Seat seat = *found;
    seats.erase(found);

    // Read before the player leaves the queue and the score keeper. In sudden death the winning
    // score afterwards is held against it, and if that falls short, say 40 against 50, the match
    // returns to the lobby.
    const int target = MaxScore();
    std::erase(playerQueue, seat.player);
    graphScoreBoardInstance->MarkPlayerDisconnected(seat.animal);
    ScoreKeeper::Instance().MarkPlayerDisconnected(seat.player);
    RemoveFromLevel(seat);
    if (phases.Now() == GamePhase::SUDDENDEATH && CurrentWinningScore() < target) FadeToLobby();
    ResetTurnOrders();
}

// Smoke comes first, as it needs the position of something that still exists, and the camera lets
// go of its target before that is destroyed.
void VersusControl::RemoveFromLevel(const Seat& seat) {
    if (int* placements = place.PlacementsOf(seat.networkNumber)) *placements = 0;
    if (seat.character) {
        if (seat.character->Enabled()) Puff(*seat.character);
        mainCamera->RemoveTarget(*seat.character);
        CheckNullAndDestroy(seat.character);
    }
    if (seat.cursor) {
        if (seat.cursor->Enabled()) Puff(*seat.cursor);
        const auto builder = seat.cursor.As<PiecePlacementCursor>();
        // A piece still in hand goes with its builder; one already placed stays in the level.
        if (builder && builder->heldPiece && !builder->heldPiece->placed) CheckNullAndDestroy(builder->heldPiece);
        mainCamera->RemoveTarget(*seat.cursor);
        CheckNullAndDestroy(seat.cursor);
    }
}

void VersusControl::ResetTurnOrders() {
    GameControl::ResetTurnOrders();
    place.KeepLastToBuildAmong(Count(Players()));
}

// Counts the objects that keep PLACE waiting. Each call needs one ReleasePlacing() with the same
// collider, or the phase stays held and the camera keeps its target; a null collider just counts.
bool VersusControl::HoldUpPlacing(Collider* inSight) {
    ++objectsHoldingUpPlacePhase;
    if (mainCamera && inSight) mainCamera->AddTarget(*inSight);
    return true;
}

void VersusControl::ReleasePlacing(Collider* inSight) {
    --objectsHoldingUpPlacePhase;
    if (mainCamera && inSight) mainCamera->RemoveTarget(*inSight);
}

}  // namespace tarnwick
