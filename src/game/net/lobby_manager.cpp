/*
 * Runs the session object that each machine keeps: it queues the device's players until the lobby
 * can take them, reacts to game events and network messages, and looks players up by slot, number
 * or connection. Start puts off listening by one frame; HandleEvent then fills the backlog, and
 * Update drains it once OnLobbyClientEnter has set readyToAddPlayers. StartP2PHost and
 * StartP2PClient set the role flags isHost and isInOnlineGame, which the later checks read. A
 * network number is the slot plus one, so 0 can stand for no player.
 */
#include "game/net/lobby_manager.h"

#include "engine/core/collections.h"
#include "engine/net/net_host.h"
#include "engine/scene/scenes.h"
#include "game/core/events/network_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/frame/game_tuning.h"
#include "game/net/game_player.h"
#include "game/net/host_silence.h"
#include "game/net/lobby_player.h"
#include "game/net/message_relay.h"
#include "game/net/messages.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/rules/room_rules.h"
#include "game/services/data_manager.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

// The pick counts whether it is held by the lobby player or by the game player of the same local
// player, so a choice recorded on just one of the two is still found.
bool HasPickedAnimal(const LobbyPlayer& player) {
    const auto gamePlayer = player.localPlayer ? player.localPlayer->assocGamePlayer : nullptr;
    return player.pickedAnimal != Animals::NONE || (gamePlayer && gamePlayer->pickedAnimal != Animals::NONE);
}

/// The players are looked up many times a frame, and a remembered cast spares the walk up their classes.
Ref<LobbyPlayer> AsLobbyPlayer(const Ref<LobbyMember>& member) {
    LobbyMember* const present = member.Get();
    return present ? MemoCast<LobbyPlayer>(*present) : nullptr;
}

}  // namespace

// A duplicate that wakes while another lobby is current leaves the instance pointer alone. The
// test has to follow the base class's Awake, and OnDestroy later compares the same pointer to tell
// which of the two is going.
void LobbyManager::Awake() {
    slotCount = kLobbySlots;
    Lobby::Awake();
    if (Lobby::Current() == this) instance = this;
}

void LobbyManager::Start() {
    Log::Info("LobbyManager start");
    SessionSupervisor::Instance().ClearAbortReason();
    StartRoutine(ListenFromNextFrame());
}

Routine LobbyManager::ListenFromNextFrame() {
    co_await NextFrame();
    GameEventManager::ChangeListener<NetworkClientCleanedUpEvent, NetworkMessageReceivedEvent, LocalPlayerAddedEvent,
                                     LocalPlayerRemovedEvent>(*this, true);
    // Players who were there before the listener was registered send no further event, so they are
    // copied in here. AddUnique keeps one who is already queued from being queued twice.
    for (const auto& player : PlayerManager::Instance().Players()) AddUnique(localPlayerBacklog, player);
}

void LobbyManager::Update() {
    if (readyToAddPlayers) {
        // The exchange empties the backlog before the first player is added, so an event raised
        // while adding changes the new list and not the one being walked.
        for (const auto& player : std::exchange(localPlayerBacklog, {})) AddLocalPlayer(*player);
    }
    if (isHost && !SessionSupervisor::Instance().IsStopping()) DisconnectBrokenClients();
    WatchHostSilence(*this);
}

void LobbyManager::OnDestroy() {
    Log::Info(instance == this ? "LobbyManager being destroyed" : "Destroyed duplicate LobbyManager instance");
    Lobby::OnDestroy();
}

// Local events and network messages come in by the same path. MessageOf gives null where the event
// carries no message of the type asked for, and the chain then tries the next one.
void LobbyManager::HandleEvent(GameEvent& e) {
    if (const auto* added = e.As<LocalPlayerAddedEvent>()) {
        if (readyToAddPlayers) return AddLocalPlayer(*added->newPlayer);
        AddUnique(localPlayerBacklog, added->newPlayer);
    } else if (const auto* removed = e.As<LocalPlayerRemovedEvent>()) {
        Log::Info("LocalPlayerRemovedEvent called in LobbyManager");
        // A player who leaves before the lobby is ready must also leave the backlog, or Update
        // would add them later.
        Remove(localPlayerBacklog, removed->removedPlayer);
    } else if (const auto* cleanedUp = e.As<NetworkClientCleanedUpEvent>()) {
        DestroyPlayersOf(cleanedUp->connectionToClient);
    } else if (const auto* vote = MessageOf<MsgVoteToKick>(e)) {
        OnVoteToKick(*vote);
    } else if (const auto* kick = MessageOf<MsgClientKicked>(e)) {
        KickPlayer(kick->networkPlayerNumber, kick->kickReason);
    } else if (const auto* left = MessageOf<MsgNetworkClientDisconnected>(e)) {
        // The host's broadcast from AnnounceDeparture becomes an ordinary local event here, so
        // listeners need not know about the message.
        GameEventManager::SendEvent(GamePlayerRemovedEvent(left->playerNetworkNumber));
    } else if (const auto* idleTime = MessageOf<MsgAFKTimerChanged>(e)) {
        // Every machine, the host's too: a host that kept its own time would remove players whom the room keeps.
        GameTuning::Instance().currentLobbyAfkAutoKickTime = idleTime->time;
    } else if (const auto* change = MessageOf<MsgSwitchToMode>(e); change && !isHost) {
        // On the host the condition above fails, so its own game mode is not changed by this
        // message.
        Log::Info("Switching to mode {}", EnumName(change->toMode));
        RoomRules::Instance().gameMode = change->toMode;
    }
}

// Starting

void LobbyManager::SetServerListenIPAndPort() {
    networkAddress = "127.0.0.1";
    networkPort = LaunchOptions::Get().port;
}

// Call this before StartP2PClient, which takes no address of its own. GameTuning gets a copy of
// both values.
void LobbyManager::SetClientConnectIPAndPort(const std::string& ip, int port) {
    Log::Info("The client connects to {}:{}", ip, port);
    networkAddress = ip;
    networkPort = port;
    GameTuning::Instance().networkAddress = ip;
    GameTuning::Instance().networkPort = port;
}

void LobbyManager::SetConnectConfig() { transportConfig = {.packetSize = 1312, .maxConnectionAttempts = 15}; }

bool LobbyManager::StartP2PHost() {
    SetConnectConfig();
    Log::Info("Starting Host");
    listen = !DataManager::Instance().IsLocalMode();
    Log::Info("StartHost() => networkAddress:{},networkPort:{}", networkAddress, networkPort);
    // Starting wakes the hub's objects, which already ask about the session and send messages.
    isHost = true;
    isInOnlineGame = listen;
    RegisterNetMessageHandlers(*this);
    const bool started = StartHost();
    // What NetHost reports now replaces the values assumed before the start, so a host that did
    // not come up does not keep its flags. A local game that starts ends with isHost true and
    // isInOnlineGame false, because it does not listen.
    isHost = NetHost::IsActive();
    isInOnlineGame = NetHost::IsListening();
    return started;
}

bool LobbyManager::StartP2PClient() {
    SetConnectConfig();
    Log::Info("StartClient() => networkAddress:{},networkPort:{}", networkAddress, networkPort);
    RegisterNetMessageHandlers(*this);
    isInOnlineGame = StartClient();
    // A client that cannot even start has no session to stay in, so the game is aborted at once,
    // with no reason given.
    if (!isInOnlineGame) SessionSupervisor::Instance().AbortGameInProgress(std::nullopt);
    return isInOnlineGame;
}

// Nothing is added here. The next Update drains the backlog, and players who turn up after this go
// straight to AddLocalPlayer.
void LobbyManager::OnLobbyClientEnter() {
    Log::Info("Lobby client entered");
    readyToAddPlayers = true;
}

// A player who is already connected is skipped, so one who arrives both by event and from the
// backlog does no harm. A failed add is logged and not queued again.
void LobbyManager::AddLocalPlayer(Player& player) {
    if (player.connected) return;
    if (AddPlayer(player.number)) {
        Log::Info("Lobby Player added for local player {}", player.number);
    } else {
        Log::Warning("Problem adding lobby player for local player {}", player.number);
    }
}

// Scenes

void LobbyManager::ReloadScene(GameMode mode) {
    if (!isHost) return;
    reloadingScene = true;
    ChangeGameModeOnClient(mode);
    ServerChangeScene(GameState::GetLevelSceneName(GameState::Instance().selectedLevel));
}

// The message goes to the host to be relayed, and HandleEvent applies it on the machines that are
// not the host.
void LobbyManager::ChangeGameModeOnClient(GameMode mode) {
    Log::Info("Mode {}", EnumName(mode));
    SendToHost(MsgSwitchToMode{mode});
}

void LobbyManager::OnLobbyClientSceneChanged() {
    Log::Info("current scene name = {} networked scene name = {}", Scenes::ActiveName(), networkSceneName);
    if (Scenes::ActiveName() == GameState::kHubScene) return;

    auto localPlayers = GetLobbyPlayers();
    // Online, each machine answers for its own players only. Offline the list stays whole, since
    // nobody plays from elsewhere.
    std::erase_if(localPlayers, [&](const auto& player) { return isInOnlineGame && !player->IsLocalPlayer(); });
    // One pick keeps the whole device in: with two players here and one animal picked, neither
    // asks to leave. Only when nobody has picked does each of them ask.
    if (std::any_of(localPlayers.begin(), localPlayers.end(), [](const auto& p) { return HasPickedAnimal(*p); }))
        return;
    for (const auto& player : localPlayers) {
        Log::Info("Asking to leave the room");
        player->cmdIShouldNotBeHere();
    }
}

// Lookups

std::array<Ref<LobbyPlayer>, kLobbySlots> LobbyManager::LobbySlots() const {
    std::array<Ref<LobbyPlayer>, kLobbySlots> players;
    for (int slot = 0; slot < kLobbySlots; ++slot) players[slot] = AsLobbyPlayer(MemberAt(slot));
    return players;
}

// Empty slots are left out, so a position in this list is not a slot: with slots 0 and 2 taken,
// the second entry has network number 3.
std::vector<Ref<LobbyPlayer>> LobbyManager::GetLobbyPlayers() const {
    std::vector<Ref<LobbyPlayer>> players;
    players.reserve(kLobbySlots);
    for (const auto& player : LobbySlots()) {
        if (player) players.push_back(player);
    }
    return players;
}

// The range check comes first because 0 would otherwise ask for slot -1. Callers can therefore
// pass an unchecked number from a message and get null.
Ref<LobbyPlayer> LobbyManager::GetLobbyPlayer(int networkNumber) const {
    return IsNetworkNumber(networkNumber) ? AsLobbyPlayer(MemberAt(networkNumber - 1)) : nullptr;
}

int LobbyManager::ALocalNetworkNumber() const {
    for (const auto& player : LobbySlots()) {
        if (player && player->IsLocalPlayer()) return player->networkNumber;
    }
    return 0;
}

// Unlike ALocalNetworkNumber, this also asks that the player be initialized, so it can return null
// while the other already gives a number.
Ref<LobbyPlayer> LobbyManager::FirstLocalLobbyPlayer() const {
    for (const auto& player : LobbySlots()) {
        if (player && player->initialized && player->IsLocalPlayer()) return player;
    }
    return nullptr;
}

bool LobbyManager::IsLocalNetworkNumber(int networkNumber) const {
    const Ref<LobbyPlayer> player = GetLobbyPlayer(networkNumber);
    return player && player->IsLocalPlayer();
}

bool LobbyManager::HasPlayersLockedForLoad() const {
    const auto players = GetLobbyPlayers();
    return std::any_of(players.begin(), players.end(), [](const auto& player) { return player->lockedForLoad.Get(); });
}

bool LobbyManager::IsOnlineHomeOwnerOrOfflineHost() const {
    return isInOnlineGame ? SessionSupervisor::LocalPlayerIsHomeOwner() : isHost;
}

// The owner index counts from 0, hence the added one: index 2 means network number 3. An index of
// -1 would give 0, which matches no player.
bool LobbyManager::IsRoomOwnerOrHost(ConnectionId connection) const {
    return connection == kOwnConnection || OwnsPlayer(connection, SessionSupervisor::GetRoomOwnerIndex().second + 1);
}

// Without the kNoConnection test, a sender without a connection would count as the owner of a
// player that has none either.
bool LobbyManager::OwnsPlayer(ConnectionId connection, int networkNumber) const {
    const Ref<LobbyPlayer> player = GetLobbyPlayer(networkNumber);
    return player && connection != kNoConnection && player->OwnerConnection() == connection;
}

// Null is returned both when the builder has set no hook and when the hook finds neither hub nor
// match running, so callers must check the result.
Ref<ZoomCamera> LobbyManager::GetCurrentZoomCamera() const {
    if (const auto cameras = sceneCameras ? sceneCameras(*this) : std::nullopt) return cameras->zoom;
    Log::Warning("Could not find current zoom camera.");
    return nullptr;
}

Ref<Camera> LobbyManager::GetCurrentUICamera() const {
    if (const auto cameras = sceneCameras ? sceneCameras(*this) : std::nullopt) return cameras->ui;
    Log::Warning("Could not find current UI camera.");
    return nullptr;
}

}  // namespace tarnwick
