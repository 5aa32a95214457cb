/*
 * Keeps the players of a network session, on the host and on its clients, and takes them between
 * the lobby scene and the game scenes. A client's request for a player reaches AddPlayerOf, which
 * seats a lobby member. ServerChangeScene numbers the change and announces it, and both sides load
 * through BeginLoading and end in FinishLoading. Each client then reports ready with that number,
 * and GiveGamePlayers runs for it once the host has loaded too. One lobby at a time is current,
 * and an empty loadingScene means that no change is under way.
 */
#include "engine/net/lobby.h"

#include "engine/net/lobby_member.h"
#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/net/protocol.h"
#include "engine/scene/scenes.h"

namespace tarnwick {
namespace {

Ref<Lobby> current;

void DestroyObjectsOf(const Lobby::PlayerRecord& player) {
    Destroy(player.gamePlayer);
    if (player.member) Destroy(player.member->SceneObject());
}

}  // namespace

// The game player stands before the lobby member. Null means that both are gone, and PlayersOf
// leaves such a record out.
Ref<GameObject> Lobby::PlayerRecord::CurrentObject() const {
    if (gamePlayer) return gamePlayer;
    return member ? &member->SceneObject() : nullptr;
}

Ref<Lobby> Lobby::Current() { return current; }

void Lobby::Awake() {
    // A second lobby removes itself before it connects to anything, so that no message is handled
    // twice.
    if (current) return DestroyImmediate(SceneObject());
    current = this;
    SceneObject().MakePersistent();
    Scenes::sceneLoaded.Connect(*this, &Lobby::FinishLoading);
    ListenAsHost();
    ListenAsClient();
}

void Lobby::OnDestroy() {
    // The duplicate that Awake turned away also comes through here, and must not end the session
    // of the current lobby.
    if (current != this) return;
    StopSession();
    current = nullptr;
}

bool Lobby::StartHost() {
    // Holds a Ref and not a bare pointer, so that once the lobby is destroyed newcomers are
    // refused. They are also refused during a load and outside the lobby scene, whatever their
    // ticket.
    const auto admit = [lobby = Ref<Lobby>(this)](const std::string& shown) {
        return lobby && lobby->IsOpen() && (!lobby->checkTicket || lobby->checkTicket(shown));
    };
    if (!NetHost::Start({listen, listenAddress, networkPort, transportConfig, admit})) return false;
    OnLobbyStartHost();
    return true;
}

bool Lobby::StartClient() { return NetClient::Start({networkAddress, networkPort, ticket, transportConfig}); }

void Lobby::StopSession() {
    NetClient::Stop();
    guests.clear();
    loadingScene.clear();
    sceneSerial = 0;
}

void Lobby::ListenAsHost() {
    NetHost::connected.Connect(*this, [this](ConnectionId connection) {
        // The record exists before the hook runs, so the hook can already look the guest up.
        guests[connection] = {};
        OnServerConnect(connection);
    });
    NetHost::faulted.Connect(*this, &Lobby::OnServerError);
    NetHost::disconnected.Connect(*this, [this](ConnectionId connection) {
        // The hook comes first, while the guest's players and ready text can still be read.
        Guarded("OnServerDisconnect", [&] { OnServerDisconnect(connection); });
        DestroyPlayersOf(connection);
        guests.erase(connection);
    });

    MessageHandlers& handlers = NetHost::Handlers();
    handlers.Set(protocol::kAddPlayer, *this, [this](const NetMessage& message, NetReader& reader) {
        const int controllerId = reader.ReadLast<int>();
        if (controllerId < 0) throw MalformedData("a negative controller id");
        AddPlayerOf(message.connection, controllerId);
    });
    handlers.Set(protocol::kRemovePlayer, *this, [this](const NetMessage& message, NetReader& reader) {
        RemovePlayerOf(message.connection, reader.ReadLast<int>());
    });
    handlers.Set(protocol::kReady, *this, [this](const NetMessage& message, NetReader& reader) {
        const auto ready = reader.ReadLast<protocol::Ready>();
        Guest& guest = guests[message.connection];
        // The text is taken from every report, even one about an earlier scene.
        guest.readyText = ready.text;
        // With scene 3 awaited, a late report about scene 2 stops here, and so does any report
        // when nothing is awaited.
        if (guest.awaitedScene == 0 || ready.sceneSerial != guest.awaitedScene) return;
        guest.awaitedScene = 0;
        // If the host is still loading, the cleared awaitedScene is enough: FinishLoading sees it
        // and gives the game players then.
        if (loadingScene.empty()) GiveGamePlayers(message.connection);
    });
}

void Lobby::ListenAsClient() {
    NetClient::connected.Connect(*this, [this] {
        // Tells the host this client's ready text as soon as it is connected.
        ReportReady();
        OnLobbyClientEnter();
    });
    NetClient::faulted.Connect(*this, &Lobby::OnClientError);
    NetClient::disconnected.Connect(*this, &Lobby::OnClientDisconnect);

    MessageHandlers& handlers = NetClient::Handlers();
    handlers.Set(protocol::kAddPlayerFailed, *this,
                 [this](const NetMessage&, NetReader&) { OnLobbyClientAddPlayerFailed(); });
    handlers.Set(protocol::kChangeScene, *this, [this](const NetMessage&, NetReader& reader) {
        const auto change = reader.ReadLast<protocol::ChangeScene>();
        // Checked before anything changes, so a bad name leaves the current scene and its number
        // alone.
        if (!Scenes::Exists(change.sceneName)) throw MalformedData("an unknown scene");
        sceneSerial = change.sceneSerial;
        // What the host sends from here on is about the new scene. It waits until that is up, so that a slow machine
        // misses nothing.
        NetClient::SetPaused(true);
        BeginLoading(change.sceneName);
    });
}

// Players

bool Lobby::AddPlayer(int controllerId) {
    NetClient::Send(protocol::kAddPlayer, Encode(controllerId));
    // True says only that there is a connection, not that a seat was given. A refusal comes later,
    // through OnLobbyClientAddPlayerFailed.
    return NetClient::IsConnected();
}

void Lobby::RemovePlayer(int controllerId) { NetClient::Send(protocol::kRemovePlayer, Encode(controllerId)); }

Ref<LobbyMember> Lobby::MemberAt(int slot) const {
    const auto found = slots.find(slot);
    // A slot whose member has been destroyed counts as free, even if EmptySlot was not called for
    // it.
    return found != slots.end() && found->second ? found->second : nullptr;
}

void Lobby::EmptySlot(int slot) { slots.erase(slot); }

// Returns a copy without the players whose objects are gone, so callers may change the stored list
// while they loop over this one.
std::vector<Lobby::PlayerRecord> Lobby::PlayersOf(ConnectionId connection) const {
    std::vector<PlayerRecord> players;
    if (guests.contains(connection)) players = guests.at(connection).players;
    std::erase_if(players, [](const PlayerRecord& player) { return !player.CurrentObject(); });
    return players;
}

std::string Lobby::ReadyTextOf(ConnectionId connection) const {
    return guests.contains(connection) ? guests.at(connection).readyText : "";
}

bool Lobby::IsOpen() const { return loadingScene.empty() && Scenes::ActiveName() == lobbyScene; }

int Lobby::FreeSlotFor(ConnectionId connection) const {
    // Slot 0 is kept for the host, however early somebody else arrives.
    for (int slot = connection == kOwnConnection ? 0 : 1; slot < slotCount; ++slot) {
        if (!MemberAt(slot)) return slot;
    }
    // With slotCount 4 the host can get 0 to 3 and a guest 1 to 3; -1 means that all of those are
    // taken.
    return -1;
}

void Lobby::Seat(LobbyMember& member) {
    // A slot out of range is ignored, and the member then stands in no slot.
    if (member.slot >= 0 && member.slot < slotCount) slots[member.slot] = member;
}

void Lobby::AddPlayerOf(ConnectionId connection, int controllerId) {
    std::vector<PlayerRecord> players = PlayersOf(connection);
    for (const PlayerRecord& player : players) {
        // One player per controller: a repeated request changes nothing and gets no answer.
        if (player.controllerId == controllerId) return;
    }
    // Outside an open lobby nobody is seated, and the client hears the same refusal as when it is
    // full.
    const int slot = IsOpen() ? FreeSlotFor(connection) : -1;
    if (slot < 0) return NetHost::SendTo(connection, protocol::kAddPlayerFailed, {});

    auto& member = Instantiate<LobbyMember>(lobbyPlayerTemplate);
    member.slot = slot;
    players.push_back({controllerId, member, nullptr});
    // The slot and the record are in place before the hooks and the spawn, so the first hook can
    // look the player up and finish the member before it is spawned.
    guests[connection].players = std::move(players);
    OnLobbyServerCreateLobbyPlayer(connection, member);
    NetHost::SpawnPlayer(member.SceneObject(), connection, controllerId);
    OnLobbyServerPlayerAdded(member);
}

void Lobby::RemovePlayerOf(ConnectionId connection, int controllerId) {
    for (const PlayerRecord& player : PlayersOf(connection)) {
        if (player.controllerId != controllerId) continue;
        // The record goes before the hook, so that the hook counts only those who remain. The
        // objects go after it, so that it can still read them.
        std::erase_if(guests[connection].players, [&](const auto& kept) { return kept.controllerId == controllerId; });
        Guarded("OnLobbyServerPlayerRemoved", [&] { OnLobbyServerPlayerRemoved(player); });
        DestroyObjectsOf(player);
    }
}

void Lobby::DestroyPlayersOf(ConnectionId connection) {
    if (!guests.contains(connection)) return;
    // The stored list is emptied first, so nothing that runs during the destruction finds these
    // players.
    for (const PlayerRecord& player : std::exchange(guests[connection].players, {})) DestroyObjectsOf(player);
}

// Gives a game player to each of the connection's players that has a lobby member and no game
// player yet, so a repeated call gives no second one.
void Lobby::GiveGamePlayers(ConnectionId connection) {
    if (Scenes::ActiveName() == lobbyScene) return;
    for (const PlayerRecord& player : PlayersOf(connection)) {
        if (player.gamePlayer || !player.member) continue;
        GameObject& gamePlayer = Instantiate(gamePlayerTemplate);
        // The hook may refuse. The new object is then destroyed at once and the record stays
        // without one, so the next call tries again.
        if (!OnLobbyServerSceneLoadedForPlayer(*player.member, gamePlayer)) {
            DestroyImmediate(gamePlayer);
            continue;
        }
        // The loop runs over copies, so the stored record has to be found again by its controller.
        for (PlayerRecord& record : guests[connection].players) {
            if (record.controllerId == player.controllerId) record.gamePlayer = gamePlayer;
        }
        gamePlayer.MakePersistent();
        NetHost::SpawnPlayer(gamePlayer, connection, player.controllerId);
    }
}

// The game players were made persistent, so they are destroyed here when the session goes back to
// the lobby.
void Lobby::DestroyGamePlayers() {
    for (auto& [connection, guest] : guests) {
        for (PlayerRecord& player : guest.players) Destroy(std::exchange(player.gamePlayer, nullptr));
    }
}

// Scenes

void Lobby::ServerChangeScene(const std::string& sceneName) {
    if (!NetHost::IsActive() || !Scenes::Exists(sceneName)) {
        return Log::Error("[Net] This machine cannot take the session to \"{}\".", sceneName);
    }
    // Asking again for the scene that is already loading does not start another change.
    if (loadingScene == sceneName) return;
    if (sceneName == lobbyScene) DestroyGamePlayers();

    // Counts up before use, so the first change is 1 and 0 stays free to mean that a guest is
    // awaited for nothing.
    ++sceneSerial;
    for (auto& [connection, guest] : guests) guest.awaitedScene = sceneSerial;
    NetHost::SendToRemotes(protocol::kChangeScene, Encode(protocol::ChangeScene{sceneSerial, sceneName}));
    BeginLoading(sceneName);
}

void Lobby::BeginLoading(const std::string& sceneName) {
    networkSceneName = sceneName;
    // Set before the load starts, because PrepareScene and FinishLoading recognise the session's
    // scene by it.
    loadingScene = sceneName;
    Scenes::LoadAsync(sceneName);
}

void Lobby::PrepareScene(const std::string& sceneName) {
    NetObjects::IndexScene(sceneName);
    // A current lobby knows which scene it is loading. Without one, the scene counts if it brings
    // a lobby, even an inactive one. In other scenes the objects are not held.
    const bool isSessionScene = current
                                    ? current->loadingScene == sceneName
                                    : static_cast<bool>(GameObject::FindFirstOfType<Lobby>(Search::IncludeInactive));
    if (isSessionScene) NetObjects::HoldSceneObjects();
}

void Lobby::FinishLoading(const std::string& sceneName) {
    if (sceneName != loadingScene) return;
    // Cleared before the rest, since IsOpen and the ready handler take a name here for a load
    // under way.
    loadingScene.clear();
    NetHost::SpawnScene();
    for (const ConnectionId connection : NetHost::Connections()) {
        // These guests were ready before the host. Those still loading get their game players when
        // their report arrives, so whichever side ends last sets it off.
        if (guests[connection].awaitedScene == 0) GiveGamePlayers(connection);
    }
    ReportReady();
    OnLobbyClientSceneChanged();

    // The messages held back since the change are handled only now, when the scene is up and the
    // hook has run.
    NetClient::SetPaused(false);
    NetClient::HandleQueued();
}

void Lobby::ReportReady() { NetClient::Send(protocol::kReady, Encode(protocol::Ready{sceneSerial, readyText})); }

}  // namespace tarnwick
