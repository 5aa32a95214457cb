/*
 * Puts the game into a session, as host or as client, around a hub that holds just the lobby
 * manager. EnterBareHub comes first in each way in, because it creates the lobby that the others
 * use. JoinDevice then adds scripted clients to a hosted session, and EnterLevel moves the session
 * on and reports each listed device ready.
 */
#include "support/hosted_fixture.h"

#include "engine/scene/scenes.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/input/touch_controller.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/services/data_manager.h"

namespace tarnwick {
namespace {

// Enough for a lobby player or a game player to start up.
constexpr int kStartUpFrames = 8;

}  // namespace

void HostedTest::EnterBareHub(bool online, int players) {
    BootToEmptyScene();
    SessionSupervisor::Instance().Initialize();
    DataManager::Instance().onlineMode = online ? OnlineModeEnum::ONLINE : OnlineModeEnum::LOCAL;
    // Set together with onlineMode, so that the two always agree on whether the session is local.
    SessionStart::Instance().startLocal = !online;
    for (int i = 0; i < players; ++i) {
        PlayerManager::Instance().AddPlayer(GameState::Instance().touchController);
    }

    Scenes::Register("BareLevel", [] {});
    Scenes::Register(GameState::kHubScene, [] { Instantiate(Templates::Get("LobbyManager")); });
    EnterScene(GameState::kHubScene);
    lobby = LobbyManager::Instance();
    // The lobby exists only once the hub has been entered, and the address has to be set before
    // hosting starts.
    lobby->listenAddress = "127.0.0.1";
}

void HostedTest::HostLocally(int players) {
    EnterBareHub(false, players);
    ASSERT_TRUE(lobby->StartP2PHost());
    RunFrames(kStartUpFrames);
}

void HostedTest::HostOnline() {
    EnterBareHub(true, 1);
    ASSERT_TRUE(lobby->StartP2PHost());
    RunFrames(kStartUpFrames);
}

std::unique_ptr<ScriptedPeer> HostedTest::JoinScriptedHost(std::optional<Refusal> refusal) {
    EnterBareHub(true, 1);
    // Listening comes first, because the free port is not known until then.
    auto host = ScriptedPeer::Listen(*this);
    lobby->SetClientConnectIPAndPort("127.0.0.1", host->Port());
    // An ASSERT would need a function that returns void, so a failure here is recorded and the
    // function goes on.
    EXPECT_TRUE(lobby->StartP2PClient());
    if (refusal) {
        host->Refuse(*refusal, [&] { return lobby->isClientDisconnected; });
    } else {
        host->Welcome();
    }
    return host;
}

std::unique_ptr<ScriptedPeer> HostedTest::JoinDevice(int players) {
    auto device = ScriptedPeer::Join(*this);
    for (int number = 1; number <= players; ++number) device->Send(protocol::kAddPlayer, number);
    // The host has handled the requests after this, so the frames below count from when the
    // players were added.
    device->Settle();
    if (players > 0) RunFrames(kStartUpFrames);
    return device;
}

void HostedTest::EnterLevel(const std::string& scene, const std::vector<ScriptedPeer*>& devices) {
    for (const auto& player : lobby->GetLobbyPlayers()) {
        player->playerStatus = LobbyPlayer::Status::CHARACTER;
        // A player who has already picked keeps that animal. The others get one by slot, slot 0
        // the value 1, which keeps them apart from each other.
        if (player->pickedAnimal == Animals::NONE) player->pickedAnimal = static_cast<Animals>(player->Slot() + 1);
    }
    lobby->ServerChangeScene(scene);
    // Counts the changes made through this method alone. A device's ready message carries the
    // number, 1 for the first level.
    ++sceneChanges;
    ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }));
    for (ScriptedPeer* device : devices) {
        device->Send(protocol::kReady, protocol::Ready{sceneChanges, ""});
        device->Settle();
    }
    RunFrames(kStartUpFrames);
}

}  // namespace tarnwick
