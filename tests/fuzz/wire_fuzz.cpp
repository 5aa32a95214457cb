// Reads whatever arrives as each record that travels: the layer's own and every game message. A reader may refuse
// bytes only with MalformedData; anything else that escapes, and anything the sanitizers see, is a fault.
#include "engine/net/protocol.h"
#include "fuzz/fuzz_boot.h"
#include "game/net/messages.h"

namespace tarnwick {
namespace {

// Turns a number known only at run time into one of the types listed at compile time. A type's
// place in the list is its number, so inserting or moving one changes what stored inputs mean.
template <class... Records>
struct RecordList {
    static constexpr std::size_t kCount = sizeof...(Records);

    static void Read(std::size_t which, ByteView payload) {
        // The fold below counts through the types in order and reads only the one whose place
        // equals `which`. A number of kCount or more reads nothing.
        std::size_t index = 0;
        ((index++ == which ? ReadOne<Records>(payload) : void()), ...);
    }

    template <class Record>
    static void ReadOne(ByteView payload) {
        NetReader reader(payload);
        try {
            const auto record = reader.ReadLast<Record>();
            // What was read must travel again as it came.
            NetWriter writer;
            writer.Write(record);
            // The second read takes the writer's own bytes, so reader and writer are tried as a
            // pair.
            NetReader again(writer.Data());
            again.ReadLast<Record>();
        } catch (const MalformedData&) {
        }
    }
};

using Everything = RecordList<
    protocol::Hello, protocol::Ready, protocol::ChangeScene, protocol::MemberAddress, protocol::Spawn, protocol::Motion,
    MsgNetworkClientConnected, MsgNetworkClientDisconnected, MsgGameRuleSet, MsgCharacterPicked, MsgSetBlockFrequency,
    MsgSetAllBlockFrequencies, MsgSendAllBlockFrequencies, MsgPartyBoxOpen, MsgPiecePicked, MsgPiecePlaced,
    MsgPieceDestroyed, MsgCharacterSuccess, MsgProjectileHit, MsgTrapTriggered, MsgPointAwarded, MsgPointsCleared,
    MsgReadyToTallyPoints, MsgNetworkSurrogateSpawned, MsgSetNetworkSurrogateVal, MsgSwitchToMode, MsgBookPiecePicked,
    MsgSetPartyPieceID, MsgClientLoadedTreehouse, MsgChat, MsgPortalHasUnlock, MsgUnlockAvailable, MsgClientKicked,
    MsgVoteToKick, MsgConnectionQuality, MsgLobbyVoting, MsgPlayerSkillUpdated, MsgSetGameModeLock,
    MsgPlayerHandicapSet, MsgAFKPlayer, MsgPiecePickedUp, MsgSnapshotLoadingDone, MsgShowCredits,
    MsgCommunicateCharacterOutfits, MsgSetCustomPortalInfo, MsgLobbyDataUpdated, MsgSetCustomBackground,
    MsgSetCustomMusic, MsgUpdateVoteKickCounts, MsgPlayerWantsToRetry, MsgPlayerReadyToStart, MsgPrepareToReloadScene,
    MsgSetCustomAmbience, MsgProjectileDestroyed, MsgHostEndedGame, MsgAFKTimerChanged, MsgPunchingBlockTriggered,
    MsgApplyRuleset, MsgRulesetDirty, MsgForcedPieceSpawned>;

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Engine);
    // An empty input has no byte to choose a record with, and size - 1 would wrap round.
    if (size == 0) return 0;
    // The first byte chooses the record and the rest is its payload. With 60 types in the list, a
    // first byte of 64 gives 4, which is protocol::Spawn.
    Everything::Read(data[0] % Everything::kCount, ByteView(data + 1, size - 1));
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    // Lays out a seed as the entry point takes it apart: the record's place first, then its
    // written bytes.
    const auto seed = [](std::uint8_t which, const auto& record) {
        NetWriter writer;
        writer.Write(record);
        Bytes bytes{which};
        bytes.insert(bytes.end(), writer.Data().begin(), writer.Data().end());
        return bytes;
    };
    protocol::Spawn spawn;
    spawn.templateName = "Character";
    // One state with content and one without, so that both lengths occur in the seed.
    spawn.states = {Bytes{1, 2, 3}, Bytes{}};
    protocol::Hello hello;
    hello.ticket = "ticket";
    // The numbers 0, 4 and 5 are the places of Hello, Spawn and Motion in Everything and must
    // follow that list.
    return {seed(0, hello), seed(4, spawn), seed(5, protocol::Motion{})};
}
