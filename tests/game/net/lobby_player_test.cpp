/*
 * Drives LobbyPlayer from both ends of the wire. In most tests this game hosts, and scripted
 * devices join it and send raw commands; in others a scripted host seats this game as player 2,
 * and the test reads what it sends. Reading a peer's messages also removes them, so tests drain a
 * peer before the step they want to observe. Online, the host's own player is number 1, and
 * devices get 2, 3 and so on in the order they join, the first of them owning the room. Many
 * effects land only after some frames, so requests are followed by Settle or RunFrames before
 * anything is checked.
 */
#include <random>

#include "content/animals/character_template.h"
#include "engine/core/collections.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/storage/lzma.h"
#include "engine/text/localization.h"
#include "game/character/character.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/lobby_cursor.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/input/touch_controller.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player_manager.h"
#include "game/net/shared_room_info.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/data_manager.h"
#include "game/services/room_manager.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using Status = LobbyPlayer::Status;

class LobbyPlayerTest : public HostedTest {
public:
    // Dereferences the lookup unchecked, so the number must already be seated. A test that asks
    // whether a player exists calls lobby->GetLobbyPlayer itself.
    LobbyPlayer& PlayerNumbered(int number) { return *lobby->GetLobbyPlayer(number); }

    // Sends the command to the object of the given player and waits until the host has handled it,
    // so the caller can check the result at once. Device and number are independent, and nothing
    // here ties a device to its own player.
    template <class... Args>
    void Ask(ScriptedPeer& device, int number, const std::string& command, const Args&... args) {
        device.Call("LobbyPlayer:Cmd:" + command, PlayerNumbered(number).NetID(), args...);
        device.Settle();
    }

    /// The arguments of each call with that id which the peer has received.
    static std::vector<Bytes> TakeCalls(ScriptedPeer& peer, MessageId kind, std::uint32_t id) {
        // Every message of this kind is taken from the peer, and those with another id are
        // dropped. A second call for a different id therefore finds nothing that arrived before
        // the first.
        std::vector<Bytes> calls;
        for (const Bytes& payload : peer.Take(kind)) {
            NetReader reader(payload);
            // Reading the address consumes both the call's id and the object's net id, so what
            // remains is exactly the arguments.
            if (reader.Read<protocol::MemberAddress>().memberId != id) continue;
            calls.emplace_back(reader.Rest().begin(), reader.Rest().end());
        }
        return calls;
    }

    // The animal is set before the spawn, so whatever the spawn triggers already sees the right
    // kind.
    static Character& SpawnAnimal(Animals animal) {
        auto& character = Instantiate<Character>(Templates::Get(kCharacterTemplate));
        character.animalType = animal;
        NetHost::Spawn(character.SceneObject());
        return character;
    }

    /// Seats this game as player 2 of a scripted host.
    static LobbyPlayer& TakeSeat(ScriptedPeer& host) {
        // The prototype writes the full state that a host's spawn message would carry, which saves
        // spelling the bytes out by hand.
        auto& model = *Templates::Get("LobbyPlayer").Prototype().GetComponent<LobbyPlayer>();
        model.networkNumber = 2;
        NetWriter writer;
        model.WriteState(writer, NetComponent::StateForm::Full);
        Bytes state = writer.Data();
        // Slots count from 0 and player numbers from 1, so player 2 sits in slot 1. Likewise the
        // state of player 3 in the relay tests opens with 02.
        state[0] = 1;  // the slot
        host.Send(protocol::kSpawn, protocol::Spawn{7, 0, "LobbyPlayer", {}, true, 1, {state}});
        host.Settle();
        // 7 is the net id given in the spawn message above. The client tests use the same 7 when
        // they call this player or compare its commands.
        return *NetObjects::Find<LobbyPlayer>(7);
    }

    /// A hub with one slot's door and no terminal, as a dedicated host has it.
    static CustomLevelPortal& AddHubWithOnePortal() {
        GameObject& object = GameObject::Create("Hub");
        object.SetActive(false);
        auto& portal = object.AddChild("Portal").AddComponent<CustomLevelPortal>();
        auto& hub = object.AddComponent<LevelSelectController>();
        // With a single portal, index 0 is the only one that exists. The room test relies on this
        // when it tries -1, 1 and a huge index.
        hub.snapshotPortals = {portal};
        LevelSelectController::lastInstance = hub;
        return portal;
    }
};

TEST_F(LobbyPlayerTest, EachPlayerOfADeviceGetsItsOwnLobbyPlayerAndReleasesItOnLeaving) {
    EventLog<LobbyPlayerCreatedEvent> created;
    HostLocally(2);
    EXPECT_EQ(created.events.size(), 2u);
    for (const int number : {1, 2}) {
        const LobbyPlayer& player = PlayerNumbered(number);
        EXPECT_TRUE(player.initialized && player.initializedByLocalPlayer && player.isHost);
        EXPECT_EQ(player.localNumber, number);
        EXPECT_EQ(player.mainUser, number == 1);
        EXPECT_EQ(player.playerName, number == 1 ? "Player 1" : "Player 2");  // the tests' account has no nickname
        // This is 25 / 3 as a double. EXPECT_EQ allows no tolerance, so a value that had passed
        // through a float would fail here.
        EXPECT_EQ(player.skillStdDev, 8.333333333333334);
        EXPECT_EQ(PlayerManager::Instance().GetPlayer(number)->assocLobbyPlayer, lobby->GetLobbyPlayer(number));
    }
    EXPECT_EQ(Logged("joined the lobby"), 0);

    // Player 2 is put on the touch controller first, so that the check after the removal shows the
    // controller being released and not merely never used.
    GameState::Instance().touchController->AddPlayer(2);
    PlayerNumbered(2).RemoveFromSession();
    RunFrames(3);
    EXPECT_EQ(PlayerManager::Instance().NumPlayers(), 1);
    EXPECT_FALSE(GameState::Instance().touchController->ControlsPlayer(2));
    EXPECT_EQ(lobby->playerTracker->NumPlayers(), 1);
}

TEST_F(LobbyPlayerTest, AClientAnnouncesItselfWithTheseBytesAndThenReportsItsQualityEachSecond) {
    const auto host = JoinScriptedHost();
    DataManager::Instance().selfPlayerId = "u";
    // The nickname "Al" appears nowhere but in this list, so finding it in the name command proves
    // that the client looks itself up in the room by number and account. Both must be set before
    // TakeSeat, since the announcements follow from the spawn.
    RoomManager::Instance().curRoomData.emplace().allPlayerInfo.allPlayer = {{2, "u", "Al"}};
    TakeSeat(*host);
    RunFrames(3);

    std::vector<std::string> commands;
    for (const Bytes& payload : host->Take(protocol::kCommand)) commands.push_back(HexDump(payload));
    // ElementsAre fixes the order and the count as well as the bytes: a command that is added,
    // dropped or moved fails the test.
    EXPECT_THAT(commands, testing::ElementsAre("FB 95 B5 75 44 07 01",           // local number
                                               "FB CA 50 16 1E 07 01 00 75",     // user id
                                               "FB FA 61 18 E0 07 02 00 41 6C "  // name
                                               "00 00 00 00 00 00 39 40 AB AA AA AA AA AA 20 40 00 00 00 05 00 00 00",
                                               "FB E8 A2 E2 E0 07 01",  // the device, by its connection
                                               "FB AF 5E 5A EF 07 01",  // main user
                                               "FB 5E FD 6B C1 07 02",  // join message
                                               "FB 6C 82 80 CC 07"));   // initialised
    // Two whole seconds give two reports. The extra tenth keeps the second one from depending on
    // how the last frame falls.
    RunSeconds(2.1);
    EXPECT_EQ(TakeMessages<MsgConnectionQuality>(*host).size(), 2u);
}

// Other tests call by name, and the id comes from hashing names such as
// "LobbyPlayer:Cmd:CmdSetUpPortalTransfer". A rename made on both sides would go unnoticed there,
// but peers that still use the old id would no longer be understood. Literal ids catch that.
TEST_F(LobbyPlayerTest, EveryCallKeepsItsIdOnTheWire) {
    // The ids can be read from the template's prototype, so this test needs neither a session nor
    // a spawned player.
    const auto& p = *Templates::Get("LobbyPlayer").Prototype().GetComponent<LobbyPlayer>();
    const std::pair<const NetCall&, std::uint32_t> calls[] = {
        {p.cmdSetSteamId, 0x4C85EB80},
        {p.cmdSetNodeId, 0xE0E2A2E8},
        {p.cmdSetPlayerHandicap, 0x6E6DA304},
        {p.cmdSetCursorInstance, 0x0A0C3F56},
        {p.cmdSetCharacterInstance, 0x98BA09B3},
        {p.cmdAssignCursor, 0x0950D33C},
        {p.cmdRemoveCursor, 0x61968711},
        {p.cmdAssignCharacter, 0x487D2983},
        {p.cmdRemoveCharacter, 0x9FD7698E},
        {p.cmdSwitchToCursor, 0xBAA8855C},
        {p.cmdSendCharUnpicked, 0xE834780E},
        {p.cmdPlayerPickedCharacter, 0xC402A931},
        {p.cmdRequestPickCharacter, 0x6C4608D0},
        {p.cmdSetOutfitsFromArray, 0x7885E26A},
        {p.cmdSetPlayerStatus, 0x4CEAAA3E},
        {p.cmdSetAccountId, 0x58650DF2},
        {p.cmdSetHasVerifiedSocialAccount, 0x5EAEE529},
        {p.cmdIShouldNotBeHere, 0x0E84FE01},
        {p.cmdGetPlaceables, 0x2546C271},
        {p.cmdSetGameModel, 0x46219A2C},
        {p.cmdSendAddPlayerInfo, 0x513A6C51},
        {p.cmdSetCustomMap, 0x6B835400},
        {p.cmdSetPopulated, 0xE688E88F},
        {p.cmdHostIndex, 0x9A9C9953},
        {p.rpcSetCursorInstance, 0x5D1B8240},
        {p.rpcSetCharacterInstance, 0x55B5E689},
        {p.rpcAssignCursor, 0x0E49E612},
        {p.rpcRemoveCursor, 0x668F99E7},
        {p.rpcAssignCharacter, 0xFD741EED},
        {p.rpcRemoveCharacter, 0x54CE5EF8},
        {p.rpcSwitchToCharacter, 0x27CE064D},
        {p.rpcSwitchToCursor, 0x65A83AB2},
        {p.rpcClearInstances, 0xEB67BC5E},
        {p.rpcShowJoinMessage, 0x9CAE9C33},
        {p.rpcRequestPickResponse, 0x8F332624},
        {p.rpcPlaceables, 0x7D1135DF},
        {p.rpcUpdateRoomInfo, 0x673FC5BF},
    };
    // The rows carry no names, so a failure prints the expected id in hex, ready to be found in
    // the table.
    for (const auto& [call, id] : calls) EXPECT_EQ(call.Id(), id) << std::hex << id;
}

TEST_F(LobbyPlayerTest, TheFirstRequestForAnAnimalWinsAndTheHostsOwnIsForItAlone) {
    HostOnline();
    const auto first = JoinDevice();
    const auto second = JoinDevice();
    Character& sheep = SpawnAnimal(Animals::SHEEP);
    Character& invisible = SpawnAnimal(Animals::HostUse);
    // The inbox is emptied before the request, which makes at(0) the answer to this request and
    // not to an earlier one. The answer holds the player's number and then the verdict: "02 01"
    // grants player 2, "03 00" refuses player 3.
    const auto answers = [&](ScriptedPeer& device, int number, NetId id, Animals animal) {
        device.Take();
        Ask(device, number, "CmdRequestPickCharacter", id, animal);
        return HexDump(TakeCalls(device, protocol::kClientCall, 0x8F332624).at(0));
    };

    EXPECT_EQ(answers(*first, 2, sheep.NetID(), Animals::SHEEP), "02 01");
    EXPECT_EQ(answers(*second, 3, sheep.NetID(), Animals::SHEEP), "03 00");
    EXPECT_EQ(answers(*second, 3, sheep.NetID(), Animals::RACCOON), "03 00") << "a false claim";
    // No object has the net id 999, so the host must answer with a refusal even when the lookup
    // finds nothing.
    EXPECT_EQ(answers(*second, 3, 999, Animals::RACCOON), "03 00");
    EXPECT_EQ(answers(*second, 3, invisible.NetID(), Animals::HostUse), "03 00");
    // This skips the request and tries to assign the character directly. The check below that
    // player 3 has no characterInstance covers this way round the refusal too.
    Ask(*second, 3, "CmdAssignCharacter", invisible.NetID(), 3, 1, true);
    EXPECT_EQ(sheep.OwnerConnection(), first->connection);
    EXPECT_EQ(PlayerNumbered(2).pickedAnimal, Animals::SHEEP);
    EXPECT_FALSE(PlayerNumbered(3).characterInstance);

    // The host asks through the method itself, with no device involved, and gets the animal that
    // was refused to player 3 above.
    EXPECT_TRUE(PlayerNumbered(1).RequestPickCharacter(invisible));
    RunFrames(2);
    EXPECT_EQ(PlayerNumbered(1).pickedAnimal, Animals::HostUse);
    EXPECT_EQ(PlayerNumbered(1).playerStatus, Status::CHARACTER);

    // Giving the sheep back frees it: the same request by player 3 that was refused at the start
    // is now granted.
    Ask(*first, 2, "CmdRemoveCharacter");
    EXPECT_EQ(answers(*second, 3, sheep.NetID(), Animals::SHEEP), "03 01");
}

TEST_F(LobbyPlayerTest, APlayerPicksAndGivesUpButNotDuringAVoteOrInAMenu) {
    HostLocally();
    LobbyPlayer& player = PlayerNumbered(1);
    auto& cursor = Instantiate<LobbyCursor>(Templates::Get(kLobbyCursorTemplate));
    NetHost::Spawn(cursor.SceneObject());
    player.cmdAssignCursor(cursor.SceneObject(), 1, 1);
    Character& sheep = SpawnAnimal(Animals::SHEEP);
    RunFrames(2);
    EXPECT_EQ(cursor.associatedLobbyPlayer, lobby->GetLobbyPlayer(1));
    // In a local game even the host is refused this animal, although the online host in the test
    // above may take it.
    EXPECT_FALSE(player.RequestPickCharacter(SpawnAnimal(Animals::HostUse)));

    EXPECT_TRUE(player.RequestPickCharacter(sheep));
    EXPECT_FALSE(player.RequestPickCharacter(SpawnAnimal(Animals::RACCOON))) << "one is pending";
    RunFrames(2);
    ASSERT_EQ(player.playerStatus, Status::CHARACTER);
    EXPECT_TRUE(sheep.picked && sheep.Enabled());
    EXPECT_EQ(player.localPlayer->controller->GetFirstAssociatedCharacter(), Animals::SHEEP);

    // Back held for the give-up's time, or let go after `heldFor` real seconds.
    const auto givesUp = [&](float heldFor = LobbyPlayer::kGiveUpHold + 0.1f) {
        InputEvent press(1, InputKey::Suicide, true, true);
        player.ReceiveEvent(press);
        // Seconds become frames at 60 to the second, with the fraction cut off: 0.1 gives 6
        // frames.
        RunFrames(static_cast<int>(heldFor * 60));
        InputEvent release(1, InputKey::Suicide, false, true);
        player.ReceiveEvent(release);
        return player.characterUnpickRequested;
    };
    SendToAll(MsgLobbyVoting{true});
    RunFrames();
    EXPECT_FALSE(givesUp());
    // The vote has to end before the menu case. Otherwise its refusal could still come from the
    // vote and would say nothing about inMenu.
    SendToAll(MsgLobbyVoting{false});
    RunFrames();
    sheep.inMenu = true;
    EXPECT_FALSE(givesUp());
    sheep.inMenu = false;
    EXPECT_FALSE(givesUp(0.1f)) << "a press alone, as one more than the tablet needed, gives nothing up";
    EXPECT_FALSE(givesUp(LobbyPlayer::kGiveUpHold - 0.15f));
    // With vote and menu out of the way, the full hold works. This also shows that the refusals
    // above came from their own conditions and not from a badly simulated press.
    EXPECT_TRUE(givesUp());

    RunFrames(2);
    EXPECT_EQ(player.playerStatus, Status::CURSOR);
    EXPECT_EQ(player.pickedAnimal, Animals::NONE);
    EXPECT_FALSE(sheep.picked || player.characterInstance || sheep.associatedLobbyPlayer);
    EXPECT_FALSE(player.RequestPickCharacter(sheep)) << "the hub has not confirmed yet";
    // The sheep is already free by now, yet a new pick stays refused until this confirmation, here
    // called by hand, has arrived.
    player.OnCharUnpickedConfirmed();
    EXPECT_TRUE(player.RequestPickCharacter(sheep));
}

TEST_F(LobbyPlayerTest, OnlyTheOwnerChangesTheRoomAndOnlyTheHostChoosesTheOwner) {
    HostOnline();
    const auto owner = JoinDevice();
    const auto guest = JoinDevice();
    CustomLevelPortal& portal = AddHubWithOnePortal();
    // A reference, not a copy, so the later checks see what the commands have saved in the
    // meantime.
    const auto& saved = StatTracker::Instance().GetSaveFileDataForMainUser().portalSnapshotEntries;
    // Sends one command of each kind and returns how many game mode locks came back to the device.
    // That count shows whether the sender was obeyed even where the index is bad.
    const auto askForAll = [&](ScriptedPeer& device, int number, int index) {
        Ask(device, number, "CmdPortal", index, LevelName::FARM, "code", "Mine", "<level/>", LevelTypes::Any);
        Ask(device, number, "CmdSetPopulated", index, true);
        Ask(device, number, "CmdSetGameModel", true);
        Ask(device, number, "CmdHostIndex", 2);
        return TakeMessages<MsgSetGameModeLock>(device).size();
    };

    // The index is valid here, so the refusal can only be due to the sender.
    EXPECT_EQ(askForAll(*guest, 3, 0), 0u);
    // One below the range, one just past it and one far beyond. The lock still arrives each time,
    // so a bad index spoils only the portal commands and not the rest.
    for (const int index : {-1, 1, 1'000'000'000}) EXPECT_EQ(askForAll(*owner, 2, index), 1u);
    EXPECT_FALSE(portal.populated || portal.snapshotInfo);
    EXPECT_TRUE(saved.empty());

    askForAll(*owner, 2, 0);
    EXPECT_TRUE(portal.populated);
    EXPECT_EQ(portal.snapshotInfo->xml, "<level/>");
    EXPECT_EQ(saved.size(), 1u);
    // The owner has asked for 2 four times by now and the guest once, and the value is still 1.
    EXPECT_EQ(PlayerNumbered(1).hostIndex, 1);
}

TEST_F(LobbyPlayerTest, ALongLevelLeavesAClientCompressedAndInChunks) {
    const auto host = JoinScriptedHost();
    LobbyPlayer& player = TakeSeat(*host);
    RunFrames(3);
    host->Take();
    // This length still travels as one plain command with the text inside. The random text further
    // down is well beyond it.
    const std::string longestPlain(32767, 'x');
    player.CmdPortal(0, LevelName::FARM, "c", "n", longestPlain, LevelTypes::Any);
    EXPECT_THAT(TakeCalls(*host, protocol::kCommand, 0xC479A7C3),
                testing::ElementsAre(Encode(0, LevelName::FARM, "c", "n", longestPlain, LevelTypes::Any)));

    std::string xml(120'000, ' ');
    // Random letters hardly compress: at about 4.7 bits each, 120,000 of them still need some
    // 70,000 bytes, enough for three chunks. A repetitive text would shrink to almost nothing. The
    // fixed seed keeps the count of commands the same from run to run.
    std::generate(xml.begin(), xml.end(), [random = std::mt19937(1)]() mutable { return 'a' + random() % 26; });
    player.CmdPortal(0, LevelName::FARM, "c", "n", xml, LevelTypes::Any);
    const std::vector<Bytes> commands = host->Take(protocol::kCommand);
    ASSERT_EQ(commands.size(), 5u) << "the length, three chunks and the command";
    Bytes packed;
    // Skips the length in front and the final command behind. The chunks are joined in the order
    // they arrived, since they carry no position that this test reads.
    for (const Bytes& command : std::span(commands).subspan(1, 3)) {
        NetReader reader(command);
        reader.Read<protocol::MemberAddress>();
        for (const auto byte : reader.ReadLast<Bytes>()) packed.push_back(byte);
    }
    // The announced length is that of the packed bytes, not the 120,000 characters of the text.
    EXPECT_EQ(commands.front(), Encode(protocol::Hash("LobbyPlayer:Cmd:CmdSetUpPortalTransfer"), 7, Count(packed)));
    EXPECT_TRUE(AsText(Lzma::Decompress(packed)) == xml);
    // The text is left empty in the final command, because it has already gone ahead in the
    // chunks.
    EXPECT_EQ(commands.back(), Encode(0xC479A7C3u, 7, 0, LevelName::FARM, "c", "n", "", LevelTypes::Any));
}

TEST_F(LobbyPlayerTest, TheHostTakesALevelThatWentAheadOnlyWhenItIsWholeAndOfAFairSize) {
    HostOnline();
    const auto owner = JoinDevice();
    CustomLevelPortal& portal = AddHubWithOnePortal();
    // Announces a length, sends the data in two uneven chunks and closes with a portal command
    // whose text is empty. The data must hold at least 10 bytes for the split.
    const auto send = [&](const Bytes& packed, int claimedLength) {
        Ask(*owner, 2, "CmdSetUpPortalTransfer", claimedLength);
        Ask(*owner, 2, "CmdSendPortalChunk", Bytes(packed.begin(), packed.begin() + 10));
        Ask(*owner, 2, "CmdSendPortalChunk", Bytes(packed.begin() + 10, packed.end()));
        Ask(*owner, 2, "CmdPortal", 0, LevelName::FARM, "", "Big", "", LevelTypes::Any);
    };
    const std::string xml(100'000, 'x');
    const Bytes packed = Lzma::Compress(AsBytes(xml));
    // 20 << 20 is 20,971,520, so this unpacks to one byte more than 20 MiB, though zeros pack into
    // very little. Its packed length is honest, so only the unpacked size can give it away.
    const Bytes bomb = Lzma::Compress(Bytes((20 << 20) + 1));

    // Five ways to fail: one byte missing, one byte too many, an announced length over 20 MiB,
    // data of the right length that is not packed at all, and a small package that unpacks too
    // large.
    send(packed, Count(packed) + 1);
    send(packed, Count(packed) - 1);
    send(packed, (20 << 20) + 1);
    send(Bytes(50, 0xFF), 50);
    send(bomb, Count(bomb));
    EXPECT_FALSE(portal.snapshotInfo);
    // A proper transfer works straight after the five failures, so none of them leaves remains
    // that would spoil the next one.
    send(packed, Count(packed));
    ASSERT_TRUE(portal.snapshotInfo);
    // Comparing inside EXPECT_TRUE keeps a failure from printing 100,000 characters, as EXPECT_EQ
    // would.
    EXPECT_TRUE(portal.snapshotInfo->xml == xml);
}

TEST_F(LobbyPlayerTest, TheHostListsANameUnderItsSendersNumberUntilTheyLeave) {
    HostOnline();
    RoomData& room = RoomManager::Instance().curRoomData.emplace();
    room.roomPassword = "hunter2";
    const auto owner = JoinDevice();
    auto guest = JoinDevice();
    // Rebuilds the room from the newest copy that the owner was sent and returns the names of
    // players 2 and 3. Someone who is not listed leaves an empty part, as in "Al,". It also checks
    // on the way that the password was not shared.
    const auto lastShared = [&]() -> std::string {
        const auto calls = TakeCalls(*owner, protocol::kClientCall, 0x673FC5BF);
        if (calls.empty()) {
            ADD_FAILURE() << "the host shared no room";
            return "";
        }
        const auto json = NetReader(calls.back()).ReadLast<std::string>();
        EXPECT_THAT(json, testing::Not(testing::HasSubstr("hunter2")));
        RoomData copy;
        EXPECT_TRUE(SharedRoomInfo::ReadInto(copy, json));
        return copy.GetNetIDNickname(2) + "," + copy.GetNetIDNickname(3);
    };

    Ask(*owner, 2, "CmdSendAddPlayerInfo", R"({"netId":2,"qUibUuid":"a","nickname":"Al"})");
    Ask(*guest, 3, "CmdSendAddPlayerInfo", "{");
    // The text claims number 2, but player 3 sends it. The host files it under 3, so "Al" survives
    // in the expected "Al,Bo".
    Ask(*guest, 3, "CmdSendAddPlayerInfo", R"({"netId":2,"qUibUuid":"b","nickname":"Bo"})");
    // This name differs from the listed one on purpose of the check: the log below has to say
    // "Bo", the name from the room's list.
    Ask(*guest, 3, "CmdSetPlayerInfo", "whoever sat here before", 25.0, 8.0, false, "", SocialPlatform::Android);
    Ask(*guest, 3, "CmdSetMainUser", true);
    Ask(*guest, 3, "CmdSendJoinMessage", 3);
    EXPECT_EQ(lastShared(), "Al,Bo");
    EXPECT_EQ(Logged("[Net] Bo joined the lobby"), 1);

    // The device refers to its player as 1, its own local number, though the session knows that
    // player as 3.
    guest->Send(protocol::kRemovePlayer, 1);
    guest->Settle();
    RunFrames(3);
    EXPECT_EQ(lastShared(), "Al,");
    EXPECT_EQ(Logged("[Net] Bo left the lobby"), 1);
}

TEST_F(LobbyPlayerTest, TheRoomListsADrawableNameAndTheAccountThatTheServiceAdmitted) {
    HostOnline();
    RoomData& room = RoomManager::Instance().curRoomData.emplace();
    const auto guest = JoinDevice();
    const ConnectionId connection = PlayerNumbered(2).OwnerConnection();
    // The lambda refers to locals of this test, which is why accountOf is cleared at the end,
    // before they go out of scope.
    std::optional<std::string> admitted = "admitted-account";
    lobby->accountOf = [&](ConnectionId sender) { return sender == connection ? admitted : std::nullopt; };
    const auto listed = [&](const std::string& json) {
        Ask(*guest, 2, "CmdSendAddPlayerInfo", json);
        const auto& players = room.allPlayerInfo.allPlayer;
        // Insisting on a single entry shows that a repeated announcement replaces the earlier one
        // instead of adding to the list.
        return players.size() == 1 ? players[0].qUibUuid + "," + players[0].nickname : "?";
    };

    // The claimed number and account are ignored. The direction override, the bell and the escape
    // character vanish from the name, while the space and the printable "[31m" stay.
    EXPECT_EQ(listed(R"({"netId":4,"qUibUuid":"someone-else","nickname":"Bo\u202e\u0007b \u001b[31m"})"),
              "admitted-account,Bob [31m");
    // Nothing drawable is left of this name, so the player gets the translated default with the
    // number 2 filled in.
    EXPECT_EQ(listed(R"({"netId":2,"qUibUuid":"someone-else","nickname":"\u2066\u202e"})"),
              "admitted-account," + Translate("游客{0}", 2));
    // A host of one's own, with no service, has nothing but the device's word.
    admitted.reset();
    EXPECT_EQ(listed(R"({"netId":2,"qUibUuid":"own-id","nickname":"Bo"})"), "own-id,Bo");
    lobby->accountOf = nullptr;
}

TEST_F(LobbyPlayerTest, AClientTakesTheSharedRoomButKeepsItsOwnWayIn) {
    const auto host = JoinScriptedHost();
    RoomData& mine = RoomManager::Instance().curRoomData.emplace();
    mine.roomPassword = "typed";
    mine.hostIp = "10.0.0.1";
    const LobbyPlayer& player = TakeSeat(*host);

    RoomData hosts;
    hosts.roomPassword = "****";
    hosts.allPlayerInfo.allPlayer = {{2, "u", "Al"}};
    host->Call("LobbyPlayer:Rpc:RpcUpdateRoomInfo", 7, SharedRoomInfo::Write(hosts));
    // Valid JSON, but not an object. It comes after the good update, so the checks below also show
    // that it destroys nothing.
    host->Call("LobbyPlayer:Rpc:RpcUpdateRoomInfo", 7, "[]");
    host->Settle();
    RunFrames(2);
    EXPECT_EQ(player.playerName, "Al");
    EXPECT_EQ(RoomManager::Instance().curRoomData->roomPassword, "typed");
    EXPECT_EQ(RoomManager::Instance().curRoomData->hostIp, "10.0.0.1");
}

TEST_F(LobbyPlayerTest, APlayerCannotSwellItsStateUntilNobodyElseCanJoin) {
    HostOnline();
    const auto vandal = JoinDevice();
    const std::string huge(32767, 'x');
    Ask(*vandal, 2, "CmdSetPlayerInfo", huge, 25.0, 8.0, false, "", SocialPlatform::Android);
    // Sent without settling; the next Ask waits for the host to handle this one as well.
    vandal->Send(protocol::kCommand, PlayerNumbered(2).cmdSetAccountId.Id(), PlayerNumbered(2).NetID(), huge);
    Ask(*vandal, 2, "CmdSetPlatformUniqueID", huge);
    Ask(*vandal, 2, "CmdSetOutfitsFromArray", std::vector<int>(13'000, -1));

    // A newcomer has to be told about the players already present, so it suffers if their state
    // has grown too large. An open connection and a seat as player 3 show that the oversized
    // values did no such damage.
    const auto newcomer = JoinDevice();
    EXPECT_FALSE(newcomer->closed);
    EXPECT_TRUE(lobby->GetLobbyPlayer(3));
}

TEST_F(LobbyPlayerTest, AHandicapIsKeptWithinItsRange) {
    HostLocally();
    // 5 is raised to 10, 250 is lowered to 100, and 70 passes unchanged. The returned value and
    // the stored one must agree.
    for (const auto& [wanted, sent] : {std::pair{5, 10}, {250, 100}, {70, 70}}) {
        EXPECT_EQ(PlayerNumbered(1).SetPlayerHandicap(wanted), sent);
        EXPECT_EQ(PlayerNumbered(1).handicap, sent);
    }
}

}  // namespace
}  // namespace tarnwick
