/*
 * Plays the engine, as host or as client, against scripted peers that speak the protocol frame by
 * frame, and checks both the frames that leave and what the lamps heard. Join and Knock open a
 * peer towards the engine's host, Listen opens a scripted host; Send and Call pass frames, Settle
 * lets them take effect, and Take hands over what came in and starts the record afresh. Connection
 * 0 is the host's own client, and the first peer to join is 1. The smoother tests add a moving
 * body with an owner and a watcher.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/net/session_fixture.h"
#include "engine/physics/rigidbody.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace protocol;

std::vector<MessageId> IdsOf(const std::vector<Frame>& frames) {
    std::vector<MessageId> ids;
    for (const Frame& frame : frames) ids.push_back(frame.id);
    return ids;
}

// The state holds one Lamp in wire order: level, label, visitors. An empty Bytes encodes as a
// two-byte zero count, which reads as an empty list.
protocol::Spawn LampSpawn(NetId id, int level, bool owned = false) {
    return {.netId = id, .templateName = "Lamp", .ownedByReceiver = owned, .states = {Encode(level, "", Bytes())}};
}

// Each entry in /proc/self/fd is a link, and a socket's link reads "socket:" and a number. A
// descriptor that has closed in the meantime gives an error and an empty path, which counts as no
// socket.
int OpenSockets() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        count += std::filesystem::read_symlink(entry, ignored).string().starts_with("socket:");
    }
    return count;
}

TEST_F(SessionTest, TheHostsOwnCommandsRunAtOnceAndItsCallsInTheNextFrameWithNoSocket) {
    const int socketsBefore = OpenSockets();
    lobby->listen = false;
    Host();
    EXPECT_EQ(OpenSockets(), socketsBefore);

    Lamp& lamp = SpawnLamp();
    // The command runs at once, but what it runs is a client call, so Say waits for the next
    // frame. By then cmdSetLevel has run: the text sent first is heard last, at level 4.
    lamp.cmdShout("call");
    lamp.rpcWhisper("skipped");
    lamp.cmdSay("command");
    lamp.cmdSetLevel(4);
    EXPECT_THAT(lamp.heard, ElementsAre("command from 0 at 0"));
    RunFrames();
    EXPECT_THAT(lamp.heard, ElementsAre("command from 0 at 0", "call from 0 at 4"));
}

TEST_F(SessionTest, CallsOnTheWrongSideOnlyLog) {
    Lamp& lamp = Instantiate<Lamp>(Templates::Get("Lamp"));
    // Neither Host nor a join has happened yet, so the command has no client to go out from and
    // the call no host.
    lamp.cmdSay("");
    lamp.rpcSay("");
    EXPECT_EQ(Logged("Command function CmdSay called on server."), 1);
    EXPECT_EQ(Logged("RPC Function RpcSay called on client."), 1);

    Host();
    const auto peer = ScriptedPeer::Join(*this);
    Lamp& owned = SpawnLamp(peer->connection);
    // The peer owns this lamp, so it is the direction that stops the call, not missing ownership.
    peer->Call("Lamp:Rpc:RpcSay", owned.NetID(), "forged");
    peer->Settle();
    EXPECT_EQ(Logged("RPC RpcSay called on server."), 1);
    EXPECT_THAT(owned.heard, IsEmpty());
}

TEST_F(SessionTest, StateTravelsClassByClassAndAheadOfLaterCalls) {
    Host();
    const auto peer = ScriptedPeer::Join(*this);
    // Clears the frames of the join, so that frames[0] below is the spawn.
    peer->Take();
    auto& lamp = Instantiate<StreetLamp>(Templates::Get("StreetLamp"));
    lamp.level = 300;
    lamp.visitors.Add(7);
    NetHost::Spawn(lamp.SceneObject());
    // Spawning twice adds no second kSpawn to the frames expected below.
    NetHost::Spawn(lamp.SceneObject());
    lamp.tall = true;
    // The level is 300 already, so this marks nothing dirty: the first state change carries the
    // tall bit alone.
    lamp.level = 300;
    // No frame runs between these writes, yet the order holds. A call first flushes the pending
    // state, so a client has `tall` when it hears "a"; the label, set after the call, goes out
    // behind it.
    lamp.rpcSay("a");
    lamp.label = "b";
    lamp.visitors.Set(0, 9);
    Destroy(lamp.SceneObject());

    const auto frames = peer->Take();
    ASSERT_THAT(IdsOf(frames), ElementsAre(kSpawn, kStateChange, kClientCall, kStateChange, kListChange, kDespawn));
    // Lamp's fields come first: level 300 as F1 3C, an empty label as 00 00, then one visitor as
    // 01 00 07. StreetLamp follows with tall 00 and two empty strings.
    EXPECT_EQ(HexDump(NetReader(frames[0].payload).Read<protocol::Spawn>().states.at(0)),
              "F1 3C 00 00 01 00 07 00 00 00 00 00");
    // Net id 2, component 0, then the dirty mask once per class. Lamp writes mask 08 and no value,
    // since bit 8 is not one of its own; StreetLamp writes 08 and the value 01.
    EXPECT_EQ(HexDump(frames[1].payload), "02 00 08 08 01");
    EXPECT_EQ(frames[2].payload, Encode(Hash("Lamp:Rpc:RpcSay"), 2, "a"));
    // Mask 02 brings the label "b" as 01 00 62. StreetLamp repeats the mask and sends street and
    // town, both empty, because they share that bit.
    EXPECT_EQ(HexDump(frames[3].payload), "02 00 02 01 00 62 02 00 00 00 00");
    // A literal pins the hash function itself. The expectations that call Hash on their own side
    // would not notice if it changed.
    EXPECT_EQ(Hash("Character:Cmd:CmdEnable"), 0x0E62F62Cu);
}

TEST_F(SessionTest, OnlyTheOwnersCommandsRunAndAuthorityCanMove) {
    Host();
    const auto first = ScriptedPeer::Join(*this);
    const auto second = ScriptedPeer::Join(*this);
    Lamp& lamp = SpawnLamp(first->connection);
    // Settling after each call fixes the order in which the two peers' commands arrive. A command
    // from the peer that is not the owner is dropped without closing its connection.
    const auto bothSay = [&] {
        for (ScriptedPeer* peer : {first.get(), second.get()}) {
            peer->Call("Lamp:Cmd:CmdSay", lamp.NetID(), "hi");
            peer->Settle();
        }
    };
    bothSay();
    NetHost::SetOwner(lamp.SceneObject(), second->connection);
    EXPECT_THAT(first->Take(kOwnership), ElementsAre(Encode(lamp.NetID(), false)));
    EXPECT_THAT(second->Take(kOwnership), ElementsAre(Encode(lamp.NetID(), true)));
    bothSay();
    // The lamp outlives its owner's connection, and authority falls to the host, which is the
    // "gained" at the end.
    NetHost::Disconnect(second->connection);
    second->Settle();

    EXPECT_THAT(lamp.heard, ElementsAre("hi from 1 at 0", "hi from 2 at 0", "gained"));
    EXPECT_FALSE(first->closed);
}

TEST_F(SessionTest, TheHostsClientHasItsShareBeforeTheNextRemoteCommand) {
    Host();
    const auto peer = ScriptedPeer::Join(*this);
    Lamp& lamp = SpawnLamp(peer->connection);
    // The command makes a client call, which the host's own client would otherwise hear in the
    // next frame. It is delivered before the second command runs, so "first" stays ahead, with
    // sender 0 because it is heard as a call and not as a command.
    peer->Call("Lamp:Cmd:CmdShout", lamp.NetID(), "first");
    peer->Call("Lamp:Cmd:CmdSay", lamp.NetID(), "second");
    peer->Settle();
    EXPECT_THAT(lamp.heard, ElementsAre("first from 0 at 0", "second from 1 at 0"));
}

TEST_F(SessionTest, AClientStartsAnObjectWithItsStateAndFollowsTheHost) {
    const auto host = JoinScriptedHost();
    // Lamp 5 belongs to this client and lamp 6 does not; the commands further down depend on that.
    host->Send(kSpawn, LampSpawn(5, 3, true));
    host->Send(kSpawn, LampSpawn(6, 0));
    host->Settle();
    const auto lamp = NetObjects::Find<Lamp>(5);
    ASSERT_TRUE(lamp);
    lamp->level.onChanged = [&] { lamp->heard.push_back("changed"); };

    // Net id 5, component 0, mask 1 for the level, and the new value 8.
    host->Send(kStateChange, 5, 0, 1, 8);
    // Operation 0 at index 0 with the value 42 leaves the list holding just 42.
    host->Send(kListChange, Hash("Lamp:List:visitors"), 5, std::uint8_t{0}, 0, 42);
    host->Call("Lamp:Rpc:RpcWhisper", 5, "not for the owner");
    host->Call("Lamp:Rpc:RpcSay", 5, "hello");
    host->Call("Lamp:Rpc:RpcPair", 5, 6);
    // No object has the id 99. The call is dropped and the session goes on, as the later steps
    // need.
    host->Call("Lamp:Rpc:RpcSay", 99, "for nobody");
    host->Settle();
    // Authority and the spawned level 3 are in place before Start runs. The whisper is missing
    // because this client owns the lamp.
    EXPECT_THAT(lamp->heard, ElementsAre("gained", "start at 3", "changed", "hello from 0 at 8"));
    EXPECT_THAT(lamp->visitors.Items(), ElementsAre(42));
    EXPECT_EQ(lamp->partner, NetObjects::Find<Lamp>(6));

    // A write on the client stays local, and a command on lamp 6 is not sent because this client
    // does not own it. One frame is left, from the command on lamp 5.
    lamp->level = 1;
    lamp->cmdSetLevel(2);
    lamp->partner->cmdSetLevel(2);
    const auto sent = host->Take();
    // This 5 is the message id of a command, not the lamp's net id.
    ASSERT_THAT(IdsOf(sent), ElementsAre(5));
    EXPECT_EQ(sent[0].payload, Encode(Hash("Lamp:Cmd:CmdSetLevel"), 5, 2));

    // A Ref turns false once its object is gone, here by a despawn and below by the end of the
    // session.
    host->Send(kDespawn, 6);
    host->Settle();
    EXPECT_FALSE(lamp->partner);
    lobby->StopSession();
    RunFrames();
    EXPECT_FALSE(lamp);
}

TEST_F(SessionTest, ALoadingClientMissesNothingAndItsSceneObjectsWaitForTheirState) {
    const auto host = JoinScriptedHost();
    // After joining, the scene's own lamp cannot be found until the host sends a spawn for it.
    EXPECT_FALSE(GameObject::Find("HallLamp"));
    auto spawn = LampSpawn(5, 3);
    // The scene id binds the spawn to the lamp that "Field" builds itself.
    spawn.sceneId = Hash("Field/FieldLamp");
    lobby->readyText = "here";
    // The spawn and the call arrive while the scene still loads. They are kept and played in order
    // once it is up, so the lamp has level 3 when it hears "early", and Start comes last.
    host->Send(kChangeScene, ChangeScene{1, "Field"});
    host->Send(kSpawn, spawn);
    host->Call("Lamp:Rpc:RpcSay", 5, "early");

    // The answer repeats the number of the scene change, here 1, so the host can tell which load
    // it belongs to.
    EXPECT_THAT(host->Take(kReady), ElementsAre(Encode(Ready{1, "here"})));
    EXPECT_THAT(GameObject::Find("FieldLamp")->GetComponent<Lamp>()->heard,
                ElementsAre("early from 0 at 3", "start at 3"));
}

TEST_F(SessionTest, PlayersGetSlotsAndAGamePlayerInEachLevel) {
    Host();
    const auto peer = ScriptedPeer::Join(*this);
    // Controller 1 takes slot 1, its repeat changes nothing, 2 takes slot 2, and 3 finds all three
    // slots full: one failure in total.
    for (const int controllerId : {1, 1, 2, 3}) peer->Send(kAddPlayer, controllerId);
    EXPECT_EQ(peer->Take(kAddPlayerFailed).size(), 1u) << "slot 0 is the host's, and a player is seated once";
    peer->Send(kRemovePlayer, 2);
    lobby->AddPlayer(1);
    peer->Take();
    EXPECT_TRUE(lobby->MemberAt(0)->IsOwnPlayer());
    EXPECT_EQ(lobby->MemberAt(1)->OwnerConnection(), peer->connection);
    EXPECT_FALSE(lobby->MemberAt(2));

    lobby->ServerChangeScene("Field");
    RunFrames(10);
    // Number 0 is from before this scene change, so the peer does not count as ready and gets no
    // game player until it sends 1.
    peer->Send(kReady, Ready{0, "stale"});
    EXPECT_EQ(peer->Take(kSpawn).size(), 4u) << "both members again, the lamp, and the host's game player";
    EXPECT_FALSE(lobby->PlayersOf(peer->connection).at(0).gamePlayer);
    peer->Send(kReady, Ready{1, "done"});
    peer->Settle();
    const Ref<GameObject> gamePlayer = lobby->PlayersOf(peer->connection).at(0).gamePlayer;
    EXPECT_THAT(NetHost::OwnedBy(peer->connection), ElementsAre(&lobby->MemberAt(1)->SceneObject(), gamePlayer));
    EXPECT_EQ(lobby->ReadyTextOf(peer->connection), "done");
    EXPECT_TRUE(ScriptedPeer::Join(*this)->closed) << "nobody joins in a level";

    lobby->ServerChangeScene("Field");
    RunFrames(10);
    peer->Send(kReady, Ready{2, ""});
    peer->Settle();
    // The game player survives a change from level to level, even to the same scene, but not the
    // return to the lobby below, where the member is the player's current object again.
    EXPECT_EQ(lobby->PlayersOf(peer->connection).at(0).gamePlayer, gamePlayer) << "a reload keeps it";

    lobby->ServerChangeScene("Hall");
    RunFrames(10);
    EXPECT_FALSE(gamePlayer);
    EXPECT_EQ(lobby->PlayersOf(peer->connection).at(0).CurrentObject(), &lobby->MemberAt(1)->SceneObject());
    // Loading "Hall" builds a Lobby again, yet the one that carries the session must be the one
    // that remains.
    EXPECT_THAT(GameObject::FindAllOfType<Lobby>(), ElementsAre(lobby));
}

TEST_F(SessionTest, OnlyAClientOfThisBuildWithAGoodTicketSeesAnything) {
    lobby->checkTicket = [](const std::string& ticket) { return ticket == "good"; };
    Host();
    // A client of another build is told why, whatever its greeting holds after the version.
    const std::pair<std::unique_ptr<ScriptedPeer>, Refusal> refused[] = {
        {ScriptedPeer::Join(*this, "bad"), Refusal::Ticket},
        {ScriptedPeer::Join(*this, "good", protocol::Version() + 1), Refusal::OtherVersion},
        {ScriptedPeer::Join(*this, "good", 1), Refusal::OtherVersion},
    };
    // The reason has to reach the peer before the connection closes, or its player would learn
    // nothing.
    for (const auto& [peer, reason] : refused) {
        EXPECT_TRUE(peer->closed);
        EXPECT_THAT(peer->Take(protocol::kRefused), ElementsAre(Encode(reason)));
    }
    // Knock connects without a greeting, so the test can send one of its own. Flipping the lowest
    // bit gives a version that surely differs, and the fields behind the ticket fit no greeting of
    // this build.
    const auto longer = ScriptedPeer::Knock(*this);
    longer->Send(protocol::kHello, protocol::Version() ^ 1, "good", 7, Vec3{1, 2, 3});
    longer->Settle();
    EXPECT_THAT(longer->Take(protocol::kRefused), ElementsAre(Encode(Refusal::OtherVersion)));

    // Connected but without a greeting, this peer must not show up among the connections.
    const auto silent = ScriptedPeer::Knock(*this);
    const auto admitted = ScriptedPeer::Join(*this, "good");
    EXPECT_THAT(NetHost::Connections(), ElementsAre(kOwnConnection, admitted->connection));
    EXPECT_EQ(NetHost::TicketOf(admitted->connection), "good");
}

TEST_F(SessionTest, AClientThatTheHostTurnsAwayKnowsWhy) {
    for (const Refusal reason : {Refusal::OtherVersion, Refusal::Ticket}) {
        SCOPED_TRACE(static_cast<int>(reason));
        const auto host = ScriptedPeer::Listen(*this);
        lobby->networkAddress = "127.0.0.1";
        lobby->networkPort = host->Port();
        Object listener;
        bool lost = false;
        NetClient::disconnected.Connect(listener, [&] { lost = true; });
        ASSERT_TRUE(lobby->StartClient());
        // The scripted host keeps going until the client has noticed the loss; the reason is read
        // only after that.
        host->Refuse(reason, [&] { return lost; });
        ASSERT_TRUE(lost);
        EXPECT_EQ(NetClient::RefusedFor(), reason);
        lobby->StopSession();
    }
    // StopSession clears the reason, so a later attempt does not start with an old one.
    EXPECT_EQ(NetClient::RefusedFor(), Refusal::None);
}

// A host that dies says nothing, and the link itself gives up only after a long silence: the client can tell how long
// its host has been quiet, counting the link's own acknowledgements, and a word from the host ends the count.
TEST_F(SessionTest, AClientKnowsHowLongItsHostHasBeenSilent) {
    EXPECT_EQ(NetClient::SilentMs(), 0) << "not connected";
    const auto host = JoinScriptedHost();
    host->Settle();
    RunFrames(3);  // what the host last sent is in
    constexpr int kQuietMs = 300;
    // The silence is measured in real time, which RunFrames alone does not spend. sleep_for waits
    // at least as long as it is told, so the lower bound holds on a slow machine too.
    std::this_thread::sleep_for(std::chrono::milliseconds(kQuietMs));
    RunFrames(3);
    EXPECT_GE(NetClient::SilentMs(), kQuietMs);
    host->Settle();
    EXPECT_LT(NetClient::SilentMs(), kQuietMs);
}

TEST_F(SessionTest, MalformedDataCostsOnlyItsSenderTheConnection) {
    Host();
    const auto bystander = ScriptedPeer::Join(*this);
    const auto command = [](auto... values) { return Frame::Encode(kCommand, Encode(values...)); };
    const auto setLevel = Hash("Lamp:Cmd:CmdSetLevel");
    // In order: a size of 65535 with one byte behind it, a packet too short for a frame header, a
    // missing argument, one argument too many, an id that no command has, a string over the limit
    // of 32767 bytes, a negative controller, and a motion that ends after its net id.
    const std::function<Bytes(NetId)> attacks[] = {
        [](NetId) { return ParseHexDump("FF FF 05 00 01"); },
        [](NetId) { return ParseHexDump("00"); },
        [&](NetId id) { return command(setLevel, id); },
        [&](NetId id) { return command(setLevel, id, 1, 1); },
        [&](NetId id) { return command(12345, id); },
        [&](NetId id) { return command(Hash("Lamp:Cmd:CmdSetLabel"), id, Bytes(40000)); },
        [](NetId) { return Frame::Encode(kAddPlayer, Encode(-1)); },
        [](NetId id) { return Frame::Encode(kMotion, Encode(id)); },
    };
    for (const auto& attack : attacks) {
        const auto attacker = ScriptedPeer::Join(*this);
        Lamp& lamp = SpawnLamp(attacker->connection);
        SCOPED_TRACE(HexDump(attack(lamp.NetID())).substr(0, 60));
        attacker->SendPacket(attack(lamp.NetID()));
        // A valid command follows directly. Level 0 at the end shows that nothing sent after the
        // malformed packet was run.
        attacker->Call("Lamp:Cmd:CmdSetLevel", lamp.NetID(), 9);
        attacker->Settle();
        EXPECT_TRUE(attacker->closed);
        EXPECT_EQ(lamp.level, 0);
    }

    const auto bloater = ScriptedPeer::Join(*this);
    auto& bloated = SpawnLamp<StreetLamp>(bloater->connection, "StreetLamp");
    // Each string is within the limit of 32767, but all three share a dirty bit and travel in one
    // state change. Together they pass the 65535 bytes that a frame can hold, which costs the
    // owner its connection.
    bloated.label = bloated.street = bloated.town = std::string(30000, 'x');
    bloater->Settle();
    EXPECT_TRUE(bloater->closed);

    bystander->Settle();
    EXPECT_THAT(NetHost::Connections(), ElementsAre(kOwnConnection, bystander->connection));
}

TEST_F(SessionTest, StrayDatagramsDoNotHoldUpAPlayersCommand) {
    Host();
    const auto peer = ScriptedPeer::Join(*this);
    Lamp& lamp = SpawnLamp(peer->connection);
    peer->Settle();

    const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in host{AF_INET, htons(NetHost::Port()), {htonl(INADDR_LOOPBACK)}, {}};
    // The fixed seed gives the same noise in every run. std::ref below keeps one generator
    // advancing; a copy for each call would start every datagram with the same bytes.
    std::mt19937 random(3);
    for (int i = 0; i < 20; ++i) {
        // Sizes run through empty, larger than a usual packet, a few bytes and medium, five times
        // each.
        Bytes noise(std::array{0, 5000, 3, 80}[i % 4]);
        std::generate(noise.begin(), noise.end(), std::ref(random));
        sendto(stranger, noise.data(), noise.size(), 0, reinterpret_cast<const sockaddr*>(&host), sizeof host);
    }
    close(stranger);

    peer->Call("Lamp:Cmd:CmdSetLevel", lamp.NetID(), 9);
    EXPECT_TRUE(RunUntilInRealTime([&] { return lamp.level == 9; }));
    EXPECT_THAT(NetHost::Connections(), ElementsAre(kOwnConnection, peer->connection));
}

class SmootherTest : public SessionTest {
public:
    // The Lamp is there because SpawnLamp instantiates by that type. Without gravity, the body
    // moves only as the owner's motions tell it.
    SmootherTest() {
        Templates::Register("Runner", [](GameObject& root) {
            root.AddComponent<Lamp>();
            root.AddComponent<PositionSmoother>();
            root.AddComponent<Rigidbody>().gravityScale = 0;
        });
        Host();
        owner = ScriptedPeer::Join(*this);
        watcher = ScriptedPeer::Join(*this);
        runner = SpawnLamp(owner->connection, "Runner").SceneObject();
    }

    // Position and velocity agree: 6 units a second over 0.02 s is 0.12 a step. Step 10 is time
    // 100.2 at x = start + 1.2. A higher `teleports` marks a jump that is not to be smoothed.
    Motion RunningAt(int step, int teleports = 0, float start = 0) const {
        return {.netId = NetObjects::IdOf(runner),
                .teleports = static_cast<std::uint8_t>(teleports),
                .time = 100 + step * 0.02,
                .position = {start + static_cast<float>(step) * 0.12f, 0, 0},
                .velocity = {6, 0}};
    }

    std::unique_ptr<ScriptedPeer> owner;
    std::unique_ptr<ScriptedPeer> watcher;
    Ref<GameObject> runner;
};

TEST_F(SmootherTest, ACopyMovesEvenlyThoughPacketsAreLostAndBunched) {
    std::mt19937 random(1);
    int sent = 0;
    for (int step = 0; step < 150; ++step) {
        // The sender lags by 0 to 2 steps at random. If 7 is next and step 8 draws a lag of 2,
        // nothing goes out; if step 9 draws 0, then 7, 8 and 9 leave together. Motions 5, 15, 25
        // and so on are lost.
        for (const int due = step - static_cast<int>(random() % 3); sent <= due; ++sent) {
            if (sent % 10 != 5) owner->Send(kMotion, RunningAt(sent));
        }
        owner->Settle();
        const float before = runner->Position().x;
        RunSteps();
        // The first 20 steps let the copy find its pace. After that it may trail the owner by
        // about six steps, but each step must still cover close to 0.12.
        if (step < 20) continue;
        ASSERT_NEAR(runner->Position().x - before, 0.12f, 0.015f) << "step " << step;
        ASSERT_NEAR(runner->Position().x, static_cast<float>(step) * 0.12f, 0.75f);
        ASSERT_EQ(runner->GetComponent<Rigidbody>()->Velocity(), Vec2(6, 0));
    }
    watcher->Settle();
    // At least 133 motions were sent, so most must be passed on to the watcher, while the owner
    // gets none of its own back.
    EXPECT_GT(watcher->motions.size(), 100u);
    EXPECT_THAT(owner->motions, IsEmpty());
}

TEST_F(SmootherTest, ATeleportIsAJumpAndForgedPositionsAreIgnored) {
    const auto play = [&](ScriptedPeer& sender, const Motion& motion) {
        sender.Send(kMotion, motion);
        sender.Settle();
        RunSteps();
        return runner->Position().x;
    };
    play(*owner, RunningAt(0));
    // The raised count makes the copy jump straight to 4 + 0.12 instead of gliding there.
    EXPECT_NEAR(play(*owner, RunningAt(1, 1, 4)), 4.12f, 0.01f);

    // First a sender that does not own the runner, then the owner with a position that is no
    // number: neither moves it.
    EXPECT_NEAR(play(*watcher, RunningAt(2, 2, 50)), 4.12f, 0.01f);
    EXPECT_NEAR(play(*owner, RunningAt(2, 2, NAN)), 4.12f, 0.01f);

    // With the velocity at zero nothing drifts, so the last check can ask for exactly -3. The
    // motion there still carries count 1, which the host's own teleport has outdated.
    runner->GetComponent<Rigidbody>()->SetVelocity({});
    runner->GetComponent<PositionSmoother>()->Teleport({-3, 0, 0});
    EXPECT_EQ(play(*owner, RunningAt(3, 1, 4)), -3) << "a position from before the teleport does not pull it back";
}

}  // namespace
}  // namespace tarnwick
