/*
 * Puts up a small networked world and records what happens in it. Lamps write calls, starts and
 * authority changes into `heard`, in the order they ran. The fixture's constructor loads the lobby
 * scene; a test then takes a role with Host or JoinScriptedHost. SpawnLamp works through NetHost,
 * so it comes after Host.
 */
#pragma once

#include "engine/net/lobby.h"
#include "engine/net/lobby_member.h"
#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/net/position_smoother.h"
#include "engine/scene/scenes.h"
#include "support/engine_scripted_peer.h"

namespace tarnwick {

class Lamp : public NetComponent {
public:
    Synced<int> level{*this, 0};
    Synced<std::string> label{*this};
    SyncedList<int> visitors{*this, "visitors"};

    std::vector<std::string> heard;
    Ref<Lamp> partner;

    // The level is read as the call runs, not as it was sent, so "call from 0 at 4" also shows
    // which state had arrived by then.
    void Say(const std::string& text) {
        heard.push_back(fmt::format("{} from {} at {}", text, CommandSender(), level));
    }
    void Pair(Ref<Lamp> other) { partner = other; }

    ClientCall<&Lamp::Say> rpcSay{*this, "RpcSay"};
    ClientCall<&Lamp::Say> rpcWhisper{*this, "RpcWhisper", Receivers::Others};
    ClientCall<&Lamp::Pair> rpcPair{*this, "RpcPair"};
    Command<&Lamp::Say> cmdSay{*this, "CmdSay"};
    // Names another call, not a method: running it on the host sends Say on to the clients.
    Command<&Lamp::rpcSay> cmdShout{*this, "CmdShout"};
    Command<&Lamp::level> cmdSetLevel{*this, "CmdSetLevel"};
    Command<&Lamp::label> cmdSetLabel{*this, "CmdSetLabel"};

private:
    void Start() override { heard.push_back(fmt::format("start at {}", level)); }
    void OnAuthorityGained() override { heard.push_back("gained"); }
    void OnAuthorityLost() override { heard.push_back("lost"); }
};

class StreetLamp : public Lamp {
public:
    Synced<bool> tall{*this, false};
    // Both share bit 2 with Lamp's label, so setting the label alone sends these two as well.
    Synced<std::string> street{*this, "", DirtyBit{2}};
    Synced<std::string> town{*this, "", DirtyBit{2}};
};

/// The scene "Hall" is up, with a lobby of three slots and a lamp. "Field" has a lamp too.
class SessionTest : public EngineTest {
public:
    SessionTest() {
        // "Lamp" has to be registered before "Hall" loads, because BuildHall looks it up for the
        // game player.
        Templates::Register("Lamp", [](GameObject& root) { root.AddComponent<Lamp>(); });
        Templates::Register("StreetLamp", [](GameObject& root) { root.AddComponent<StreetLamp>(); });
        Scenes::Register("Field", [] { GameObject::Create("FieldLamp").AddComponent<Lamp>(); });
        Scenes::Register("Hall", BuildHall);
        Scenes::Load("Hall");
        RunFrames();
        lobby = Lobby::Current();
    }

    void Host() {
        ASSERT_TRUE(lobby->StartHost());
        RunFrames();
    }

    /// Makes the engine a client of a scripted host.
    std::unique_ptr<ScriptedPeer> JoinScriptedHost() {
        auto host = ScriptedPeer::Listen(*this);
        lobby->networkAddress = "127.0.0.1";
        lobby->networkPort = host->Port();
        EXPECT_TRUE(lobby->StartClient());
        host->Welcome();
        // Drops what the client sent while joining, so a later Take holds only what the test
        // caused.
        host->Take();
        return host;
    }

    // The template must carry a T. What the lamp heard while spawning is cleared, so tests compare
    // only later entries.
    template <class T = Lamp>
    T& SpawnLamp(ConnectionId owner = kNoConnection, std::string_view templateName = "Lamp") {
        T& lamp = Instantiate<T>(Templates::Get(templateName));
        NetHost::Spawn(lamp.SceneObject(), owner);
        RunFrames();
        lamp.heard.clear();
        return lamp;
    }

    Ref<Lobby> lobby;

private:
    static void BuildHall() {
        GameObject::Create("HallLamp").AddComponent<Lamp>();
        auto& lobby = GameObject::Create("Lobby").AddComponent<Lobby>();
        lobby.slotCount = 3;
        lobby.lobbyScene = "Hall";
        lobby.listenAddress = "127.0.0.1";
        lobby.lobbyPlayerTemplate =
            Templates::Register("Member", [](auto& root) { root.template AddComponent<LobbyMember>(); });
        lobby.gamePlayerTemplate = Templates::Get("Lamp");
    }
};

}  // namespace tarnwick
