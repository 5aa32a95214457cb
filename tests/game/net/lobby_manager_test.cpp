/*
 * Tests the lobby from the first connection to the way back to the main menu: seats, room
 * ownership, kicks, entering a level, lost connections and rejoining. The host's side is tested
 * with scripted devices that join, vote and leave, the client's side with a scripted host that
 * refuses or vanishes. For the rejoin with a password, a small HTTP service runs on a thread of
 * its own and records what the client asks. The file closes with the grading of pings and with the
 * local player list that hands a controller's input to characters and cursors.
 */
#include "engine/net/net_host.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_common_confirm_window.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_controller.h"
#include "game/net/game_player.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/rules/room_rules.h"
#include "game/services/room_json.h"
#include "game/services/room_manager.h"
#include "sdk/launch.h"
#include "support/hosted_fixture.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Adds the steps that these tests share: seats as a list of numbers, a device that leaves, votes,
// and the checks for the confirm window and the return to the menu.
class LobbyManagerTest : public HostedTest {
public:
    std::vector<int> SeatedNumbers() const {
        std::vector<int> numbers;
        for (const auto& player : lobby->GetLobbyPlayers()) numbers.push_back(player->networkNumber);
        return numbers;
    }

    // Clearing the caller's pointer destroys the peer and closes its connection. The host only
    // notices while frames run, so this waits for the connection count to fall and then gives the
    // clean-up three more frames.
    void Leave(std::unique_ptr<ScriptedPeer>& device) {
        const int before = lobby->NumActiveConnections();
        device = nullptr;
        ASSERT_TRUE(RunUntil([&] { return lobby->NumActiveConnections() < before; }));
        RunFrames(3);
    }

    // The voter's number is part of the message and need not match the device that sends it, which
    // lets a test vote in another player's name. Passing false for against withdraws a vote.
    void Vote(ScriptedPeer& device, int voter, int target, bool against = true) {
        SendMessage(device, MsgVoteToKick{target, voter, against});
        device.Settle();
    }

    // The supervisor counts players from 0, the seats count from 1.
    static int OwnerNumber() { return SessionSupervisor::GetRoomOwnerIndex().second + 1; }

    static bool DialogShown() { return GameEntry::ui->HasWindow(UIWindowId::UICommonConfirmWindow); }
    // Dereferences the window, so it may only be called while DialogShown() holds.
    static UICommonConfirmWindow& Dialog() {
        return *GameEntry::ui->GetWindow(UIWindowId::UICommonConfirmWindow).As<UICommonConfirmWindow>();
    }

    // Reaching the menu scene is not enough: the lobby manager, the network host and all lobby
    // players must be gone too, or they would leak into the next session.
    void ExpectBackInMainMenu() {
        EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
        RunFrames(3);
        EXPECT_FALSE(LobbyManager::Instance());
        EXPECT_FALSE(NetHost::IsActive());
        EXPECT_THAT(GameObject::FindAllOfType<LobbyPlayer>(), IsEmpty());
    }
};

TEST_F(LobbyManagerTest, ALocalGameSeatsEveryLocalPlayerOnceAndKicksNobody) {
    HostLocally(2);
    // A player who is added after hosting began gets a seat as well, number 3. The kick of player
    // 2 that follows has no effect in a local game.
    PlayerManager::Instance().AddPlayer(GameState::Instance().touchController);
    lobby->IssueKickMessage(2, KickReasons::HOST);
    RunFrames(5);
    EXPECT_THAT(SeatedNumbers(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(lobby->IsOnlineHomeOwnerOrOfflineHost());
    EXPECT_FALSE(lobby->isInOnlineGame || NetHost::IsListening());
}

TEST_F(LobbyManagerTest, ANewcomerTakesTheLowestFreeSlotWithItsColourButNotTheRoom) {
    HostOnline();
    EventLog<LobbyPlayerRemovedEvent> removed;
    auto first = JoinDevice();
    // The host has seat 1, the first device seat 2 and this one seats 3 to 5, so the lobby is
    // full.
    const auto second = JoinDevice(3);
    EXPECT_EQ(OwnerNumber(), 2);
    const auto late = JoinDevice();
    EXPECT_EQ(late->Take(protocol::kAddPlayerFailed).size(), 1u);
    EXPECT_EQ(GameObject::FindAllOfType<LobbyPlayer>().size(), 5u);

    int ownerChanges = 0;
    SessionSupervisor::Instance().roomOwnerChanged.Connect(*lobby, [&] { ++ownerChanges; });
    Leave(first);
    EXPECT_EQ(removed.events.at(0).playerNumber, 2);
    // The refusal left the connection open, so the same device can simply ask again now that seat
    // 2 is free.
    late->Send(protocol::kAddPlayer, 1);
    late->Settle();
    EXPECT_TRUE(lobby->OwnsPlayer(late->connection, 2));
    EXPECT_EQ(lobby->GetLobbyPlayer(2)->playerColor, GameTuning::Instance().playerColors[1]);
    EXPECT_EQ(ownerChanges, 1);
    // hostIndex counts from 0, so 2 means player 3. The room went to the second device when its
    // owner left, and the newcomer on seat 2 does not get it back.
    for (const auto& player : lobby->GetLobbyPlayers()) EXPECT_EQ(player->hostIndex, 2);
}

// Both devices connect without asking for a player. One asks after 2.9 seconds and may stay. At
// 3.2 seconds the silent one is still counted, and by 3.35 seconds it is gone.
TEST_F(LobbyManagerTest, AConnectionWithoutAPlayerIsDroppedAfterItsGraceTime) {
    HostOnline();
    const auto idle = JoinDevice(0);
    const auto slow = JoinDevice(0);
    RunSeconds(2.9);
    slow->Send(protocol::kAddPlayer, 1);
    slow->Settle();
    RunSeconds(0.3);
    EXPECT_EQ(lobby->CountClients(), 2);
    RunSeconds(0.15);
    EXPECT_THAT(NetHost::Connections(), ElementsAre(kOwnConnection, slow->connection));
}

TEST_F(LobbyManagerTest, OnlyPlayersWithACharacterEnterALevelAndADropIsAnnounced) {
    HostOnline();
    auto runner = JoinDevice();
    const auto watcher = JoinDevice();
    const auto undecided = JoinDevice();
    lobby->GetLobbyPlayer(2)->characterOutfitsList.Assign({-1, 3});
    EnterLevel("BareLevel", {runner.get(), watcher.get()});
    // Player 4 still has only a cursor when its device reports ready, so it loses its seat and
    // gets no game player. Its late report does not load the scene a second time either.
    lobby->GetLobbyPlayer(4)->playerStatus = LobbyPlayer::Status::CURSOR;
    undecided->Send(protocol::kReady, protocol::Ready{1, ""});
    undecided->Settle();
    EXPECT_THAT(SeatedNumbers(), ElementsAre(1, 2, 3));
    EXPECT_EQ(GameObject::FindAllOfType<GamePlayer>().size(), 3u);
    EXPECT_EQ(SessionSupervisor::Instance().sceneLoadCounter, 1);

    // Looked up while the runner is still connected, since its connection is needed for the
    // search. The reference turns empty once the player has been destroyed.
    const auto gamePlayer = lobby->PlayersOf(runner->connection).at(0).gamePlayer->GetComponent<GamePlayer>();
    EXPECT_EQ(gamePlayer->networkNumber, 2);
    EXPECT_EQ(gamePlayer->pickedAnimal.Get(), lobby->GetLobbyPlayer(2)->pickedAnimal.Get());
    EXPECT_THAT(gamePlayer->characterOutfitsList.Items(), ElementsAre(-1, 3));

    EventLog<GamePlayerRemovedEvent> removed;
    Leave(runner);
    EXPECT_THAT(TakeMessages<MsgNetworkClientDisconnected>(*watcher), ElementsAre(FieldsAre(2)));
    EXPECT_EQ(removed.events.at(0).playerNetworkNumber, 2);
    EXPECT_FALSE(gamePlayer);
    EXPECT_THAT(SeatedNumbers(), ElementsAre(1, 3));
}

TEST_F(LobbyManagerTest, InTheHubOnlyTheRoomsOwnerKicksAndNeverTheHost) {
    HostOnline();
    const auto owner = JoinDevice();
    const auto guest = JoinDevice();
    EventLog<NetworkPlayerDisconnectEvent> departures;
    // The guest is not the owner, so its vote does nothing. The next line has it vote in the name
    // of player 2, which fails because that player sits on another device.
    Vote(*guest, 3, 2);
    Vote(*guest, 2, 2);
    // Number 1 is the host, whom not even the owner can kick, and the other numbers have nobody
    // behind them.
    for (const int target : {1, 0, 5, 6, -1}) Vote(*owner, 2, target);
    EXPECT_THAT(TakeMessages<MsgClientKicked>(*guest), IsEmpty());

    Vote(*owner, 2, 3);
    EXPECT_THAT(TakeMessages<MsgClientKicked>(*guest), ElementsAre(FieldsAre(3, KickReasons::HOST)));
    EXPECT_THAT(SeatedNumbers(), ElementsAre(1, 2));
    EXPECT_TRUE(departures.events.at(0).kicked);
}

// The devices hold seats 2, 3 and the pair 4 and 5. Votes count by device, so a kick of the pair
// needs the second and the third device, but not the host.
TEST_F(LobbyManagerTest, InALevelAllTheOtherDevicesMustVote) {
    HostOnline();
    const auto second = JoinDevice();
    auto third = JoinDevice();
    const auto pair = JoinDevice(2);
    EnterLevel("BareLevel", {second.get(), third.get(), pair.get()});
    const auto counts = [&] { return TakeMessages<MsgUpdateVoteKickCounts>(*pair); };

    Vote(*second, 2, 4);
    // Repeating the vote raises no count and sends no further update.
    Vote(*second, 2, 4);
    EXPECT_THAT(counts(), ElementsAre(FieldsAre(4, 1), FieldsAre(5, 1))) << "once, against the whole device";
    // With the second device's vote withdrawn, the third device's vote stands alone and is not
    // enough. Both then vote against the host, which changes nothing.
    Vote(*second, 2, 4, false);
    Vote(*third, 3, 4);
    Vote(*second, 2, 1);
    Vote(*third, 3, 1);
    EXPECT_THAT(TakeMessages<MsgClientKicked>(*pair), IsEmpty());

    // The second device now names 5 where the third named 4. Both seats are on the same device, so
    // the votes add up and it is kicked.
    Vote(*second, 2, 5);
    EXPECT_THAT(TakeMessages<MsgClientKicked>(*pair), ElementsAre(FieldsAre(5, KickReasons::VOTE)));
    Leave(third);
    EXPECT_THAT(counts(), ElementsAre(FieldsAre(3, 0), FieldsAre(4, 1))) << "votes leave with their voter";
}

TEST_F(LobbyManagerTest, TheFirstAbortEndsTheSessionWithItsReason) {
    HostOnline();
    const auto guest = JoinDevice();
    SessionSupervisor::Instance().AbortGameInProgress(Translate("Network/Kicked By host"));
    // The session is already ending, so this reason must not replace the first one, which the
    // player gets to read.
    SessionSupervisor::Instance().AbortGameInProgress("second");
    EXPECT_TRUE(lobby->isKicked);
    RunFrames(2);
    std::vector<std::string> shown;
    // Collects every label in the scene, so the check does not depend on which window shows the
    // reason.
    for (const auto& label : GameObject::FindAllOfType<Text>()) shown.push_back(label->text);
    EXPECT_THAT(shown, testing::Contains(Translate("Network/Kicked By host")));
    ExpectBackInMainMenu();
    guest->Settle();
    EXPECT_TRUE(guest->closed);
}

TEST_F(LobbyManagerTest, AClientThatIsRefusedASeatLeaves) {
    const auto host = JoinScriptedHost();
    // A client asks for its player on its own as soon as it has joined.
    EXPECT_THAT(host->Take(protocol::kAddPlayer), ElementsAre(Encode(1)));
    // The mode switch arrives before the refusal and is still obeyed. After the refusal the client
    // gives up its local player, logs the reason and returns to the menu.
    SendMessage(*host, MsgSwitchToMode{GameMode::CHALLENGE});
    host->Send(protocol::kAddPlayerFailed);
    host->Settle();
    EXPECT_EQ(RoomRules::Instance().gameMode, GameMode::CHALLENGE);
    EXPECT_EQ(PlayerManager::Instance().NumPlayers(), 0);
    EXPECT_EQ(Logged("Abort reason set to " + Translate("Network/matchfull")), 1);
    ExpectBackInMainMenu();
}

TEST_F(LobbyManagerTest, AClientThatLosesItsHostIsOfferedARejoinWhoseFailureLeadsBack) {
    auto host = JoinScriptedHost();
    // Destroying the scripted host closes the connection, which is how the client loses it.
    host = nullptr;
    ASSERT_TRUE(RunUntil([&] { return lobby->isClientDisconnected; }));
    EXPECT_TRUE(lobby->isReconnect);
    // The service is asked first whether the room lives; this one cannot be reached, so trying again may help.
    ASSERT_TRUE(RunUntil(DialogShown));
    EXPECT_EQ(Dialog().contentText->text, Translate("游戏已断开连接,请检查网络并重试."));

    // Accepting starts the rejoin, which fails because no room can be found. The window then shows
    // a second text, and confirming that one leads to the main menu.
    Dialog().yesButton->Click();
    EXPECT_TRUE(
        RunUntil([] { return Dialog().contentText->text == Translate("房间不存在，重连失败，即将返回主界面"); }));
    Dialog().yesButton->Click();
    ExpectBackInMainMenu();
}

/// A room service that knows one open room, "R", and turns every join away; it keeps what each join sent.
class OneRoomService {
public:
    // No port is given, so the system picks a free one, and getsockname() reads it back for the
    // address in the settings. The thread starts last, when the socket already listens;
    // connections that come earlier wait in its queue.
    OneRoomService() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 8);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        SettingsFile::SetText("rooms.address", fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)));
        serving = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }
    // The thread must have ended before the listener closes, or it could still poll or accept on a
    // closed descriptor. Joining takes little time, as Serve() looks at the stop token after every
    // poll.
    ~OneRoomService() {
        serving.request_stop();
        serving.join();
        close(listener);
    }

    // Returns a copy made under the lock, because the serving thread may add a join at any moment.
    std::vector<std::string> Joins() {
        const std::scoped_lock lock(guard);
        return joins;
    }

private:
    // The properties come from RoomData itself, in the form in which a room lists them. The join
    // code is masked, so a client cannot learn the password from this answer and has to bring its
    // own.
    static std::string RoomAnswer() {
        const RoomData room{.roomMode = 2, .roomCurrentPlayers = 2, .allPlayerInfo = {{{1, "id", "Host"}}}};
        room_json::Json properties = room_json::Json::object();
        for (const auto& [key, value] : room.GetCustomProperties()) properties[key] = value;
        return room_json::Write(
            {{"roomInfo",
              {{"id", 7}, {"roomUuid", "R"}, {"joinCode", "***"}, {"maxPlayers", 5}, {"customProperties", properties}}},
             {"allocationInfo", {{"ip", "127.0.0.1"}, {"status", "SERVER_ALLOCATED"}}}});
    }

    // Handles one connection after another. The poll gives up after 20 milliseconds, so a stop
    // request is noticed even when nobody connects, which a plain accept() would not allow.
    // Requests other than the two below get a 404 with an empty object.
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(listener, nullptr, nullptr);
            const std::string request = ReadRequest(connection);
            std::string status = "404 Not Found";
            std::string body = "{}";
            if (request.starts_with("GET /service/rooms/R?")) {
                status = "200 OK";
                body = RoomAnswer();
            } else if (request.starts_with("POST /service/rooms/R/join")) {
                const std::scoped_lock lock(guard);
                // The body starts after the blank line that ends the headers, four characters
                // behind the place where the search finds it.
                joins.push_back(request.substr(request.find("\r\n\r\n") + 4));
                status = "403 Forbidden";
            }
            // The length tells the client where the body ends, and the connection closes after
            // each answer, since Serve() reads only one request from it.
            const std::string answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                                   status, body.size(), body);
            EXPECT_EQ(write(connection, answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
            close(connection);
        }
    }

    // A request can arrive in pieces, so this reads until the headers are complete and then until
    // the announced body is there. With the headers ending at 100 and a Content-Length of 25, the
    // request is whole at 100 + 4 + 25 = 129 characters. If the peer closes early or a read fails,
    // it returns what it has.
    static std::string ReadRequest(int connection) {
        std::string request;
        char buffer[4096];
        for (std::size_t end = std::string::npos; end == std::string::npos || request.size() < end;) {
            const ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
            const std::size_t headersEnd = request.find("\r\n\r\n");
            if (headersEnd == std::string::npos) continue;
            const std::size_t length = request.find("Content-Length: ");
            // The 16 skips the header's name, colon and space. A missing header, or a match that
            // lies in the body, is not below headersEnd and counts as a length of 0.
            end = headersEnd + 4 + (length < headersEnd ? std::stoul(request.substr(length + 16)) : 0);
        }
        return request;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Guards joins, which the serving thread fills while the test reads it.
    std::mutex guard;
    std::vector<std::string> joins;
    std::jthread serving;
};

TEST_F(LobbyManagerTest, ARejoinAsksWithThePasswordThatThePlayerEnteredWith) {
    OneRoomService service;
    auto host = JoinScriptedHost();
    // The room is set while the connection still stands, because the rejoin takes both the room's
    // id and the password from it.
    RoomManager::Instance().curRoomData = RoomData{.roomUuid = "R", .roomPassword = "typed"};
    host = nullptr;
    ASSERT_TRUE(RunUntil([&] { return lobby->isClientDisconnected; }));
    ASSERT_TRUE(RunUntil(DialogShown));
    Dialog().yesButton->Click();
    // The service answers on its own thread over a real socket, so the wait has to follow real
    // time and not only the game's frames.
    ASSERT_TRUE(RunUntilInRealTime([&] { return !service.Joins().empty(); }));
    const auto sent = room_json::Read(service.Joins().front(),
                                      [](const room_json::Json& join) { return room_json::TextOf(join, "joinCode"); });
    EXPECT_EQ(sent, "typed");
}

// Left unanswered, a hook fails quietly in play: a rejoin that has found its room would stay in the main menu.
TEST_F(LobbyManagerTest, TheFoldersAboveAnswerWhatTheSessionAsksOfThem) {
    EXPECT_TRUE(SessionSupervisor::leaveSceneForMainMenu);
    EXPECT_TRUE(SessionSupervisor::followToMainMenu);
    EXPECT_TRUE(SessionSupervisor::reenterTreeHouse);
}

TEST_F(LobbyManagerTest, AClientThatIsTurnedAwayWhileJoiningIsToldSo) {
    auto host = JoinScriptedHost();
    // The flag marks the loss of the host as a failed attempt to join. The window is then there at
    // once with its own text, and no rejoin is offered.
    RoomManager::Instance().isJoining = true;
    host = nullptr;
    ASSERT_TRUE(RunUntil([&] { return lobby->isClientDisconnected; }));
    EXPECT_EQ(Dialog().contentText->text, Translate("加入房间失败，房间已满或已销毁"));
    Dialog().yesButton->Click();
    ExpectBackInMainMenu();
}

TEST_F(LobbyManagerTest, AClientOfAnotherBuildReadsThatTheRoomRunsAnotherVersion) {
    // Set before the scripted host is created, since the refusal already arrives while joining, as
    // the check right after it shows.
    RoomManager::Instance().isJoining = true;
    const auto host = JoinScriptedHost(Refusal::OtherVersion);
    ASSERT_TRUE(lobby->isClientDisconnected);
    EXPECT_EQ(Dialog().contentText->text, Translate("这个房间运行的是另一个版本的游戏。"));
    // Trying again cannot help against another version, so there is nothing to decline and only
    // one button is shown.
    EXPECT_FALSE(Dialog().noButton->SceneObject().ActiveInHierarchy());
    Dialog().yesButton->Click();
    ExpectBackInMainMenu();
}

// The limits 125, 200 and 300 are inclusive: a ping of 125 is still GREAT, and 126 is the first
// GOOD one.
TEST(ConnectionQuality, EachThresholdBelongsToTheBetterGrade) {
    using enum ConnectionQuality;
    const std::pair<int, ConnectionQuality> cases[] = {{125, GREAT}, {126, GOOD}, {200, GOOD},
                                                       {201, SLOW},  {300, SLOW}, {301, POOR}};
    for (const auto& [ping, grade] : cases) EXPECT_EQ(LobbyManager::GradePing(ping), grade) << ping;
}

using PlayerManagerTest = GameTest;

TEST_F(PlayerManagerTest, NumbersAreReusedAndInputFollowsWhatAPlayerOwns) {
    BootToEmptyScene();
    PlayerManager& players = PlayerManager::Instance();
    const Ref<Controller> controller = GameState::Instance().touchController;
    for (int i = 0; i < 5; ++i) players.AddPlayer(controller);
    // Five players are the limit, so the sixth gets nothing back.
    EXPECT_FALSE(players.AddPlayer(controller));
    const Ref<Player> removed = players.RemovePlayer(2);
    EXPECT_TRUE(removed->removed);
    // The lowest free number is given out again, here the 2 that was just removed, and not a new
    // one at the end.
    EXPECT_EQ(players.AddPlayer(controller)->number, 2);
    EXPECT_FALSE(players.GetPlayer(0) || players.GetPlayer(6));

    GameObject& asleep = GameObject::Create("Characters");
    asleep.SetActive(false);
    const Ref<Character> first = asleep.AddComponent<Character>();
    const Ref<Character> second = asleep.AddComponent<Character>();
    const auto hears = [&](Ref<Character> character) { return Contains(controller->GetAllReceivers(), character); };
    const Ref<Player> player = players.GetPlayer(3);
    player->SetPlayerCharacter(first);
    // The second character replaces the first, which must lose both the controller's input and its
    // link to the player. Otherwise one controller would steer two characters.
    player->SetPlayerCharacter(second);
    EXPECT_FALSE(hears(first) || first->localPlayer);
    EXPECT_TRUE(hears(second));
    EXPECT_EQ(second->playerNumber, 3);

    const Ref<Cursor> pointer = asleep.AddComponent<Cursor>();
    const Ref<Cursor> other = asleep.AddComponent<Cursor>();
    player->SetPlayerCursor(pointer);
    player->SetPlayerCursor(other);
    EXPECT_FALSE(Contains(controller->GetAllReceivers(), pointer));
    EXPECT_TRUE(Contains(controller->GetAllReceivers(), other));
    // The replaced cursor falls back to number 0, which belongs to no player, and the new one
    // takes the player's number.
    EXPECT_EQ(pointer->localNumber, 0);
    EXPECT_EQ(other->localNumber, 3);

    // After this reset the player has no controller. The second character stops hearing input, and
    // the first one gets neither input nor a player number when it is set.
    player->Reset(true);
    player->SetPlayerCharacter(first);
    EXPECT_FALSE(hears(first) || hears(second));
    EXPECT_EQ(first->playerNumber, 0) << "without a controller it is only stored";
}

}  // namespace
}  // namespace tarnwick
