#include "game/net/lobby_player.h"

#include "engine/net/net_client.h"
#include "engine/text/localization.h"
#include "game/core/events/network_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/core/sdk_runtime_data.h"
#include "game/core/session_start.h"
#include "game/frame/game_tuning.h"
#include "game/frame/script_localization.h"
#include "game/input/controller.h"
#include "game/net/chat_display.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/peer_limits.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/backend_instance.h"
#include "game/services/data_manager.h"
#include "game/services/room_manager.h"

namespace tarnwick {
namespace {

constexpr float kQualityReportSeconds = 1;
/// How long the host waits for a newcomer's name before it announces the newcomer without one: 5 s.
constexpr float kNameWaitSeconds = 0.1f;
constexpr int kNameWaits = 50;

/// Empty outside a room.
std::string RoomNickname(int networkNumber) {
    const auto& room = RoomManager::Instance().curRoomData;
    return room ? room->GetNetIDNickname(networkNumber) : "";
}

bool SessionIsOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame; }

}  // namespace

bool LobbyPlayer::IsLocalPlayer() const {
    if (!initialized) return IsOwnPlayer();
    return realIsLocalPlayer || (LobbyManager::Instance() && !SessionIsOnline());
}

void LobbyPlayer::SetPlayerStatus(Status status) {
    if (HasAuthority()) cmdSetPlayerStatus(status);
    playerStatus = status;
}

void LobbyPlayer::HandleEvent(GameEvent& e) {
    if (const auto* voting = MessageOf<MsgLobbyVoting>(e)) lockedForLoad = voting->voteStarted;
}

void LobbyPlayer::Update() {
    netid = NetID();
    if (playerName->empty()) playerName = RoomNickname(networkNumber);
}

// Start-up

void LobbyPlayer::Start() {
    netid = NetID();
    if (IsOwnPlayer()) SceneObject().SetName(SceneObject().Name() + "_Owner");
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
    StartRoutine(InitPlayer());
}

Routine LobbyPlayer::InitPlayer() {
    int framesWaited = 0;
    for (; !IsServer() && !ReadyForInit(); ++framesWaited) co_await NextFrame();
    if (!IsServer()) Log::Info("Lobby player {} was ready after {} frames", networkNumber, framesWaited);
    SceneObject().SetPosition(Vec3{0, 0, 0});

    if (!IsOwnPlayer()) {
        initialized = true;
        FindLobbyObjects();
        GameEventManager::SendEvent(LobbyPlayerCreatedEvent(SceneObject(), IsLocalPlayer(), networkNumber, playerName));
        co_return;
    }

    realIsLocalPlayer = true;
    if (!ClaimLocalPlayer()) {
        Log::Warning("No unconnected players for lobby player");
        co_return;
    }
    co_await NextFrame();
    if (!NetClient::IsActive()) co_return;

    AnnouncePlayerInfo();
    localPlayer->SetAssociatedLobbyPlayer(this);
    CreateEmotePanel();
    if (localPlayer->controller && localPlayer->controller->IsKeyboard() && GameState::chatSystem) {
        GameState::chatSystem->keyBoardLobbyPlayer = this;
    }
    // Without a relay's match, the connection that the host gave this device tells its players from the others'.
    const auto& match = SessionStart::Instance().matchInfo;
    const auto device = static_cast<std::uint16_t>(match ? match->nodeId : std::max(NetClient::Connection(), 0));
    playerNodeID = device;
    cmdSetNodeId(device);
    cmdSetMainUser(mainUser);
    if (mainUser) cmdSendJoinMessage(networkNumber);
    StartRoutine(ReportConnectionQuality());

    initialized = true;
    cmdSetInitializedByLocalPlayer();
    GameEventManager::SendEvent(LobbyPlayerCreatedEvent(SceneObject(), IsLocalPlayer(), networkNumber, playerName));
}

// The player is marked at once, or two lobby players that start in one frame would both take it.
bool LobbyPlayer::ClaimLocalPlayer() {
    for (const auto& player : PlayerManager::Instance().Players()) {
        if (player->connected || player->number > GameTuning::Instance().maxPlayers) continue;
        player->connected = true;
        localPlayer = player;
        localNumber = player->number;
        cmdSetPlayerNumber(player->number);
        platformUniqueID = DataManager::Instance().selfPlayerId;
        cmdSetPlatformUniqueId(platformUniqueID);
        return true;
    }
    return false;
}

void LobbyPlayer::AnnouncePlayerInfo() {
    const int number = localPlayer->number;
    mainUser = number == 1;
    // A room names its seats, perhaps later. At one machine the account's own player goes by its nickname, and the
    // friends beside it by their number.
    const std::string seat = RoomNickname(networkNumber);
    if (SessionIsOnline() || !seat.empty()) {
        playerName = mainUser ? seat : fmt::format("{} {}", seat, number);
    } else if (mainUser && !SDKRuntimeData::userNick.empty()) {
        playerName = SDKRuntimeData::userNick;
    } else {
        playerName = Translate("InGame/NumberedPlayer", number);
    }

    const auto save = StatTracker::Instance().GetSaveFileDataForLocalPlayer(number, false);
    const double mean = save ? save->skillMean : SaveFileData::kDefaultSkillMean;
    const double deviation = save ? save->skillStdDev : SaveFileData::kDefaultSkillStdDev;
    // The back end knows the account's own player by its user id, which a report of this player must name. A machine
    // that never signed in (a dedicated host) has none to give.
    const auto backend = GameObject::FindFirstOfType<BackendInstance>(Search::IncludeInactive);
    const std::string account = mainUser && backend ? backend->Player().userId : "";
    cmdSetPlayerInfo(playerName, mean, deviation, IsServer(), account, localMachinePlatform);
}

void LobbyPlayer::CreateEmotePanel() {
    if (!emoteSystemPrefab) return;
    EmoteWheel& emotes = Instantiate<EmoteWheel>(emoteSystemPrefab);
    emoteSystem = emotes;
    emotes.SetLobbyPlayer(this);
    emotes.SceneObject().MakePersistent();
    if (localPlayer->controller) localPlayer->controller->AddReceiver(emotes);
    if (SessionIsOnline()) emotes.TakeTouchButtons();
}

void LobbyPlayer::RunAfterInitialized(std::function<void()> action) {
    StartRoutine(WaitUntilInitialized(std::move(action)));
}

Routine LobbyPlayer::WaitUntilInitialized(std::function<void()> action) {
    while (!initialized) co_await NextFrame();
    action();
}

void LobbyPlayer::HostSetPlayerInfo(const std::string& newPlayerName, double skillMean, double skillStdDev, bool isHost,
                                    const std::string& accountID, SocialPlatform socialPlatform) {
    // A newcomer's copy of the room may still name whoever had the slot before.
    if (listedNickname.empty() && peer_limits::IsLabel(newPlayerName)) playerName = newPlayerName;
    this->skillMean = skillMean;
    this->skillStdDev = skillStdDev;
    this->isHost = isHost;
    platform = socialPlatform;
    if (!accountID.empty()) HostSetAccountID(accountID);
}

void LobbyPlayer::HostSetAccountID(const std::string& id) {
    if (peer_limits::IsLabel(id)) accountId = id;
}

void LobbyPlayer::HostSetPlatformUniqueID(const std::string& id) {
    if (peer_limits::IsLabel(id)) platformUniqueID = id;
}

// Notices

void LobbyPlayer::HostSendJoinMessage(int /*number*/) {
    // The host's own seat (on a dedicated host the invisible one) was there before anybody it could tell.
    if (IsOwnPlayer()) return;
    StartRoutine(AnnounceJoinOnceNamed());
}

Routine LobbyPlayer::AnnounceJoinOnceNamed() {
    // In a room the host learns a newcomer's name from the room's list, which may come after this message (and a
    // dedicated host learns it from the newcomer alone); the notice waits for it rather than name nobody.
    const auto known = [this] {
        const std::string listed = RoomNickname(networkNumber);
        return listed.empty() ? playerName.Get() : listed;
    };
    for (int waits = 0; known().empty() && waits < kNameWaits; ++waits) co_await Seconds(kNameWaitSeconds);
    const std::string name = known();
    Log::Info("CmdSendJoinMessage:{}", name);
    rpcShowJoinMessage(name);
}

void LobbyPlayer::OnShowJoinMessage(const std::string& name) {
    RunAfterInitialized([this, name] {
        if (IsLocalPlayer()) return;
        Log::Info("[Net] {} joined the lobby", playerName);
        ShowNotice(name, ScriptLocalization::Network::someoneJoinedLobby(), GameTuning::Instance().systemColor);
    });
}

void LobbyPlayer::ShowLeaveNotice() const {
    if (localPlayer || !mainUser || SessionSupervisor::lastSceneLoaded == GameState::kMainMenuScene) return;
    Log::Info("[Net] {} left the lobby", playerName);

    const GameTuning& tuning = GameTuning::Instance();
    const bool isInvisible =
        pickedAnimal == Animals::HostUse || (characterInstance && characterInstance.face->Kind() == Animals::HostUse);
    if (SessionStart::Instance().startLocal || isHost || isInvisible) return;
    if (wasKicked) {
        ShowNotice(playerName, ScriptLocalization::Network::playerKicked(), tuning.systemAlertColor);
    } else {
        ShowNotice(playerName, ScriptLocalization::Network::someoneLeftLobby(), tuning.systemColor);
    }
}

void LobbyPlayer::ShowNotice(const std::string& userName, const std::string& message, Color color) const {
    if (!GameState::chatSystem) return;
    ChatMessageDetails line(Animals::NONE, userName, color, message, color, EmoteMeanings::ChatText, networkNumber);
    line.isChatMessage = false;
    line.accountId = accountId;
    line.platformID = platformUniqueID;
    line.platform = platform;
    GameState::chatSystem->DisplayNewMessage(line);
}

Routine LobbyPlayer::ReportConnectionQuality() {
    while (true) {
        if (NetClient::IsConnected() && LobbyManager::Instance()) {
            SendToHost(MsgConnectionQuality{networkNumber, LobbyManager::Instance()->GetConnectionQuality()});
        }
        co_await Seconds(kQualityReportSeconds);
    }
}

// Clean-up

void LobbyPlayer::OnDestroy() {
    Log::Info("LobbyPlayer.OnDestroy for player {}", networkNumber);
    // At quit, everything that would be told is going too.
    if (GameState::wasDestroyed) return;

    ShowLeaveNotice();
    if (emoteSystem) Destroy(emoteSystem.face->SceneObject());
    departing.Emit(*this);
    SessionSupervisor::Instance().OnLobbyPlayerObjectDestroyed(*this);
    if (localPlayer) ReleaseLocalPlayer();

    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby || !lobby->playerTracker) return;
    lobby->playerTracker->RemoveLobbyPlayer(networkNumber);
    if (!IsServer()) return;
    lobby->playerTracker->RemovePlayer(networkNumber);
    if (const auto hostPlayer = lobby->GetLobbyPlayer(1); hostPlayer && hostPlayer != this) {
        hostPlayer->ServerSendRemovePlayerInfo(networkNumber);
    }
}

void LobbyPlayer::ReleaseLocalPlayer() {
    Log::Info("Removing local player and controller associated with lobby player");
    const int number = localPlayer->number;
    PlayerManager& players = PlayerManager::Instance();
    const Ref<Player> holder = players.GetPlayer(number);
    if (holder && holder != localPlayer) return;  // the number is a newcomer's by now

    const Ref<Controller> controller = localPlayer->controller;
    if (holder) players.RemovePlayer(number);
    if (!controller) return;
    controller->RemovePlayer(number);
    controller->AssociateCharacter(Animals::NONE, number);
    if (controller->IsKeyboard() && GameState::chatSystem) GameState::chatSystem->keyBoardLobbyPlayer = nullptr;
}

}  // namespace tarnwick
