// From a loaded level to the phase START. The host waits at three barriers: for every machine's scene, for the level's
// snapshot to load (game_control_transfer.cpp), and for every mode's set-up.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/blocks/active_block.h"
#include "game/blocks/graphpaper.h"
#include "game/blocks/level.h"
#include "game/blocks/placeable_metadata.h"
#include "game/character/character.h"
#include "game/character/emote_system.h"
#include "game/character/outfit_manager.h"
#include "game/core/events/match_events.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/cursor.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_controller.h"
#include "game/input/zoom_camera.h"
#include "game/match/game_control.h"
#include "game/match/lives_display_controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/net/session_supervisor.h"
#include "game/platform/rich_presence_manager.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"
#include "game/tablet/loading_interstitial_splash.h"
#include "game/tablet/pause_fade.h"

namespace tarnwick {
namespace {

// Takes a match from a freshly loaded level to seated players with a character and a cursor each.
// StartUp gathers the level's objects, puts its active blocks to sleep and, with authority, starts
// WaitForNetworkPlayers, which ends by calling for the initial placement. SetupStart fills
// playerQueue by the host's or the client's route and prunes it in ValidateQueue. The last steps
// hang on postSetupStart: WaitForSetupStart raises it once the loading screen is hidden, and
// WaitForPostSetupStart holds its continuation until then. Tracker entries tie lobby players to
// their game players by net id.
constexpr const char* kSetupErrorTerm = "Network/GameControlSetupError";
// In seconds, as is the wait below: this one is compared with summed unscaled frame times, the
// other goes to RealSeconds.
constexpr float kBeaconInterval = 0.5f;
constexpr float kWaitAfterReload = 2;
/// Far from every level, so that the book and the party box touch nothing of it.
constexpr Vec3 kUiCameraPosition{1000, 1000, 0};

using TrackerEntry = NetworkPlayerTracker::NetPlayerInfo;

// Needs a lobby with a tracker. StartUp makes sure of both through InSession, and the waiting
// loops look for the lobby again after each frame.
NetworkPlayerTracker& SessionTracker() { return *LobbyManager::Instance()->playerTracker; }

// Returns a copy, so that loops which kick or remove players do not depend on the tracker's
// indices staying put.
std::vector<TrackerEntry> TrackerEntries() {
    std::vector<TrackerEntry> entries;
    for (int i = 0; i < SessionTracker().NumPlayers(); ++i) entries.push_back(SessionTracker().GetPlayerInfoByIndex(i));
    return entries;
}

/// A player without an animal never gets a game player, and is not waited for.
bool IsSomebodyOnTheWay() {
    for (const TrackerEntry& entry : TrackerEntries()) {
        if (entry.gameNetId != 0) continue;
        const auto player = NetObjects::Find<LobbyPlayer>(entry.lobbyNetId);
        return player && player->playerStatus >= LobbyPlayer::Status::CHARACTER;
    }
    return false;
}

std::string CodeOfPlayedLevel() {
    const auto snapshot = GameState::Instance().currentSnapshotInfo;
    return snapshot ? snapshot->snapshotCode : "";
}

template <class T>
Ref<T> LastInScene() {
    // Inactive objects count too. With several matches the last one wins, and with none the result
    // is null.
    const auto all = GameObject::FindAllOfType<T>(Search::IncludeInactive);
    return all.empty() ? nullptr : all.back();
}

}  // namespace

GameControl::PlayerList GameControl::TrackedPlayers() {
    PlayerList players;
    if (!LobbyManager::Instance()) return players;
    for (const NetId id : SessionTracker().GetAllGameNetIDs()) {
        // An id whose object cannot be found on this machine is skipped, so the list may be
        // shorter than the tracker's.
        if (const auto player = NetObjects::Find<GamePlayer>(id)) players.push_back(player);
    }
    return players;
}

// The level, on every machine

Routine GameControl::StartUp() {
    // Read before the wait, so the answer is for the scene in which this routine started.
    const bool inHub = Scenes::ActiveName() == GameState::kHubScene;
    co_await NextFrame();
    if (inHub || !InSession()) co_return;

    FindLevelObjects();
    if (pauseFade) pauseFade->SceneObject().SetActive(true);
    uiCamera->SceneObject().SetPosition(kUiCameraPosition);
    GiveEmotesTheCameras();

    GameState& state = GameState::Instance();
    state.ResetPieceCount();
    state.paused = false;
    state.timeStarted = Time::Now();
    state.timeElapsed = 0;
    // Announcements still waiting from an earlier level must not hit pieces of this one.
    msgToDestroyBlocks.clear();
    const GameMode mode = RoomRules::Instance().gameMode;
    GameEventManager::SendEvent(NewMatchEvent(mode, state.selectedLevel, CodeOfPlayedLevel()));

    PrepareLevelPieces();
    if (livesDisplayController) livesDisplayController->Initialize();
    if (HasAuthority()) {
        waitingForPlayers = true;
        StartRoutine(WaitForNetworkPlayers());
    }
    // Stays off until SetupStart turns it on, after the players are seated.
    mainCamera->smoothFollowCamOn = false;
    if (levelLayout) {
        mainCamera->SetUnitBuffer(levelLayout->levelUnitTopBuffer, levelLayout->levelUnitBottomBuffer,
                                  levelLayout->levelUnitLeftBuffer, levelLayout->levelUnitRightBuffer);
    } else {
        Log::Error("Level not set when setting camera UnitBuffer, preventing null exception");
    }
    RichPresenceManager::Instance().SetGamePresenceString(state.selectedLevel, CodeOfPlayedLevel(), mode, IsOnline());
    if (modsDisplayControllerPrefab) Instantiate(modsDisplayControllerPrefab, uiCamera->SceneObject());
}

bool GameControl::InSession() {
    // A lobby without its tracker holds no session to start a match in.
    return LobbyManager::Instance() && LobbyManager::Instance()->playerTracker;
}

void GameControl::FindLevelObjects() {
    if (Scenes::ActiveName() == associatedScene.Get()) {
        // Members that are already set are kept. The search only fills gaps, and only while the
        // associated scene is the active one.
        if (!levelLayout) levelLayout = LastInScene<Level>();
        if (!graphPaper) graphPaper = LastInScene<Graphpaper>();
    }
    if (!graphPaper) Log::Error("No Graph Paper!");
    // Without a layout the method ends here, and the camera bounds and unlockOffset stay as they
    // were.
    if (!levelLayout) return Log::Error("No level layout!");

    mainCamera->SetBounds(levelLayout->GetCameraBounds());
    if (HasAuthority()) unlockOffset = Random::Range(0, Count(levelLayout->unlockSpawnLocations));
}

void GameControl::GiveEmotesTheCameras() const {
    for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
        if (!player->IsOwnPlayer()) continue;
        if (!player->emoteSystem) {
            Log::Error("Lobby Player {} ({}) has no EmoteSystem", player->networkNumber, player->playerName);
            continue;
        }
        player->emoteSystem->sceneCamera = mainCamera->useCamera;
        player->emoteSystem->uiCamera = uiCamera;
    }
}

void GameControl::PrepareLevelPieces() {
    // Works on a copy, because moving or deactivating objects may alter the global list.
    for (const auto& piece : std::vector(Placeable::allPlaceables)) {
        if (!piece) continue;
        // A piece that is not attached to another moves to the root of the scene, which gives it
        // depth 1 in InitialPlacement.
        if (!piece->parentPiece && piece->GetComponent<PlaceableMetadata>()) piece->SceneObject().SetParent(nullptr);
        if (const auto acting = piece.As<ActiveBlock>()) {
            AddUnique(activeBlocks, acting);
            // The block sleeps from here until something such as ActivateBlocks wakes it.
            acting->SetActive(false);
        }
    }
}

Routine GameControl::InitialPlacement() {
    co_await NextStep();
    auto pieces = Placeable::allPlaceables;
    // The comparison below dereferences both sides, so absent pieces must be gone before the sort.
    RemoveAbsent(pieces);
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        // Deepest first: an object at the root has depth 1, its child 2 and its grandchild 3, so
        // the grandchild is placed before the other two. Pieces of equal depth keep their order.
        return GetHierarchyDepth(a->SceneObject()) > GetHierarchyDepth(b->SceneObject());
    });
    for (const auto& piece : pieces) {
        // By now a player may hold a piece of its own.
        if (!piece || (piece->pickedUp && !piece->placed)) continue;
        if (!piece->placed) {
            piece->Place(0);
            // Only the authority spawns a surrogate, and only for a piece without one, so a
            // networked piece does not end up with two.
            if (HasAuthority() && piece->isNetworked && !piece->netSurrogate) SpawnNetSurrogate(piece->id);
            ListPiece(*piece);
        }
        // Also reaches pieces that were already placed before this routine ran.
        if (startPhase == GamePhase::PLACE) piece->EnablePlaced();
    }
}

int GameControl::GetHierarchyDepth(const GameObject& object) {
    return object.Parent() ? GetHierarchyDepth(*object.Parent()) + 1 : 1;
}

// The barrier of the scenes

Routine GameControl::WaitForNetworkPlayers() {
    // The mode's StartUp must be over before a match can be set up.
    co_await NextFrame();

    // The time for the first wait; the second starts with a full allowance again. Unscaled time
    // runs it down, so a paused or slowed game does not stretch the barrier.
    float timeLeft = kBarrierTime;
    while (timeLeft > 0 &&
           (IsSomebodyOnTheWay() || SessionTracker().WaitingForIDs() || SessionTracker().WaitingForGamePlayerInit())) {
        co_await NextFrame();
        // The lobby can go away during a frame, and then there is no match left to set up.
        if (!LobbyManager::Instance()) co_return;
        timeLeft -= Time::UnscaledDelta();
    }
    if (timeLeft <= 0) DropPlayers([](const GamePlayer& player) { return player.initialized; });

    // The host's own players report as well, before the wait for scene set-up begins.
    NotifySceneInitDone();
    rpcHostReadyBeacon();
    Log::Info("Waiting for scene init");
    timeLeft = kBarrierTime;
    for (float sinceBeacon = 0; timeLeft > 0 && SessionTracker().WaitingForSceneInit();) {
        co_await NextFrame();
        if (!LobbyManager::Instance()) co_return;
        timeLeft -= Time::UnscaledDelta();
        sinceBeacon += Time::UnscaledDelta();
        // At 60 frames a second the beacon repeats about every thirtieth frame, which gives a
        // machine that missed the first one another chance.
        if (sinceBeacon < kBeaconInterval) continue;
        sinceBeacon = 0;
        rpcHostReadyBeacon();
    }
    if (timeLeft <= 0) {
        // Stricter than the first test: being initialized no longer suffices, the scene must be
        // reported as done too.
        DropPlayers([](const GamePlayer& player) { return player.initialized && player.sceneInitDone; });
        co_await NextFrame();
    }

    if (LobbyManager::Instance()->reloadingScene) {
        // After a reload the match is held back by two more real seconds, and the flag is cleared
        // so that the delay applies once.
        co_await RealSeconds(kWaitAfterReload);
        LobbyManager::Instance()->reloadingScene = false;
    }
    waitingForPlayers = false;
    Log::Info("Done waiting for players");
    rpcDoInitialPlacement();
    GameEventManager::SendEvent(
        GameStartEvent(RoomRules::Instance().gameMode, GameState::Instance().selectedLevel, CodeOfPlayedLevel()));
}

// Kicks those whose game player is missing or fails isReady. It is called when a barrier's time
// has run out, and someone who became ready in the very last frame passes the test and stays.
void GameControl::DropPlayers(bool (*isReady)(const GamePlayer&)) const {
    for (const TrackerEntry& entry : TrackerEntries()) {
        const auto player = NetObjects::Find<GamePlayer>(entry.gameNetId);
        const auto member = NetObjects::Find<LobbyPlayer>(entry.lobbyNetId);
        if (!member || (player && isReady(*player))) continue;
        // The message goes first, because the next line closes the connection it has to travel
        // over.
        LobbyManager::Instance()->IssueKickMessage(entry.networkNumber, KickReasons::NONE);
        NetHost::Disconnect(member->OwnerConnection());
    }
}

void GameControl::NotifySceneInitDone() {
    Log::Info("Marking scene init as done for local players...");
    for (const auto& player : TrackedPlayers()) {
        // Whether the player is local is asked inside the callback, when it has been initialized.
        // A player that is not that far yet reports later instead of being passed over.
        player->RunAfterInitialized([player] {
            if (player->IsLocalPlayer()) player->cmdSetSceneInitDone(true);
        });
    }
}

// The players

void GameControl::TrySetupStart(GameMode mode) {
    // An exception halfway through may leave players partly seated, so the game is aborted with a
    // translated message instead of going on in that state.
    try {
        SetupStart(mode);
    } catch (const std::exception& error) {
        Log::Caught(fmt::format("Exception in SetupStart!\n{}", error.what()));
        AbortSetup();
    }
}

void GameControl::AbortSetup() { SessionSupervisor::AbortGameInProgressGracefully(Translate(kSetupErrorTerm)); }

void GameControl::SetupStart(GameMode /*mode*/) {
    Log::Info("Setup Start");
    Log::Info("The game starts");
    if (HasAuthority() && IsOnline()) cmdContinueData();
    RoomRules::Instance().OnGameStart();
    MatchUnlocks::Announce();
    if (const auto phone = GameState::Instance().touchController) phone->AddReceiver(this);

    // Holds until seating proves otherwise: the host clears it at a remote player, a client at the
    // first player it seats, as its host is on another machine.
    LobbyManager::Instance()->allLocal = true;
    if (SessionTracker().WaitingForIDs()) Log::Warning("Player tracker is still missing NetIDs");
    if (HasAuthority()) {
        SeatPlayersOnHost();
    } else {
        SeatPlayersOnClient();
    }
    // Must follow the seating, because it judges each queued player by the character it has by
    // now.
    const bool somebodyPlaysHere = ValidateQueue();

    if (graphPaper) {
        graphPaper->SceneObject().SetActive(true);
        graphPaper->QuickDisableGrid();
    }
    // Only the authority asks the store for the level. START goes out from the callback, so this
    // path cannot begin the phase before the store answers.
    if (const auto store = GetComponent<QuickSaver>(); store && HasAuthority()) {
        store->OnSetupStartLevel([this] { OnReadyToStart(); });
    }
    mainCamera->smoothFollowCamOn = true;

    if (somebodyPlaysHere) {
        // Forced outfits wait for postSetupStart, so they are processed after the loading screen
        // has gone.
        StartRoutine(WaitForPostSetupStart(OutfitManager::ProcessForcedOutfits));
        return;
    }
    Log::Error("SetupStart had no valid players in the player queue");
    SessionSupervisor::Instance().AbortGameInProgress(Translate(kSetupErrorTerm));
}

void GameControl::SeatPlayersOnHost() {
    for (const TrackerEntry& entry : TrackerEntries()) {
        if (entry.gameNetId == 0) Log::Warning("Missing NetID for game player {}", entry.networkNumber);
        const auto player = NetObjects::Find<GamePlayer>(entry.gameNetId);
        if (!player) continue;

        Log::Info("Setting up player {}", player->networkNumber);
        if (player->pickedAnimal == Animals::NONE) {
            Log::Info("Player {} has no character and will be removed", player->networkNumber);
            if (const auto member = NetObjects::Find<LobbyPlayer>(entry.lobbyNetId)) {
                // Marked inactive before removal, and the loop then moves on, so this player gets
                // neither a character nor a place in the queue.
                member->SetPlayerStatus(LobbyPlayer::Status::INACTIVE);
                member->RemoveFromSession();
            }
            continue;
        }
        // Must come before GiveLocalControl, which hands the controller to the character and
        // cursor created here.
        SpawnCharacterAndCursor(*player);
        playerQueue.push_back(player);
        if (player->IsLocalPlayer()) {
            GiveLocalControl(*player);
        } else {
            LobbyManager::Instance()->allLocal = false;
        }
    }
}

void GameControl::SpawnCharacterAndCursor(GamePlayer& player) {
    const Animals animal = player.pickedAnimal;
    const std::string animalName(EnumName(animal));

    // Looks, numbers and flags are set before NetHost::Spawn, so the object is fully prepared when
    // it goes out. The cursor below follows the same order.
    auto& character = Instantiate<Character>(characterPrefab);
    character.SceneObject().SetName(animalName);
    character.SetSprites(animal);
    character.SetOutfitsFromArray(player.characterOutfitsList.Items());
    character.networkNumber = player.networkNumber;
    character.localNumber = player.localNumber;
    character.Disable(true);
    character.findPlayerOnSpawn = true;
    character.picked = true;
    NetHost::Spawn(character.SceneObject(), player.OwnerConnection());

    auto& cursor = Instantiate<Cursor>(cursorPrefab);
    cursor.SceneObject().SetName(animalName + " cursor");
    cursor.SetSprites(animal);
    cursor.networkNumber = player.networkNumber;
    cursor.localNumber = player.localNumber;
    KeepInLevel(cursor);
    cursor.Disable(false, false);
    cursor.findPlayerOnSpawn = true;
    NetHost::Spawn(cursor.SceneObject(), player.OwnerConnection());

    // Assigned last, when both objects have been spawned for the owner's connection.
    player.cmdAssignCharacter(character.SceneObject(), player.networkNumber, player.localNumber);
    player.cmdAssignCursor(cursor.SceneObject(), player.networkNumber, player.localNumber);
}

void GameControl::SeatPlayersOnClient() {
    Log::Info("{} players already enqueued", playerQueue.size());
    for (const TrackerEntry& entry : TrackerEntries()) {
        if (entry.gameNetId == 0) {
            Log::Warning("Missing NetID for game player {}", entry.networkNumber);
            const auto member = NetObjects::Find<LobbyPlayer>(entry.lobbyNetId);
            if (!member) continue;
            // Without a game player this member cannot take part, so each machine marks it
            // inactive and destroys its cursor, while only the owning machine removes the player
            // itself.
            member->SetPlayerStatus(LobbyPlayer::Status::INACTIVE);
            // Controller ids repeat from machine to machine.
            if (member->IsOwnPlayer()) {
                Log::Info("Removing player with playerControllerId {}", member->PlayerControllerId());
                LobbyManager::Instance()->RemovePlayer(member->PlayerControllerId());
            }
            CheckNullAndDestroy(member->cursorInstance);
            continue;
        }
        const auto player = NetObjects::Find<GamePlayer>(entry.gameNetId);
        if (!player || player->pickedAnimal == Animals::NONE) continue;
        // The queue may already hold players when a client gets here, so one that is present must
        // not be added twice.
        AddUnique(playerQueue, player);
        if (player->IsLocalPlayer()) GiveLocalControl(*player);
        LobbyManager::Instance()->allLocal = false;
    }
    Log::Info("{} players enqueued", playerQueue.size());
}

void GameControl::GiveLocalControl(GamePlayer& player) {
    // May be null. The character and cursor are still given that value, and only the registration
    // as a receiver is skipped.
    const Ref<Controller> controller = player.localPlayer ? player.localPlayer->controller : nullptr;
    if (controller) controller->AddReceiver(this);

    const auto markAsLocal = [this](GameObject& object) {
        // With authority the name stays as SpawnCharacterAndCursor set it; elsewhere the suffix
        // tells this machine's objects from the others.
        if (!HasAuthority()) object.SetName(object.Name() + " LocalPlayer");
    };
    if (player.characterInstance) {
        markAsLocal(player.characterInstance->SceneObject());
        player.characterInstance->SetLocalController(controller);
    } else {
        Log::Error("[DEBUG] local GP had no character instance");
    }
    if (player.cursorInstance) {
        markAsLocal(player.cursorInstance->SceneObject());
        player.cursorInstance->SetLocalController(controller);
    } else {
        Log::Error("[DEBUG] local GP had no cursor instance");
    }
}

bool GameControl::ValidateQueue() {
    bool somebodyPlaysHere = false;
    // Empties the queue and refills it in the old order with those that pass, so nothing is erased
    // from a list being walked. From A, an absent entry and B without a character, only A remains,
    // and B's game player is destroyed.
    for (const auto& player : std::exchange(playerQueue, {})) {
        if (!player) continue;
        const auto member = LobbyManager::Instance()->GetLobbyPlayer(player->networkNumber);
        if (!player->characterInstance || !member) {
            Log::Warning("Player {} was removed from queue -- no character instance or lobby player!",
                         player->networkNumber);
            Destroy(player->SceneObject());
            continue;
        }
        playerQueue.push_back(player);
        // One player of this machine is enough to make the result true; SetupStart aborts the game
        // when there is none.
        somebodyPlaysHere |= player->IsLocalPlayer() || member->IsOwnPlayer();
    }
    return somebodyPlaysHere;
}

void GameControl::KeepInLevel(Cursor& cursor) const {
    cursor.SetBounds(levelLayout->GetCursorBounds());
    cursor.SetCursorColliderBounds(levelLayout->cursorBounds);
}

void GameControl::ResetTurnOrders() {
    PlayerList byTurn = Players();
    // Closes gaps but keeps the order: turns 0, 2 and 5 become 0, 1 and 2. Equal turns keep their
    // order from Players().
    std::stable_sort(byTurn.begin(), byTurn.end(),
                     [](const auto& a, const auto& b) { return a->turnOrder < b->turnOrder; });
    for (int turn = 0; turn < Count(byTurn); ++turn) byTurn[turn]->turnOrder = turn;
}

void GameControl::OnReadyToStart() {
    // Deferred surrogates go out ahead of the START signal, not after it.
    surrogates.SendDeferred();
    Log::Info("Sending signal to start phase");
    phases.Send(GamePhase::START);
    phases.Entered(GamePhase::START);
}

void GameControl::LogCurrentModAndRuleInfo() {
    const std::string rules = RoomRules::GetRulesListString();
    const std::string mods = Modifiers::Instance().GetCurrentModifierListString(false);
    // The two sources report nothing in different ways: the rules with an empty string, the
    // modifiers with the word None.
    Log::Info("Rules:\n{}\n\nMods:\n{}", rules.empty() ? "No rules modified" : rules,
              mods == "None" ? "No modifiers set" : mods);
}

// The barrier of the set-up

void GameControl::NotifySetupStartDone() {
    localSetupStartDone = true;
    Log::Info("Marking SetupStart as done for local players...");
    for (const auto& player : TrackedPlayers()) {
        player->RunAfterInitialized([player] {
            if (player->IsLocalPlayer()) player->cmdSetupStartDone();
        });
    }
}

Routine GameControl::WaitForSetupStart(Continuation runAfter) {
    if (SessionTracker().WaitingForSetupStart()) Log::Info("Waiting for all players to finish SetupStart");
    float timeLeft = kBarrierTime;
    while (timeLeft > 0 && SessionTracker().WaitingForSetupStart()) {
        co_await NextFrame();
        if (!LobbyManager::Instance()) co_return;
        timeLeft -= Time::UnscaledDelta();
    }
    // The loop can also end because everyone is done. Players are dropped only if the time is used
    // up, and then only those whose set-up is not reported.
    if (timeLeft <= 0)
        DropPlayers([](const GamePlayer& player) { return player.initialized && player.setupStartDone; });

    // A loading screen that is up because the match is being left stays up.
    if (leaving.Leaving()) co_return;
    // Reached only when the match goes on. If it is being left, the routine has ended above, so
    // neither runAfter nor postSetupStart follows.
    LiftLoadingScreen();
    while (!IsLoadingScreenHidden()) co_await NextFrame();
    runAfter();
    // Set last, so a routine held in WaitForPostSetupStart runs its continuation after runAfter
    // has finished.
    postSetupStart = true;
}

Routine GameControl::WaitForPostSetupStart(Continuation runAfter) {
    while (!postSetupStart) co_await NextFrame();
    // The wait above has no time limit of its own; it relies on WaitForSetupStart getting to its
    // last line.
    runAfter();
}

bool GameControl::IsLoadingScreenHidden() {
    const auto splash = LoadingInterstitialSplash::Instance();
    // A missing splash counts as hidden, since WaitForSetupStart would otherwise wait for it
    // without end.
    return !splash || splash->IsHidden();
}

void GameControl::LiftLoadingScreen() {
    const auto splash = LoadingInterstitialSplash::Instance();
    using STATE = LoadingInterstitialSplash::STATE;
    // In any other state the splash is left alone, so a fade that is already under way is not
    // started again.
    if (splash && (splash->currentState == STATE::FadingIn || splash->currentState == STATE::SHOW)) splash->FadeOut();
}

}  // namespace tarnwick
