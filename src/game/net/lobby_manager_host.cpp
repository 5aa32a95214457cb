// What the host does as connections and their players come and go.

#include <numeric>

#include "engine/core/collections.h"
#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "game/core/events/network_events.h"
#include "game/frame/game_tuning.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/session_supervisor.h"
#include "game/save/stat_tracker.h"
#include "game/services/room_manager.h"

namespace tarnwick {
namespace {

// Seconds that a new connection has to add a player, and that any may then be without one.
constexpr float brokenClientTimeoutBuffer = 3;
constexpr float brokenClientTimeout = 0.25f;

// The departure is told twice: the message reaches the other machines with the number alone, while
// the local event also says whether the player was kicked.
void AnnounceDeparture(const GamePlayer& player) {
    SendToAll(MsgNetworkClientDisconnected{player.networkNumber});
    GameEventManager::SendEvent(NetworkPlayerDisconnectEvent(player.networkNumber, player.wasKicked));
}

// Null means that the player has no object in a match. The callers use this to tell a player in
// the hub from one in a level.
Ref<GamePlayer> GamePlayerOf(const Lobby::PlayerRecord& record) {
    return record.gamePlayer ? record.gamePlayer->GetComponent<GamePlayer>() : nullptr;
}

// The host's own connection is left out, so it neither adds to CountClients nor pulls down the
// lowest and average ping.
std::vector<int> ClientPings() {
    std::vector<int> pings;
    for (const ConnectionId connection : NetHost::Connections()) {
        if (connection != kOwnConnection) pings.push_back(NetHost::RoundTripMs(connection));
    }
    return pings;
}

}  // namespace

void LobbyManager::OnLobbyStartHost() {
    Log::Info("OnLobbyStartHost");
    // A new room starts with the host's own idle time, whatever the last room that this machine joined chose.
    GameTuning::Instance().ApplySavedAFKAutoKickTime(
        StatTracker::Instance().GetSaveFileDataForMainUser().afkAutoKickTime);
}

void LobbyManager::OnServerConnect(ConnectionId) { Log::Info("Server Connect"); }

void LobbyManager::OnServerError(ConnectionId connection, const std::string& fault) {
    Log::Warning("Server error {} for connection {}", fault, connection);
}

void LobbyManager::OnLobbyServerCreateLobbyPlayer(ConnectionId connection, LobbyMember& member) {
    // A newcomer must not inherit the room along with the slot of an owner who has only just left.
    SessionSupervisor::UpdateRoomOwnerIndex();

    auto& player = dynamic_cast<LobbyPlayer&>(member);
    // The number has to be set before the tracker and the event below receive the player, as the
    // event carries it. Slot 2 gives number 3 and the third colour; a slot beyond the end of the
    // colour table makes at() throw.
    player.networkNumber = member.Slot() + 1;
    player.playerColor = GameTuning::Instance().playerColors.at(member.Slot());
    playerTracker->AddLobbyPlayer(player);
    GameEventManager::SendEvent(NetworkPlayerConnectEvent(connection, player.networkNumber));
}

void LobbyManager::OnLobbyServerPlayerAdded(LobbyMember&) {
    Log::Info("Server added player");
    SessionSupervisor::UpdateRoomOwnerIndex();
}

bool LobbyManager::OnLobbyServerSceneLoadedForPlayer(LobbyMember& member, GameObject& gamePlayerObject) {
    auto& lobbyPlayer = dynamic_cast<LobbyPlayer&>(member);
    // The lock is cleared before the status check, so HasPlayersLockedForLoad stops counting this
    // player even when they are turned away below.
    lobbyPlayer.lockedForLoad = false;
    Log::Info("Scene loaded for player {}", lobbyPlayer.networkNumber);
    // Someone who has not reached the CHARACTER stage has nothing to play with in the level. They
    // are taken out of the session, and false reports that no game player was set up.
    if (lobbyPlayer.playerStatus < LobbyPlayer::Status::CHARACTER) {
        lobbyPlayer.RemoveFromSession();
        return false;
    }

    GamePlayer& gamePlayer = *gamePlayerObject.GetComponent<GamePlayer>();
    // The lobby player's choices are copied across before the tracker gets the game player,
    // because the tracker is later asked for it by network number.
    gamePlayer.networkNumber = lobbyPlayer.networkNumber;
    gamePlayer.localNumber = lobbyPlayer.localNumber;
    gamePlayer.pickedAnimal = lobbyPlayer.pickedAnimal;
    gamePlayer.characterOutfitsList.Assign(lobbyPlayer.characterOutfitsList.Items());
    playerTracker->AddGamePlayer(gamePlayer);
    return true;
}

void LobbyManager::OnLobbyServerPlayerRemoved(const PlayerRecord& record) {
    if (stopCountdown) stopCountdown(*this);
    Log::Info("Player removed");
    // With a game player the departure is announced to every machine and the votes are cleared.
    // Without one the player was in the hub, and RemoveLobbyPlayer does the marking, the event and
    // the votes.
    if (const auto gamePlayer = GamePlayerOf(record)) {
        AnnounceDeparture(*gamePlayer);
        RemovePlayerFromKickTracker(gamePlayer->networkNumber);
    } else if (const auto lobbyPlayer = record.member.As<LobbyPlayer>()) {
        RemoveLobbyPlayer(*lobbyPlayer);
    }
}

void LobbyManager::OnServerDisconnect(ConnectionId connection) {
    // One connection can bring several players, one for each person at the device. The list is
    // copied up front because it is still needed after the loop has removed them.
    const auto records = PlayersOf(connection);
    int hubNumber = -1;
    for (const PlayerRecord& record : records) {
        const auto lobbyPlayer = record.member.As<LobbyPlayer>();
        if (const auto gamePlayer = GamePlayerOf(record)) {
            playerTracker->RemovePlayer(gamePlayer->networkNumber);
            SessionSupervisor::Instance().MarkLobbyPlayerToRemove(lobbyPlayer);
            AnnounceDeparture(*gamePlayer);
            RemovePlayerFromKickTracker(gamePlayer->networkNumber);
        } else if (lobbyPlayer) {
            hubNumber = lobbyPlayer->networkNumber;
            RemoveLobbyPlayer(*lobbyPlayer);
        }
    }
    // Forgetting the age lets a later connection with the same id start again with its full
    // allowance.
    connectionAges.erase(connection);

    Log::Info("Lobby server disconnect {}", connection);
    // The room is left once for the whole connection, under the id of its first player, however
    // many played there.
    if (const auto first = records.empty() ? nullptr : records.front().member.As<LobbyPlayer>()) {
        RoomManager::Instance().LeaveRoom(first->platformUniqueID);
    }
    // The number stays -1 when nobody on the connection was in the hub; with several hub players
    // it is the last one's.
    Log::Info("Player disconnected: {}:{}", connection, hubNumber);
}

// A caller that kicks must set wasKicked first, as KickPlayer does, because the event sent here
// carries it. The player can still be read after being marked, since the object goes only in the
// next frame.
void LobbyManager::RemoveLobbyPlayer(LobbyPlayer& player) {
    SessionSupervisor::Instance().MarkLobbyPlayerToRemove(player);
    GameEventManager::SendEvent(NetworkPlayerDisconnectEvent(player.networkNumber, player.wasKicked));
    RemovePlayerFromKickTracker(player.networkNumber);
}

void LobbyManager::DisconnectBrokenClients() {
    for (const ConnectionId connection : NetHost::Connections()) {
        if (connection == kOwnConnection) continue;
        const auto [entry, isNew] = connectionAges.try_emplace(connection);
        ConnectionAge& age = entry->second;
        // The first sight of a connection only creates its entry at 0, and time is added from the
        // next frame on. Unscaled time keeps a changed game speed from stretching the allowance.
        if (!isNew) age.lifetime += Time::UnscaledDelta();
        if (age.lifetime < brokenClientTimeoutBuffer) continue;

        if (!PlayersOf(connection).empty()) {
            // Any player on the connection restarts the count, so short gaps do not add up.
            age.withoutPlayer.reset();
            continue;
        }
        // The first frame without a player sets 0 and later ones add their length. At 0.1 seconds
        // a frame the values are 0, 0.1, 0.2 and 0.3, and the fourth reaches the limit of 0.25.
        age.withoutPlayer = age.withoutPlayer ? *age.withoutPlayer + Time::UnscaledDelta() : 0;
        if (*age.withoutPlayer < brokenClientTimeout) continue;
        Log::Warning("[Net] Client with connectionId {} had no valid player controller for {}s -- disconnecting.",
                     connection, brokenClientTimeout);
        NetHost::Disconnect(connection);
    }
}

int LobbyManager::CountClients() const { return Count(ClientPings()); }

// The host's own connection is included here: with three clients this gives 4, where CountClients
// gives 3.
int LobbyManager::NumActiveConnections() const { return Count(NetHost::Connections()); }

int LobbyManager::CurrentPing() const {
    if (!isHost) return NetClient::RoundTripMs();
    const auto pings = ClientPings();
    return pings.empty() ? 0 : *std::min_element(pings.begin(), pings.end());
}

int LobbyManager::AverageClientPing() const {
    const auto pings = ClientPings();
    // The division is between whole numbers and drops the fraction: 40 and 45 give 42. The check
    // for an empty list avoids dividing by zero.
    return pings.empty() ? 0 : std::accumulate(pings.begin(), pings.end(), 0) / Count(pings);
}

// The limits belong to the better grade: 125 is still GREAT and 126 GOOD, 200 is GOOD and 201
// SLOW, 300 is SLOW and 301 POOR. The tests must run from the worst grade down.
ConnectionQuality LobbyManager::GradePing(int milliseconds) {
    if (milliseconds > pingPoor) return ConnectionQuality::POOR;
    if (milliseconds > pingSlow) return ConnectionQuality::SLOW;
    return milliseconds > pingGood ? ConnectionQuality::GOOD : ConnectionQuality::GREAT;
}

}  // namespace tarnwick
