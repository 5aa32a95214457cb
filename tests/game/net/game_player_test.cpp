/*
 * Exercises the networked objects of a running match from both ends of the connection: game
 * players and what they own, the tracker that holds a match back until every device has reported,
 * and the surrogate that shares a few values. Most tests host a match and let scripted devices
 * send commands, then look at the host's objects, its log or the bytes a device received. The last
 * one swaps the roles and runs as a client of a scripted host. Messages need a Settle() or some
 * frames before their effect can be checked.
 */
#include "game/net/game_player.h"

#include "content/animals/character_template.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "game/character/character.h"
#include "game/core/events/player_events.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/party_pick_cursor.h"
#include "game/frame/game_tuning.h"
#include "game/net/network_player_tracker.h"
#include "game/net/network_surrogate.h"
#include "game/net/player.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using GamePlayerTest = HostedTest;
using TrackerTest = HostedTest;
using SurrogateTest = HostedTest;

// Instantiating alone leaves an object unknown to the network; the spawn is what gives it the net
// id that the tests address it by.
template <class T>
T& SpawnFromTemplate(const char* name) {
    T& made = Instantiate<T>(Templates::Get(name));
    NetHost::Spawn(made.SceneObject());
    return made;
}

// Writes the component's full state, not just its changes, and returns it as hex text, so that a
// mismatch can be read byte by byte.
std::string FullStateOf(const NetComponent& component) {
    NetWriter writer;
    component.WriteState(writer, NetComponent::StateForm::Full);
    return HexDump(writer.Data());
}

TEST_F(GamePlayerTest, EachTakesOverItsLobbyPlayersNameHandicapAndController) {
    HostLocally(2);
    // The handicap is set on the lobby player before the level is entered, because the game player
    // takes it over when it is made.
    lobby->GetLobbyPlayer(2)->SetPlayerHandicap(40);
    EnterLevel();

    GamePlayer& player = *lobby->playerTracker->GetGamePlayer(2);
    EXPECT_TRUE(player.IsLocalPlayer() && player.initializedByLocalPlayer && player.control);
    EXPECT_EQ(player.localPlayer->number, 2);
    EXPECT_EQ(player.playerColor, GameTuning::Instance().playerColors[1]);
    // The whole state is compared, so a field that is added, dropped or moved in what goes over
    // the network fails here. The colour is encoded from the live value and the rest is spelled
    // out.
    EXPECT_EQ(FullStateOf(player), "00 00 02 02 02 00 00 00 08 00 50 6C 61 79 65 72 20 32 00 00 " +
                                       HexDump(Encode(player.playerColor.Get())) + " 00 00 00 00 28 01");

    EventLog<GamePlayerRemovedEvent> removed;
    player.RemovePlayer();
    RunFrames();
    EXPECT_TRUE(player.localPlayer->loggedOut);
    ASSERT_EQ(removed.events.size(), 1u);
    EXPECT_EQ(removed.events[0].playerNetworkNumber, 2);
}

// The host creates all three objects and hands them to player 2, who sits on the device. Character
// and cursor change their owner to that connection, while the party pick cursor is only linked to
// the player.
TEST_F(GamePlayerTest, ACharacterAndACursorGoToThePlayersDeviceButAPartyCursorKeepsItsOwner) {
    HostOnline();
    const auto device = JoinDevice();
    EnterLevel("BareLevel", {device.get()});
    GamePlayer& player = *lobby->playerTracker->GetGamePlayer(2);
    auto& character = SpawnFromTemplate<Character>(kCharacterTemplate);
    auto& cursor = SpawnFromTemplate<Cursor>(kLobbyCursorTemplate);
    auto& pickCursor = SpawnFromTemplate<PartyPickCursor>(kPartyPickCursorTemplate);

    player.cmdAssignCharacter(character.SceneObject(), 2, 1);
    player.cmdAssignCursor(cursor.SceneObject(), 2, 1);
    player.cmdAssignCursor(pickCursor.SceneObject(), 2, 1);
    // Assigning nothing is harmless: the checks below still find the cursor assigned before. The
    // pick cursor does not take its place in cursorNetID either.
    player.cmdAssignCursor(nullptr, 2, 1);
    RunFrames();
    EXPECT_FALSE(player.IsLocalPlayer());
    EXPECT_EQ(character.OwnerConnection(), device->connection);
    EXPECT_EQ(cursor.OwnerConnection(), device->connection);
    EXPECT_EQ(pickCursor.OwnerConnection(), kNoConnection);
    EXPECT_EQ(player.cursorNetID, cursor.NetID());
    EXPECT_TRUE(character.picked && character.associatedGamePlayer && cursor.associatedGamePlayer);
    EXPECT_TRUE(player.partyPickCursor && pickCursor.associatedGamePlayer);

    // Removing the cursor takes it from the player and from the device's connection, but the
    // object itself lives on.
    player.cmdRemoveCursor();
    EXPECT_FALSE(player.cursorInstance);
    EXPECT_EQ(cursor.OwnerConnection(), kNoConnection);
}

TEST_F(TrackerTest, TheBarriersFallAsEachDeviceReportsOrLeaves) {
    HostOnline();
    const auto device = JoinDevice();
    NetworkPlayerTracker& tracker = *lobby->playerTracker;
    EXPECT_EQ(TakeMessages<MsgNetworkClientConnected>(*device).size(), 1u);
    // After the leading values, each of the two seats adds its lobby player's net id, a 0 and its
    // number. The 0 stands where no game player exists yet.
    EXPECT_EQ(FullStateOf(tracker),
              HexDump(Encode(0, std::uint8_t{2}, std::uint8_t{0}, lobby->GetLobbyPlayer(1)->NetID(), 0, 1,
                             lobby->GetLobbyPlayer(2)->NetID(), 0, 2)));
    EXPECT_TRUE(tracker.WaitingForGamePlayerInit());
    EXPECT_FALSE(tracker.WaitingForLobbyPlayerInit() || tracker.WaitingForSceneInit() ||
                 tracker.WaitingForSetupStart());

    EnterLevel("BareLevel", {device.get()});
    EXPECT_FALSE(tracker.WaitingForIDs() || tracker.WaitingForGamePlayerInit());
    EXPECT_EQ(tracker.NumPlayers(), 2);
    // The host's player reports both steps itself, so from here on only the device can hold a
    // barrier up.
    tracker.GetGamePlayer(1)->cmdSetSceneInitDone(true);
    tracker.GetGamePlayer(1)->cmdSetupStartDone();
    EXPECT_TRUE(tracker.WaitingForSceneInit());
    device->Call("GamePlayer:Cmd:CmdSetSceneInitDone", tracker.GetPlayerInfo(2).gameNetId, true);
    device->Settle();
    EXPECT_FALSE(tracker.WaitingForSceneInit());
    EXPECT_TRUE(tracker.WaitingForSetupStart());

    // The device never reports the end of its setup. Its departure must lift that barrier, or the
    // host would wait for good.
    NetHost::Disconnect(device->connection);
    RunFrames(3);
    EXPECT_FALSE(tracker.WaitingForSetupStart() || tracker.GetLobbyPlayer(2));
    tracker.RemoveGamePlayer(1);
    // No player 4 exists, so this removal changes nothing. What remains is the host's entry, whose
    // game net id is back at 0.
    tracker.RemoveGamePlayer(4);
    EXPECT_THAT(tracker.GetAllGameNetIDs(), testing::ElementsAre(0));
}

// The challenge board's buttons act for the whole room: a guest's machine may not press them for everybody.
TEST_F(GamePlayerTest, OnlyTheRoomsOwnerLeadsAChallengeOnOrOut) {
    HostOnline();
    const auto owner = JoinDevice();
    const auto guest = JoinDevice();
    EnterLevel("BareLevel", {owner.get(), guest.get()});
    NetworkPlayerTracker& tracker = *lobby->playerTracker;
    // The first device to join owns the room, so player 2 may press the buttons and player 3 may
    // not.
    ASSERT_TRUE(lobby->IsRoomOwnerOrHost(lobby->GetLobbyPlayer(2)->OwnerConnection()));
    for (const char* command : {"CmdRetryButton", "CmdLobbyButton"}) {
        guest->Call(std::string("GamePlayer:Cmd:") + command, tracker.GetPlayerInfo(3).gameNetId);
        guest->Settle();
        EXPECT_EQ(Logged(fmt::format("Dropped {} from connection", command)), 1) << command;
        // The line about the drop contains the command's name itself, so a count of 1 means that
        // nothing else was logged and the command did not run.
        EXPECT_EQ(Logged(command), 1) << command;
    }
    owner->Call("GamePlayer:Cmd:CmdRetryButton", tracker.GetPlayerInfo(2).gameNetId);
    owner->Settle();
    // One line comes from the guest's dropped call and one from the owner's call that went
    // through.
    EXPECT_EQ(Logged("CmdRetryButton"), 2);
}

TEST_F(TrackerTest, APlayerThatIsDestroyedBeforeItIsSpawnedDoesNotHoldTheMatchUp) {
    HostOnline();
    auto& player = Instantiate<GamePlayer>(Templates::Get("GamePlayer"));
    player.networkNumber = 3;
    // The player is added to the tracker without being spawned, so it has no net id and the
    // tracker keeps waiting for one. Destroying it must take its entry away too, which leaves the
    // host as the only player.
    lobby->playerTracker->AddGamePlayer(player);
    RunFrames(2);
    EXPECT_TRUE(lobby->playerTracker->WaitingForIDs());
    Destroy(player.SceneObject());
    RunFrames(2);
    EXPECT_FALSE(lobby->playerTracker->WaitingForIDs());
    EXPECT_EQ(lobby->playerTracker->NumPlayers(), 1);
}

TEST_F(SurrogateTest, TheHostAppliesAForwardedWriteToTheHolderThatItNames) {
    using Change = MsgSetNetworkSurrogateVal;
    HostOnline();
    const auto device = JoinDevice();
    auto& holder = SpawnFromTemplate<NetworkSurrogate>("NetworkSurrogate");
    auto& other = SpawnFromTemplate<NetworkSurrogate>("NetworkSurrogate");
    // Discards what the device has received so far, so that the later Take only sees the answer to
    // its own message.
    device->Take();

    SendMessage(*device, Change{holder.NetID(), Change::kString, true, 5, 1, "a"});
    device->Settle();
    RunFrames(2);
    // The message also carries a bool, an int and a float, but its value type names the string.
    // The state change sent out therefore holds the text alone.
    const Bytes onlyTheString = Encode(holder.NetID(), 0, 8, "a");
    EXPECT_THAT(device->Take(protocol::kStateChange), testing::Contains(onlyTheString));

    holder.SetBoolVal(true);
    holder.SetIntVal(7);
    holder.SetFloatVal(2);
    EXPECT_EQ(FullStateOf(holder), "01 07 00 00 00 40 01 00 61");
    SendMessage(*device, Change{.netSurrogateId = holder.NetID(), .valueType = Change::kTrigger});
    device->Settle();
    RunFrames(2);
    // Reading the trigger uses it up: the first call gives true, the second false.
    EXPECT_TRUE(holder.TriggerVal());
    EXPECT_FALSE(holder.TriggerVal());
    EXPECT_FALSE(other.TriggerVal());
    EXPECT_EQ(other.StringVal(), "");
}

// The client's copy starts with the int value 3. Writing 4 sends a request to the host and leaves
// the copy as it is, since only the host's answer may change it. Once isTwoWay is off, writing 5
// sends nothing, so the host finds exactly one message.
TEST_F(SurrogateTest, AClientForwardsItsWriteAndKeepsTheOldValue) {
    const auto host = JoinScriptedHost();
    host->Send(protocol::kSpawn,
               protocol::Spawn{9, 0, "NetworkSurrogate", {}, false, -1, {Encode(false, 3, 0.0f, "")}});
    host->Settle();
    NetworkSurrogate& holder = *NetObjects::Find<NetworkSurrogate>(9);

    holder.SetIntVal(4);
    holder.isTwoWay = false;
    holder.SetIntVal(5);
    EXPECT_EQ(holder.IntVal(), 3);
    EXPECT_THAT(host->Take(67), testing::ElementsAre(ParseHexDump("09 02 00 04 00 00 00 00 00 00")));
}

}  // namespace
}  // namespace tarnwick
