#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/net_types.h"
#include "engine/net/transport.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

class LobbyMember;

/// Runs a session: seats players in slots while the lobby scene is up, moves everybody from scene to scene, and gives
/// each player a game player in the other scenes. It comes with a scene and outlives it; while one exists, another
/// that wakes destroys its own object. Networked objects that belong with it go on children of its object.
class Lobby : public Component {
public:
    /// On the host, one player of a connection.
    struct PlayerRecord {
        int controllerId = 0;
        Ref<LobbyMember> member;
        /// Absent in the lobby scene.
        Ref<GameObject> gamePlayer;

        /// What stands for the player now.
        Ref<GameObject> CurrentObject() const;
    };

    static Ref<Lobby> Current();

    int slotCount = 4;
    /// Its root has a LobbyMember.
    Template lobbyPlayerTemplate;
    Template gamePlayerTemplate;
    /// Nobody joins while another scene is active.
    std::string lobbyScene;
    /// The last scene that the whole session changed to.
    std::string networkSceneName;

    /// Where a client connects to; the host listens on the port.
    std::string networkAddress;
    int networkPort = 0;
    bool listen = true;
    /// Empty for every interface.
    std::string listenAddress;
    TransportConfig transportConfig;
    /// What a client shows on arrival, and the host's test of it. An empty test lets everybody in.
    std::string ticket;
    std::function<bool(const std::string& ticket)> checkTicket;
    /// Goes to the host whenever this client reports ready.
    std::string readyText;

    bool StartHost();
    bool StartClient();
    /// Ends the session on this machine, hosted or joined.
    void StopSession();
    /// Host only. The clients follow.
    void ServerChangeScene(const std::string& sceneName);

    /// Asks the host to seat a player of this machine. False while not connected.
    bool AddPlayer(int controllerId);
    void RemovePlayer(int controllerId);

    /// Absent for a slot that is empty or does not exist.
    Ref<LobbyMember> MemberAt(int slot) const;
    void EmptySlot(int slot);

    // On the host
    std::vector<PlayerRecord> PlayersOf(ConnectionId connection) const;
    std::string ReadyTextOf(ConnectionId connection) const;
    void RemovePlayerOf(ConnectionId connection, int controllerId);
    void DestroyPlayersOf(ConnectionId connection);

    /// For the layer itself: a scene has been built and has not woken yet.
    static void PrepareScene(const std::string& sceneName);

protected:
    void Awake() override;
    void OnDestroy() override;

    // On the host
    virtual void OnLobbyStartHost() {}
    virtual void OnServerConnect(ConnectionId) {}
    /// The member is not spawned yet.
    virtual void OnLobbyServerCreateLobbyPlayer(ConnectionId, LobbyMember&) {}
    virtual void OnLobbyServerPlayerAdded(LobbyMember&) {}
    /// The game player is not spawned yet, and false destroys it.
    virtual bool OnLobbyServerSceneLoadedForPlayer(LobbyMember&, GameObject& /*gamePlayer*/) { return true; }
    /// The record is gone from its connection, and its objects are about to be destroyed.
    virtual void OnLobbyServerPlayerRemoved(const PlayerRecord&) {}
    /// The connection still has its records and objects. Afterwards its players are destroyed.
    virtual void OnServerDisconnect(ConnectionId) {}
    virtual void OnServerError(ConnectionId, const std::string& /*fault*/) {}

    // On every client, the host's own too
    virtual void OnLobbyClientEnter() {}
    virtual void OnLobbyClientAddPlayerFailed() {}
    virtual void OnLobbyClientSceneChanged() {}
    virtual void OnClientDisconnect() {}
    virtual void OnClientError(const std::string& /*fault*/) {}

private:
    friend class LobbyMember;

    struct Guest {
        std::vector<PlayerRecord> players;
        /// The scene change that it has yet to report ready for; 0 when it is ready.
        int awaitedScene = 0;
        std::string readyText;
    };

    void ListenAsHost();
    void ListenAsClient();
    bool IsOpen() const;
    int FreeSlotFor(ConnectionId connection) const;
    void Seat(LobbyMember& member);
    void AddPlayerOf(ConnectionId connection, int controllerId);
    void GiveGamePlayers(ConnectionId connection);
    void DestroyGamePlayers();
    void BeginLoading(const std::string& sceneName);
    void FinishLoading(const std::string& sceneName);
    void ReportReady();

    std::map<int, Ref<LobbyMember>> slots;
    std::map<ConnectionId, Guest> guests;
    /// The session scene that this machine is loading, if any.
    std::string loadingScene;
    int sceneSerial = 0;
};

}  // namespace tarnwick
