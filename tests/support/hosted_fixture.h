#pragma once

#include <memory>
#include <optional>

#include "game/core/events/network_events.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "support/engine_scripted_peer.h"
#include "support/game_fixture.h"

namespace tarnwick {

/// Keeps every event of one class that is sent while it lives.
template <class Event>
class EventLog : public Object, public IGameEventListener {
public:
    std::vector<Event> events;

    EventLog() { GameEventManager::ChangeListener<Event>(*this, true); }
    void HandleEvent(GameEvent& e) override { events.push_back(*e.As<Event>()); }
};

/// The game in a session, whose hub holds nothing but the lobby manager. The scene "BareLevel" is empty.
class HostedTest : public GameTest {
public:
    /// Hosts with no socket, and seats this many players on the touch controller.
    void HostLocally(int players = 1);
    /// Hosts on a free loopback port, with one player of its own.
    void HostOnline();
    /// Makes this game the client of a scripted host, with one player who has asked for a seat; or, with a refusal, of
    /// one that turns it away, once it has done so.
    std::unique_ptr<ScriptedPeer> JoinScriptedHost(std::optional<Refusal> refusal = std::nullopt);

    /// Another device, whose players take the next free slots.
    std::unique_ptr<ScriptedPeer> JoinDevice(int players = 1);
    /// Gives every player an animal and takes the session to a level, where each gets a game player.
    void EnterLevel(const std::string& scene = "BareLevel", const std::vector<ScriptedPeer*>& devices = {});

    Ref<LobbyManager> lobby;

private:
    void EnterBareHub(bool online, int players);

    int sceneChanges = 0;
};

template <class Message>
void SendMessage(ScriptedPeer& peer, const Message& message) {
    peer.Send(Message::kId, message);
}

/// The messages of one class that the peer has received since it last looked.
template <class Message>
std::vector<Message> TakeMessages(ScriptedPeer& peer) {
    std::vector<Message> messages;
    for (const Bytes& payload : peer.Take(Message::kId)) messages.push_back(NetReader(payload).ReadLast<Message>());
    return messages;
}

}  // namespace tarnwick
