/*
 * Brings the hub up on host and guest, then runs it until a level is chosen. Start launches
 * WaitForInitialization, which waits for the local player and, on a guest, for the host; it then
 * runs SetupLobby, makes the rule book and leaves the rest to SetupLobbyAfterWait once the book is
 * initialized. `hostIsLoaded` is the gate between the two phases: until it is set, Update only
 * counts time. OnDestroy takes back the registrations made on the way.
 */
#include "game/hub/level_select_controller.h"
#include "game/hub/tree_house_render_control.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/net_client.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "game/character/character.h"
#include "game/character/emote_system.h"
#include "game/character/outfit_manager.h"
#include "game/core/enum_names.h"
#include "game/core/events/character_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pickable_button.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/hub/button_slide.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/game_rule_prop.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_unlock_counter.h"
#include "game/hub/lobby_start_point.h"
#include "game/hub/treehouse_grow.h"
#include "game/input/controller.h"
#include "game/input/touch_controller.h"
#include "game/input/zoom_camera.h"
#include "game/match/hot_seat.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/net/player_join_indicator.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "game/save/unlock_info_library.h"
#include "game/services/room_manager.h"
#include "game/tablet/loading_interstitial_splash.h"

namespace tarnwick {
namespace {

// Counted in unscaled time, so a changed game speed does not stretch it. The error text in
// WaitForInitialization spells out the same 15 seconds and has to change with it.
constexpr float kSecondsToWaitForHost = 15;

// Below the hub, the animals in it find it as the hub in play.
bool AnswerAsHubInPlay() {
    // The lookup runs anew on each call, so it follows whichever controller the lobby holds at
    // that moment, and gives null without a lobby manager.
    HubInPlay::find = [] {
        const auto lobby = LobbyManager::Instance();
        return Ref<HubInPlay>(lobby ? lobby->currentLevelSelectController : nullptr);
    };
    return true;
}
// Exists for its initializer, which installs the lookup during static initialization, before a hub
// has been created. The value itself carries no information.
const bool answersAsHubInPlay = AnswerAsHubInPlay();

const SaveFileData& HubMainSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

}  // namespace

LevelSelectController::LevelSelectController() = default;

// Queries

Ref<LobbyPlayer> LevelSelectController::GetFirstLocalLobbyPlayer() {
    // Null while there is no lobby manager or no local player yet; WaitForInitialization polls it
    // until it yields one.
    return LobbyManager::Instance() ? LobbyManager::Instance()->FirstLocalLobbyPlayer() : nullptr;
}

bool LevelSelectController::CountdownAlmostOver() const {
    // With a countdown running, 1 already counts as almost over and 2 does not. Without one the
    // answer is false.
    return countDownStart && countDownStart->CurrentNumber() < 2;
}

Ref<LobbyPlayer> LevelSelectController::FindLobbyPlayer(int networkNumber) const {
    return LobbyManager::Instance() ? LobbyManager::Instance()->GetLobbyPlayer(networkNumber) : nullptr;
}

void LevelSelectController::GotoCreditCameraMode() {
    if (mainCamera) mainCamera->SetBounds(cameraboundsWithCredits);
}

void LevelSelectController::GotoRegularCameraBounds() {
    if (mainCamera) mainCamera->SetBounds(cameraBounds);
}

// Creation and start

void LevelSelectController::Awake() {
    if (const Ref<LoadingInterstitialSplash> splash = LoadingInterstitialSplash::Instance()) {
        // The splash has to cover the whole set-up, so WaitForInitialization fades it out at its
        // end instead.
        splash->fadeOutAutomatically = false;
    }
    if (PickableButton::maskAll) PickableButton::ResetMasks();
    lastInstance = this;
    LobbyPlayer::departing.Connect(*this, [this](LobbyPlayer& player) {
        // An older controller may still be connected when a newer one has woken; only the latest
        // reacts to a departing player.
        if (lastInstance == this) OnLobbyPlayerObjectDestroyed(player);
    });
    customDoors.Prepare();
    if (const auto library = UnlockInfoLibrary::Instance()) {
        unlocks.TakeFrom(*library);
    }
}

// One list serves both directions, so an event added here is also removed again in OnDestroy.
void LevelSelectController::RegisterListeners(bool adding) {
    GameEventManager::ChangeListener<GameModeSetEvent>(*this, adding);
    GameEventManager::ChangeListener<ResetDataEvent>(*this, adding);
    GameEventManager::ChangeListener<CheatUnlockEvent>(*this, adding);
    GameEventManager::ChangeListener<CheatUnlockHalfEvent>(*this, adding);
    GameEventManager::ChangeListener<OneUnlockMaker>(*this, adding);
    GameEventManager::ChangeListener<CharacterVoteEvent>(*this, adding);
    GameEventManager::ChangeListener<LobbyPlayerCreatedEvent>(*this, adding);
    GameEventManager::ChangeListener<LobbyPlayerRemovedEvent>(*this, adding);
    GameEventManager::ChangeListener<NetworkClientDisconnectEvent>(*this, adding);
    GameEventManager::ChangeListener<LobbyCursorCreatedEvent>(*this, adding);
    GameEventManager::ChangeListener<LocalPlayerRemovedEvent>(*this, adding);
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, adding);
    GameEventManager::ChangeListener<DrivingPlayerRemovedEvent>(*this, adding);
    GameEventManager::ChangeListener<PlatformPlayerRemovedEvent>(*this, adding);
    GameEventManager::ChangeListener<CheatKonamiEvent>(*this, adding);
}

void LevelSelectController::Start() {
    Log::Info("LevelSelectController start");
    RegisterListeners(true);
    if (const Ref<LobbyManager> lobby = LobbyManager::Instance()) {
        lobby->currentLevelSelectController = this;
        lobby->allLocal = true;
        lobby->reloadingScene = false;
    }
    GameState& state = GameState::Instance();
    state.paused = false;
    // Doors that are inactive now are included, so they have their controller when they are
    // switched on later.
    portals = GameObject::FindAllOfType<LevelPortal>(Search::IncludeInactive);
    for (const auto& portal : portals) portal->levelSelectController = this;
    Audio::PostEvent("SFX_Lobby_Challenge_Muffle ", SceneObject());
    StartRoutine(WaitForInitialization());
}

Routine LevelSelectController::WaitForInitialization() {
    co_await NextFrame();
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    // Keeps each waiting message to one line in the log instead of one per frame.
    bool logged = false;
    while (lobby && lobby->playerTracker && lobby->playerTracker->WaitingForLobbyPlayerInit()) {
        if (!std::exchange(logged, true)) Log::Info("LevelSelectController: Waiting for player init...");
        co_await NextFrame();
    }
    logged = false;
    // There is no time limit here: the set-up that follows needs a local player, and the guest
    // branch reports that player's number to the host.
    while (!GetFirstLocalLobbyPlayer()) {
        if (!std::exchange(logged, true)) Log::Info("LevelSelectController: Waiting for first local lobby player...");
        co_await NextFrame();
    }
    RoomRules::Instance().OnTreehouseStart();

    if (IsServer()) {
        SetupLobby();
        co_await NextFrame();
        ruleBook.Make();
        // The callback may run after this controller is gone, so it holds a Ref that it can test,
        // not a bare `this`.
        const Ref<LevelSelectController> self = this;
        ExecuteOnRuleBookInitialized([self] {
            if (!self) return;
            if (const auto book = self->ruleBook.Book()) book->showingOnHost = true;
            self->SetupLobbyAfterWait();
            NetworkHostLobbyLoadedEvent loaded;
            GameEventManager::SendEvent(loaded);
            // Set last, after the host's own set-up and the loaded event, because it opens
            // Update's work and ends the guests' wait.
            self->hostIsLoaded = true;
        });
    } else {
        if (!hostIsLoaded) Log::Info("Waiting for Host to Initialize");
        float waited = 0;
        bool answered = true;
        while (!hostIsLoaded) {
            waited += Time::UnscaledDelta();
            if (waited > kSecondsToWaitForHost) {
                Log::Error("[Net] Waited more than 15 seconds for host to become ready.");
                Log::Error("[Net] If this keeps happening, please send this log to the game's support.");
                Log::Error("[Net] The game's help pages say where the log is kept.");
                hostIsLoaded = true;  // the host's next state overwrites it
                // Without an answer the guest carries on with its set-up, but `isJoining` stays as
                // it was, so the room does not count as entered.
                answered = false;
                break;
            }
            co_await NextFrame();
        }
        // From here a guest is in the room, and losing its host is a lost connection, not a failed join.
        if (answered) RoomManager::Instance().isJoining = false;
        SetupLobby();
        co_await NextFrame();
        ruleBook.Make();
        const Ref<LevelSelectController> self = this;
        ExecuteOnRuleBookInitialized([self] {
            if (!self) return;
            if (const auto book = self->ruleBook.Book()) book->showingOnHost = false;
            // The host is told before the guest finishes its own set-up, and only if a local
            // player still exists to be named.
            if (const auto first = GetFirstLocalLobbyPlayer())
                SendToHost(MsgClientLoadedTreehouse{first->networkNumber});
            self->SetupLobbyAfterWait();
        });
    }

    while (!ruleBook.Ready()) co_await NextFrame();
    // Host and guest meet again here. The splash goes only once the rule book is ready and the
    // frame times have settled, so the stutter of loading stays hidden.
    co_await WaitForStableFramerate();
    if (const Ref<LoadingInterstitialSplash> splash = LoadingInterstitialSplash::Instance()) splash->FadeOut();
}

// Ends after three frames in a row of at most 0.05 seconds, or after 3 seconds in total. Frame
// times of 0.2, 0.04, 0.04 and 0.04 end it at the fourth. A machine that needs 0.1 per frame never
// counts as steady and leaves through the time limit after about 30 frames.
Routine LevelSelectController::WaitForStableFramerate() {
    constexpr float kSteady = 0.05f;
    constexpr float kPatience = 3;
    // Starting above the steady limit forces three real measurements before the test can succeed.
    std::array<float, 3> recent{0.5f, 0.5f, 0.5f};
    std::size_t next = 0;
    float timer = 0;
    while (true) {
        const float frame = Time::UnscaledDelta();
        recent[next] = frame;
        // The index wraps round, so each new time replaces the oldest of the three.
        next = (next + 1) % recent.size();
        timer += frame;
        if (std::all_of(recent.begin(), recent.end(), [](float each) { return each <= kSteady; })) co_return;
        if (timer >= kPatience) co_return;
        co_await NextFrame();
    }
}

// The first half of the set-up, run before the rule book is made: players, characters, bounds,
// mode and rules. Without a lobby manager it does nothing.
void LevelSelectController::SetupLobby() {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby) return;
    GameState& state = GameState::Instance();
    // True on the way back from a level with a named snapshot or from BLANKLEVEL; players then
    // reappear at the underground positions.
    const bool fromUnderground = (state.currentSnapshotInfo && !state.currentSnapshotInfo->snapshotName.empty()) ||
                                 state.lastLevelPlayed == GameState::GetLevelSceneName(LevelName::BLANKLEVEL);

    for (const auto& player : lobby->LobbySlots()) {
        if (!player) continue;
        if (player->IsLocalPlayer()) {
            if (player->localPlayer && player->localPlayer->loggedOut) {
                // A local player whose user has logged out is removed instead of being given a
                // controller.
                lobby->RemoveLobbyPlayer(*player);
                continue;
            }
            SetupController(*player);
        } else {
            player->FindLobbyObjects();
            // Network numbers count from 1 and the indicators from 0. A number of 0 would wrap to
            // a huge unsigned value, which the size test then rejects.
            const std::size_t slot = static_cast<std::size_t>(player->networkNumber - 1);
            if (player->pickedAnimal != Animals::NONE && slot < playerJoinIndicators.size() &&
                playerJoinIndicators[slot]) {
                playerJoinIndicators[slot]->SetAnimalName(player->pickedAnimal, player->IsWearingSkin());
            }
        }
        if (fromUnderground && player->playerStatus != LobbyPlayer::Status::COUCH) {
            const auto character = GetCharacterFromAnimal(player->pickedAnimal);
            const std::size_t slot = static_cast<std::size_t>(player->networkNumber - 1);
            if (character && slot < undergroundCharacterPosition.size()) {
                character->PositionCharacter(undergroundCharacterPosition[slot]);
            }
        }
        if (IsServer() && lobby->playerTracker) lobby->playerTracker->RemoveGamePlayer(player->networkNumber);
    }

    if (IsServer()) {
        const auto& unlocked = HubMainSave().Stat<StatBoolArray>("CharactersUnlocked");
        // One bit per animal number: with animals 0 and 3 unlocked the mask is 1 + 8 = 9. Only
        // animals that have a starting point are entered, and the numbers must fit the bits of an
        // int.
        int bits = 0;
        for (const auto& point : startingPoints) {
            const auto animal = static_cast<int>(point->associatedCharacter);
            const Ref<Character> character = point->GetCharacter();
            if (point->associatedCharacter != Animals::HostUse && animal < static_cast<int>(unlocked.values.size()) &&
                unlocked.At(animal)) {
                bits |= 1 << animal;
            } else if (character && !character->picked && point->associatedCharacter != Animals::HostUse) {
                // A locked animal is disabled only while nobody has picked it, so a player who
                // already has it keeps it.
                character->Disable(false);
            }
        }
        unlockedCharacters = bits;
    } else {
        SetClientCharacterUnlocks();
    }

    Controller::AddGlobalReceiver(this);
    if (mainCamera) mainCamera->SetBounds(cameraBounds);

    RoomRules& rules = RoomRules::Instance();
    RulePresets& presets = RulePresets::Instance();
    if (IsServer()) {
        SendToAll(MsgSwitchToMode{rules.gameMode});
        Log::Info("Mode {}", EnumName(rules.gameMode));
        if (partyModeButton)
            SessionStart::Instance().lockPartyButton ? partyModeButton->Lock() : partyModeButton->Unlock();
        // A remembered preset index takes precedence over a copied ruleset. Whichever is applied
        // is cleared, so the next visit to the hub does not apply it again.
        if (lastLobbyRulesetIdx != -1) {
            presets.ToPreset(lastLobbyRulesetIdx);
            lastLobbyRulesetIdx = -1;
        } else if (lastLobbyRulesetCopy) {
            presets.ApplyTemporaryRuleset(*lastLobbyRulesetCopy, true, true, true, true);
            lastLobbyRulesetCopy.reset();
        }
    }
    GameModeSetEvent mode(rules.gameMode);
    // Handed straight to this controller's own handler instead of being sent out, so other
    // listeners do not hear it. It is built after the rulesets are applied and so carries the mode
    // they leave behind.
    HandleEvent(mode);
    if (levelUnlockCounter) levelUnlockCounter->CountLevels();
}

// The second half of the set-up, which runs as the callback of the initialized rule book. On the
// host it must finish before `hostIsLoaded` is set, so whatever stops it also keeps the guests
// waiting.
void LevelSelectController::SetupLobbyAfterWait() {
    StatTracker::Instance().SaveGameForAllUsers();
    if (IsServer()) {
        // The host takes the size of the tree from its own stats; a guest shows the state it has
        // been given.
        cmdSetTreehouseGrowState(StatTracker::Instance().TreehouseLevel());
    } else if (treehouseGrower) {
        treehouseGrower->SetNewState(treehouseState);
    }
    customDoors.Restore();
    if (mainCamera && startViewBounds) mainCamera->AddTarget(*startViewBounds);

    GameState& state = GameState::Instance();
    for (const auto& controller : state.controllers) {
        if (controller) controller->AssumeUser(false);
    }
    if (state.touchController) state.touchController->AssumeUser(false);

    if (mainCamera) {
        mainCamera->ForceShowAllPlayer(true);
        bool added = false;
        for (const auto& character : EnumerateCharacters()) {
            // Only characters that are picked and not sitting are framed and get their lobby
            // collider.
            if (!character->picked || character->sitting) continue;
            mainCamera->AddTarget(*character);
            character->SetLobbyCollider(true);
            added = true;
        }
        mainCamera->ForceShowAllPlayer(false);
        if (startViewBounds) mainCamera->AddTarget(*startViewBounds);
        // The frame sizes are set only when a character was found; otherwise the start view is the
        // only target added here.
        if (added) mainCamera->SetFrameSizes(cameraHeight);
        // The house opens on this view, while the loading splash still covers it. Gliding in from the whole house
        // instead would slide the animals across the screen just as the players are first given cursors to point
        // at them, and a click meant for one would land on its neighbour.
        mainCamera->ForceFrameUpdate();
        mainCamera->SnapToTarget();
    }

    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    RoomRules& rules = RoomRules::Instance();
    if (IsServer()) {
        if (rules.wasUsingCustomRules) rules.SetAllDefaults();
        // A room under way keeps the idle time that its owner chose, which every match's return to the hub would
        // otherwise put back to the host's own: the room took the host's when it started.
        GameTuning& tuning = GameTuning::Instance();
        // Read before the saved value is applied, which replaces it. With 120 in the room and 300
        // in the save, an online room keeps 120 and any other takes 300.
        const int roomIdleTime = tuning.currentLobbyAfkAutoKickTime;
        tuning.ApplySavedAFKAutoKickTime(StatTracker::Instance().GetSaveFileDataForMainUser().afkAutoKickTime);
        if (lobby && lobby->isInOnlineGame) tuning.currentLobbyAfkAutoKickTime = roomIdleTime;
    }

    if (lobby) {
        for (const auto& player : lobby->LobbySlots()) {
            if (!player || !player->initialized || !player->IsLocalPlayer()) continue;
            if (!player->emoteSystem) {
                Log::Error("Lobby Player {} ({}) has no EmoteSystem", player->networkNumber.Get(),
                           player->playerName.Get());
                // A player without an emote system is logged and passed over, so the remaining
                // players still get their cameras.
                continue;
            }
            if (mainCamera) player->emoteSystem->sceneCamera = mainCamera->useCamera;
            player->emoteSystem->uiCamera = uiCamera;
            player->emoteSystem->SetEmoteContext(EmoteSystem::EmoteContext::ContextLobby);
        }
        if (const auto outfits = GameObject::FindFirstOfType<OutfitManager>()) outfits->RebuildDatabase();
        players.SeatAll();
    }

    // An error while offering unlocks is logged and ends here. If it escaped, the host would never
    // reach the line that sets `hostIsLoaded`, and its guests would sit out their full wait.
    try {
        unlocks.Offer();
    } catch (const std::exception& error) {
        Log::Error("Error while checking available unlocks: {}\n", error.what());
    }

    // Listeners are told only when something differs from the defaults.
    if (Modifiers::Instance().IsNonDefault() || rules.HaveNonDefaultRules()) {
        Modifiers::Instance().OnModifiersDynamicChange();
        ModifiersChangedEvent changed(TabletRule::None);
        GameEventManager::SendEvent(changed);
    }
}

// The order of the tests matters: the time counts even while waiting for the host, and a requested
// return to the main menu is still honoured after a level has been chosen. The start view and the
// door vote stop at that choice, and only the server steps the vote.
void LevelSelectController::Update() {
    timeInTreehouse += Time::UnscaledDelta();
    if (!hostIsLoaded) return;
    if (requestTransitionToMainMenu) TransitionToMainMenu();
    if (levelChosen) return;
    StepStartView();
    if (IsServer()) doorVote.Step();
}

void LevelSelectController::OnDestroy() {
    // The next hub's controller may have woken before this one is destroyed, so the pointer is
    // cleared only if it still names this one.
    if (lastInstance == this) lastInstance = nullptr;
    if (shuttingDown) return;
    RegisterListeners(false);
    // Must come before the first use of GameState::Instance(), which is not to be asked for once
    // the state has been destroyed.
    if (GameState::wasDestroyed) return;
    Controller::RemoveGlobalReceiver(this);
    GameState& state = GameState::Instance();
    // Unlocks that were offered but not settled by a choice are dropped, so they do not carry over
    // from this visit.
    if (!unlocks.Chosen()) state.nextUnlocks.Clear();
    if (state.touchController) state.touchController->RemoveReceiver(this);
    // Each controller would otherwise keep a receiver that no longer exists.
    for (const auto& controller : state.controllers) {
        if (controller) controller->RemoveReceiver(this);
    }
}

// The tree

void LevelSelectController::DoSetTreehouseGrowState(int state) {
    if (treehouseGrower) treehouseGrower->SetNewState(state);
    // Stored as well as sent: the call below reaches those already listening, while a guest that
    // finishes loading later reads the stored state in SetupLobbyAfterWait.
    treehouseState = state;
    rpcSetTreeHouseGrowState(state);
}

// Changes only the visible tree; the stored state is written in DoSetTreehouseGrowState.
void LevelSelectController::OnSetTreeHouseGrowState(int state) {
    if (treehouseGrower) treehouseGrower->SetNewState(state);
}

}  // namespace tarnwick
