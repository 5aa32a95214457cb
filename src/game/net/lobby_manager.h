#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/lobby.h"
#include "game/core/game_event.h"
#include "game/core/game_mode.h"
#include "game/core/net_enums.h"
#include "game/net/kick_tracker.h"

namespace tarnwick {

class Camera;
class GameControl;
class LevelSelectController;
class LobbyPlayer;
class NetworkPlayerTracker;
class Player;
class ZoomCamera;
struct MsgVoteToKick;

/// The session on this machine, local or online: it hosts or joins, turns the device's players into lobby players,
/// relays the game's messages (see messages.h for sending one), and carries out kicks. It comes with the hub scene and
/// lasts until the main menu.
class LobbyManager : public Lobby, public IGameEventListener {
public:
    using KickReasons = tarnwick::KickReasons;
    using ConnectionQuality = tarnwick::ConnectionQuality;

    // Milliseconds of round trip above which a connection gets each grade.
    static constexpr int pingGood = 125;
    static constexpr int pingSlow = 200;
    static constexpr int pingPoor = 300;

    /// Absent outside the hub and the levels, and from an abort on.
    static Ref<LobbyManager> Instance() { return instance; }
    static inline Ref<LobbyManager> instance;

    bool isHost = false;
    bool isInOnlineGame = false;
    /// Every player of the session sits at this device.
    bool allLocal = false;
    /// The level is being loaded again for another mode.
    bool reloadingScene = false;
    bool isClientDisconnected = false;
    bool isKicked = false;
    /// The player is being asked whether to reconnect, or is reconnecting.
    bool isReconnect = false;

    Ref<NetworkPlayerTracker> playerTracker;
    // Each registers itself.
    Ref<LevelSelectController> currentLevelSelectController;
    Ref<GameControl> currentGameController;

    /// The cameras of whoever runs the scene, the hub or the match.
    struct SceneCameras {
        Ref<ZoomCamera> zoom;
        Ref<Camera> ui;
    };
    // What the lobby asks of the hub and the match, which lie above it; its builder fills these in.
    /// Absent while neither runs.
    std::function<std::optional<SceneCameras>(const LobbyManager&)> sceneCameras;
    /// Stops the hub's countdown to a level, where one runs.
    std::function<void(const LobbyManager&)> stopCountdown;

    // Starting and ending

    void SetServerListenIPAndPort();
    void SetClientConnectIPAndPort(const std::string& ip, int port);
    /// Listens unless the game is local.
    bool StartP2PHost();
    bool StartP2PClient();
    /// Tears the session down on this machine. To leave one, ask SessionSupervisor for an abort.
    void Disconnect();
    void Rejoin(const std::string& roomUuid);

    /// Host only.
    void ReloadScene(GameMode mode);
    void ChangeGameModeOnClient(GameMode mode);

    // Players

    /// The player with network number n is at n - 1; absent where the slot is empty.
    std::array<Ref<LobbyPlayer>, kLobbySlots> LobbySlots() const;
    /// Those present, by number.
    std::vector<Ref<LobbyPlayer>> GetLobbyPlayers() const;
    Ref<LobbyPlayer> GetLobbyPlayer(int networkNumber) const;
    /// 0 when this machine has no lobby player.
    int ALocalNetworkNumber() const;
    /// This machine's set-up player of the lowest number; absent when it has none.
    Ref<LobbyPlayer> FirstLocalLobbyPlayer() const;
    bool IsLocalNetworkNumber(int networkNumber) const;
    bool HasPlayersLockedForLoad() const;
    /// On the host. The object goes in the next frame.
    void RemoveLobbyPlayer(LobbyPlayer& player);

    // Rights

    bool IsInOnlineGame() const { return isInOnlineGame; }
    /// Whether this machine decides the rules.
    bool IsOnlineHomeOwnerOrOfflineHost() const;
    /// On the host, for a command's or message's sender.
    bool IsRoomOwnerOrHost(ConnectionId connection) const;
    bool OwnsPlayer(ConnectionId connection, int networkNumber) const;
    /// On a host of the room service: the account that the service admitted on a connection, by its ticket.
    std::function<std::optional<std::string>(ConnectionId connection)> accountOf;

    // Kicks

    KickTracker kickTracker;
    /// Host only.
    void IssueKickMessage(int networkNumber, KickReasons reason);
    void UpdateVoteKickCountForPlayer(int networkNumber, int votes);
    void RemovePlayerFromKickTracker(int networkNumber);

    // Connections. The counts are 0 on a client.

    /// Without the host's own.
    int CountClients() const;
    int NumActiveConnections() const;
    /// Milliseconds. On the host, the best of its clients'.
    int CurrentPing() const;
    int AverageClientPing() const;
    /// Seconds; a fixed allowance, not a measurement.
    float GetAveragePingToServer() const { return 1; }
    ConnectionQuality GetConnectionQuality() const { return GradePing(CurrentPing()); }
    static ConnectionQuality GradePing(int milliseconds);

    Ref<ZoomCamera> GetCurrentZoomCamera() const;
    Ref<Camera> GetCurrentUICamera() const;

    void HandleEvent(GameEvent& e) override;

private:
    /// Unscaled seconds.
    struct ConnectionAge {
        float lifetime = 0;
        std::optional<float> withoutPlayer;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnLobbyStartHost() override;
    void OnServerConnect(ConnectionId connection) override;
    void OnLobbyServerCreateLobbyPlayer(ConnectionId connection, LobbyMember& member) override;
    void OnLobbyServerPlayerAdded(LobbyMember& member) override;
    bool OnLobbyServerSceneLoadedForPlayer(LobbyMember& member, GameObject& gamePlayerObject) override;
    void OnLobbyServerPlayerRemoved(const PlayerRecord& record) override;
    void OnServerDisconnect(ConnectionId connection) override;
    void OnServerError(ConnectionId connection, const std::string& fault) override;
    void OnLobbyClientEnter() override;
    void OnLobbyClientAddPlayerFailed() override;
    void OnLobbyClientSceneChanged() override;
    void OnClientDisconnect() override;
    void OnClientError(const std::string& fault) override;

    Routine ListenFromNextFrame();
    void SetConnectConfig();
    void AddLocalPlayer(Player& player);
    void DisconnectBrokenClients();
    void OnVoteToKick(const MsgVoteToKick& vote);
    void CountVote(const MsgVoteToKick& vote, const LobbyPlayer& target);
    void KickPlayer(int networkNumber, KickReasons reason);

    bool readyToAddPlayers = false;
    std::vector<Ref<Player>> localPlayerBacklog;
    std::map<ConnectionId, ConnectionAge> connectionAges;
};

}  // namespace tarnwick
