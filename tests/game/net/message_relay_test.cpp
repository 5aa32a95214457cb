/*
 * Checks how the host passes game messages on: which sender may send which message, that the bytes
 * arrive unchanged and once, and that malformed input ends at its sender. A handwritten table
 * gives each message its field layout and permitted sender, SamplePayload turns a row into bytes,
 * and IsRelayed sends them and looks at what the other peers got. RelayTest seats the host as
 * player 1, the room's owner as 2 and a guest as 3. HostilePeerTest adds a fourth peer that sends
 * broken packets and then checks that the first three are unaffected.
 */
#include <random>

#include "engine/net/net_host.h"
#include "game/net/session_supervisor.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Who may have a message relayed. The host may send everything except Nobody, which is not passed
// on even for the host. PlayersDevice means that the player number inside the message must belong
// to the sending device.
enum class From { Anybody, Host, RoomOwner, PlayersDevice, Nobody };

struct Layout {
    MessageId id;
    /// One letter a field: int, player number, enum, bool, float, double, string, vector, four floats (q), int array.
    std::string_view fields;
    // Rows in the table that name no sender are open to every peer.
    From from = From::Anybody;
};

// Written out by hand, as the other end of the wire would be.
const Layout kLayouts[] = {
    {48, "", From::Host},
    {49, "i", From::Host},
    {50, "eiib", From::RoomOwner},
    {51, "ei", From::Nobody},
    {52, "ii", From::RoomOwner},
    {53, "i", From::RoomOwner},
    {54, "a", From::RoomOwner},
    {55, "bb", From::Nobody},
    {56, "bb", From::Nobody},
    {57, "ipi", From::PlayersDevice},
    {58, "pvvqibb", From::PlayersDevice},
    {59, "iii"},
    {60, "i"},
    {61, "iiv"},
    {62, ""},
    {63, "peb", From::Host},
    {64, "b", From::Nobody},
    {65, "", From::Nobody},
    {66, "ii", From::Nobody},
    {67, "iibifs"},
    {68, "e"},
    {69, "ipbvvqiebqi", From::PlayersDevice},
    {70, "pi", From::PlayersDevice},
    {71, "i"},
    {72, "iesb"},
    {73, "ie"},
    {74, "eeeisii"},
    {75, "ie", From::Nobody},
    {76, "ipb", From::PlayersDevice},
    {77, "ie"},
    {78, "b", From::Host},
    {79, "idd", From::Host},
    {80, "b", From::Host},
    {81, "iie"},
    {82, "bi"},
    {83, "pi", From::PlayersDevice},
    {84, "p", From::PlayersDevice},
    {85, ""},
    {86, "ea", From::Host},
    {87, "eesssses", From::Host},
    {88, ""},
    {89, "e"},
    {90, "e"},
    {91, "ii", From::Host},
    {92, "p", From::PlayersDevice},
    {93, ""},
    {94, "eessesessb", From::Nobody},
    {95, "e"},
    {96, "ii"},
    {97, "", From::Host},
    {98, "i", From::RoomOwner},
    {99, "iii"},
    {100, "sibbbbb", From::RoomOwner},
    {101, "b", From::RoomOwner},
    {102, "p", From::PlayersDevice},
};

// Fills each field with a fixed sample, except 'p', which takes the given player number so that a
// test can speak for the right player or the wrong one. An unknown letter makes at() throw, so a
// slip in the table cannot pass silently.
Bytes SamplePayload(const Layout& layout, int playerNumber) {
    static const std::map<char, std::string_view> samples{{'i', "F1 3C"},
                                                          {'e', "01 00 00 00"},
                                                          {'b', "01"},
                                                          {'f', "00 00 C0 3F"},
                                                          {'d', "00 00 00 00 00 00 39 40"},
                                                          {'s', "02 00 68 69"},
                                                          {'a', "02 00 05 F1 3C"},
                                                          {'v', "00 00 80 3F 00 00 00 40 00 00 00 C0"},
                                                          {'q', "00 00 00 00 00 00 00 3F 00 00 00 00 00 00 80 3F"}};
    NetWriter payload;
    for (const char field : layout.fields) {
        payload.WriteRaw(field == 'p' ? Encode(playerNumber) : ParseHexDump(samples.at(field)));
    }
    return payload.Data();
}

/// Player 2 owns the room, and player 3 is an ordinary guest.
class RelayTest : public HostedTest {
public:
    // The order of joining matters: the first device becomes player 2 and owner. Both inboxes are
    // then emptied of what joining brought.
    RelayTest() {
        HostOnline();
        owner = JoinDevice();
        guest = JoinDevice();
        owner->Take();
        guest->Take();
    }

    /// Whether it reaches the room's owner and the guest, unchanged and once.
    bool IsRelayed(ScriptedPeer* sender, MessageId id, const Bytes& payload) {
        // A null sender stands for the host itself.
        if (sender) {
            sender->SendPacket(Frame::Encode(id, payload));
            sender->Settle();
        } else {
            SendToHost(id, payload);
        }
        auto arrived = guest->Take(id);
        // Both peers must have got the same, and that includes the sender, which receives its own
        // message back.
        EXPECT_EQ(owner->Take(id), arrived);
        // Counts exact copies, so an altered message and a doubled one both yield false.
        return std::count(arrived.begin(), arrived.end(), payload) == 1;
    }

    std::unique_ptr<ScriptedPeer> owner;
    std::unique_ptr<ScriptedPeer> guest;
};

TEST_F(RelayTest, EachMessagePassesUnchangedFromThoseWhoMaySendItAndFromNobodyElse) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.id);
        const From from = layout.from;
        const bool fromPlayer = from == From::Anybody || from == From::PlayersDevice;
        EXPECT_EQ(IsRelayed(nullptr, layout.id, SamplePayload(layout, 1)), from != From::Nobody);
        EXPECT_EQ(IsRelayed(owner.get(), layout.id, SamplePayload(layout, 2)), fromPlayer || from == From::RoomOwner);
        EXPECT_EQ(IsRelayed(guest.get(), layout.id, SamplePayload(layout, 3)), fromPlayer);
        // A well-formed message from the wrong sender is dropped without closing the connection.
        // The refusals would prove nothing if the peer were already gone.
        ASSERT_FALSE(owner->closed || guest->closed);
        if (from != From::PlayersDevice) continue;
        // The guest speaks for the host, the owner, a number nobody holds, and two that no player
        // can have.
        for (const int other : {1, 2, 4, 0, -1}) {
            EXPECT_FALSE(IsRelayed(guest.get(), layout.id, SamplePayload(layout, other))) << "as player " << other;
        }
    }
    // In the table, 63 is for the host, and the guest's sample was refused above. A point for a
    // Trap does pass from a guest, even one that names player 2.
    EXPECT_TRUE(IsRelayed(guest.get(), 63, Encode(MsgPointAwarded{2, PointBlockType::Trap})));
    // 68 is open to everyone, so it is the mode value 9 that stops this one.
    EXPECT_FALSE(IsRelayed(guest.get(), 68, Encode(MsgSwitchToMode{static_cast<GameMode>(9)})));
}

TEST_F(RelayTest, AClientPublishesEveryMessageButCharacterPickedOnce) {
    EventLog<NetworkMessageReceivedEvent> received;
    for (const Layout& layout : kLayouts) {
        SendToClient(kOwnConnection, layout.id, SamplePayload(layout, 1));
        RunFrames(1, 0);
        // Counts and removes the events of this id in one step, so events of other kinds do no
        // harm and nothing is counted twice.
        const auto count = std::erase_if(received.events, [&](const auto& e) { return e.message.id == layout.id; });
        EXPECT_EQ(count, layout.id == 51 ? 0u : 1u) << layout.id;
    }

    received.events.clear();
    // Even the host's own message is not published at once. It appears one frame later, when it
    // comes back like anybody else's.
    SendToHost(MsgCharacterSuccess{2});
    EXPECT_THAT(received.events, IsEmpty()) << "the sender acts on the echo";
    RunFrames(1, 0);
    ASSERT_EQ(received.events.size(), 1u);
    EXPECT_EQ(MessageOf<MsgCharacterSuccess>(received.events[0])->networkPlayerNumber, 2);
}

TEST(Messages, FieldsOfOneTypeKeepTheirOrder) {
    EXPECT_EQ(HexDump(Frame::Encode(MsgCharacterSuccess::kId, Encode(MsgCharacterSuccess{2}))), "01 00 3C 00 02");
    // Two neighbouring fields of one type can be swapped without changing the length or failing to
    // decode. Different values, 3 for the player to kick and 2 for the voter, make such a swap
    // visible.
    EXPECT_EQ(HexDump(Encode(MsgVoteToKick{.networkPlayerToKick = 3, .networkPlayerVoting = 2})), "03 02 00");
    // Each string gets its own letter for the same reason.
    const PlayedSnapshotInfo level{.nextLevel = LevelName::ROOFTOPS,
                                   .snapshotName = "n",
                                   .snapshotCode = "c",
                                   .snapshotType = LevelTypes::Any,
                                   .authorID = "i",
                                   .authorPlatform = SocialPlatform::Android,
                                   .authorPlatformID = "p",
                                   .authorDisplayName = "d",
                                   .changed = true};
    EXPECT_EQ(HexDump(Encode(MsgPrepareToReloadScene{GameMode::CHALLENGE, level})),
              "03 00 00 00 01 00 00 00 01 00 6E 01 00 63 02 00 00 00 01 00 69 05 00 00 00 01 00 70 01 00 64 01");
    // 103 is the last id with a name, and an id past the end yields "unknown" instead of failing.
    EXPECT_EQ(NetMsgTypes::GetMessageName(102), "ForcedPieceSpawned");
    EXPECT_EQ(NetMsgTypes::GetMessageName(103), "ChallengeBoardPosted");
    EXPECT_EQ(NetMsgTypes::GetMessageName(104), "unknown");
}

TEST_F(RelayTest, ALobbyPlayersStateHasItsFixedForm) {
    const Ref<LobbyPlayer> player = lobby->GetLobbyPlayer(3);
    // A colour other than the default makes its place among the many zeros recognisable.
    player->playerColor = colors::kRed;
    NetWriter full;
    player->WriteState(full, NetComponent::StateForm::Full);
    EXPECT_EQ(HexDump(full.Data()),
              "02 "                                               // the slot
              "00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 "     // up to the verified flag
              "03 00 00 00 00 00 00 00 00 00 "                    // numbers, animal, status
              "00 00 80 3F 00 00 00 00 00 00 00 00 00 00 80 3F "  // colour
              "00 00 00 00 00 00 00 64 00 00 00 "                 // outfits to MainUser
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    owner->Take();
    // 0x4CEAAA3E is the id of cmdSetPlayerStatus, pinned in the lobby player tests.
    guest->Send(5, 0x4CEAAA3Eu, player->NetID(), LobbyPlayer::Status::CURSOR);
    guest->Settle();
    // A change sends the changed field alone and not the full state above. 8192 is 1 << 13, a mask
    // with the single bit for the status.
    EXPECT_THAT(owner->Take(protocol::kStateChange),
                ElementsAre(Encode(player->NetID(), 0, 8192, LobbyPlayer::Status::CURSOR)));
}

class HostilePeerTest : public RelayTest {
public:
    /// Sends one packet from player 4, who is replaced whenever the host has dropped it.
    void Attack(const Bytes& packet) {
        // The player can be gone while the connection is still open, so both are checked.
        // Otherwise later packets would come from a peer without a seat.
        if (!attacker || attacker->closed || !lobby->GetLobbyPlayer(4)) {
            // The old connection goes first and gets three frames to clear, so that number 4 is
            // free when the replacement joins.
            if (attacker) NetHost::Disconnect(attacker->connection);
            RunFrames(3, 0);
            attacker = JoinDevice();
        }
        attacker->SendPacket(packet);
        attacker->Settle();
    }

    Bytes RandomBytes(std::size_t size) {
        Bytes bytes(size);
        // Small numbers make counts and enums that get past the first check.
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() % 2 ? random() % 3 : random());
        return bytes;
    }

    // Ordinary play must still work: a message from the guest reaches the others, the three
    // connections keep their players, and the room keeps its owner.
    void ExpectOthersUnharmed() {
        RunFrames(3, 0);
        EXPECT_TRUE(IsRelayed(guest.get(), 60, Encode(3)));
        EXPECT_TRUE(lobby->OwnsPlayer(kOwnConnection, 1));
        EXPECT_TRUE(lobby->OwnsPlayer(owner->connection, 2));
        EXPECT_TRUE(lobby->OwnsPlayer(guest->connection, 3));
        EXPECT_EQ(SessionSupervisor::GetRoomOwnerIndex().second, 1);
    }

    // The fixed seed makes a failing run repeatable with the same build.
    std::mt19937 random{7};
    std::unique_ptr<ScriptedPeer> attacker;
};

TEST_F(HostilePeerTest, AMessageThatIsCutOrPaddedReachesNobodyAndEndsItsConnection) {
    for (const Layout& layout : kLayouts) {
        if (layout.from == From::Nobody) continue;
        Bytes payload = SamplePayload(layout, 4);
        // Odd ids gain one zero byte and even ones lose their last. An empty payload cannot be
        // cut, so it grows whatever its id: 49 is padded, 50 is cut, and 62, which has no fields,
        // is padded.
        payload.resize(payload.empty() || layout.id % 2 ? payload.size() + 1 : payload.size() - 1);
        Attack(Frame::Encode(layout.id, payload));
        EXPECT_TRUE(attacker->closed) << layout.id;
        EXPECT_THAT(guest->Take(layout.id), testing::Not(testing::Contains(payload))) << layout.id;
    }
    ExpectOthersUnharmed();
}

TEST_F(HostilePeerTest, RandomAndOversizedPacketsHarmNobodyElse) {
    for (int round = 0; round < 40; ++round) {
        // Bytes without any frame, followed by a correct frame around random content. The ids
        // there stay below 46, under the table's first id of 48, so they reach other handlers than
        // the samples below.
        Attack(RandomBytes(random() % 200));
        Attack(Frame::Encode(static_cast<MessageId>(random() % 46), RandomBytes(random() % 12)));
    }
    for (int round = 0; round < 10; ++round) {
        for (const Layout& layout : kLayouts) {
            Bytes payload = SamplePayload(layout, 4);
            // Replaces about one byte in six, which leaves most of the message plausible and
            // carries the damage deeper than pure noise would get.
            for (auto& byte : payload) byte = random() % 6 == 0 ? RandomBytes(1)[0] : byte;
            Attack(Frame::Encode(layout.id, payload));
        }
    }
    // The two size limits, one for a raw packet and one for a framed payload.
    Attack(RandomBytes(Transport::kMaxPacketBytes));
    Attack(Frame::Encode(MsgChat::kId, RandomBytes(Frame::kMaxPayloadBytes)));
    ExpectOthersUnharmed();
}

}  // namespace
}  // namespace tarnwick
