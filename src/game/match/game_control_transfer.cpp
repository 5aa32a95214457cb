// The level goes from the host to the clients: the identifiers of its own pieces, then what players have built in it.

#include "engine/core/log.h"
#include "engine/storage/lzma.h"
#include "game/blocks/placeable.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/messages.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

// This is 20 * 1,048,576 = 20,971,520 bytes, the greatest length a client accepts when a transfer
// is announced. A longer one is treated there as a failed load.
constexpr int kLongestSentSnapshot = 20 << 20;
constexpr const char* kNoStoreError = "QuickSaver component not found on game controller!";

}  // namespace

// The host

void GameControl::CompressAndSendSnapshotBytes(const Bytes& bytes, Continuation onLoaded) {
    if (!HasAuthority()) return;
    // Plain XML is told from packed data by its first byte alone. The empty test must come first,
    // as front() needs at least one byte; an empty array goes out as it is.
    const bool isPlainText = !bytes.empty() && bytes.front() == '<';
    const Bytes packed = isPlainText ? Lzma::Compress(bytes) : bytes;
    if (isPlainText) {
        Log::Info("Compressed {} byte snapshot to {} bytes.", bytes.size(), packed.size());
    } else {
        Log::Info("Snapshot was already compressed (Size: {} bytes).", packed.size());
    }

    // The list is rebuilt from nothing before the first byte is sent, so numbers from an earlier
    // transfer cannot hold up this one. Local players are left out, and with no others the wait
    // ends at its first check.
    playerNumbersStillLoadingSnapshot.clear();
    for (const auto& player : TrackedPlayers()) {
        if (!player->IsLocalPlayer()) playerNumbersStillLoadingSnapshot.push_back(player->networkNumber);
    }

    const int length = Count(packed);
    // A snapshot of exactly kSnapshotChunkSize bytes already takes the chunked way, as one full
    // chunk. One of two and a half chunks goes out as two full ones and a half, since `end` is
    // capped at the length.
    if (length < kSnapshotChunkSize) {
        RpcLoadCompressedSnapshot(packed);
    } else {
        // The length has to go ahead of the chunks: a receiver whose expected length is still 0
        // drops whatever arrives.
        RpcSetUpCompressedSnapshotTransfer(length);
        for (int sent = 0; sent < length; sent += kSnapshotChunkSize) {
            const int end = std::min(sent + kSnapshotChunkSize, length);
            RpcSendCompressedSnapshotChunk(Bytes(packed.begin() + sent, packed.begin() + end));
        }
    }
    StartRoutine(WaitForAllClientsToLoadSnapshot(std::move(onLoaded)));
}

// Takes `onLoaded` by value so that the coroutine keeps its own copy across the frames it waits.
Routine GameControl::WaitForAllClientsToLoadSnapshot(Continuation onLoaded) {
    while (PlayersStillLoadingSnapshot()) co_await NextFrame();
    Log::Info("All clients are done loading the snapshot!");
    onLoaded();
}

bool GameControl::PlayersStillLoadingSnapshot() {
    if (playerNumbersStillLoadingSnapshot.empty()) return false;
    std::vector<int> present;
    for (const auto& player : TrackedPlayers()) present.push_back(player->networkNumber);
    // Asking also prunes the list: a player who has left can no longer report, and would otherwise
    // block the wait for good. With 2 and 3 awaited and 1 and 3 present, only 3 remains and the
    // answer is true.
    std::erase_if(playerNumbersStillLoadingSnapshot, [&](int number) { return !Contains(present, number); });
    return !playerNumbersStillLoadingSnapshot.empty();
}

// The clients. One that cannot load the level leaves the session, which is what ends the host's wait for it.

void GameControl::OnPropagateBlockIDs(const std::vector<std::string>& paths, const std::vector<int>& ids) {
    Log::Info("Propagating initial level placeable IDs on client...");
    // The two lists are read in step, so a difference in length is refused before any piece gets
    // an ID. A single path that leads to no piece is only logged, and the others are still
    // numbered.
    if (paths.size() != ids.size()) return Log::Error("Cannot propagate block IDs: paths and IDs have different lengths");

    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Ref<GameObject> object = QuickSaver::GetTransformFromHierarchyPath(paths[i]);
        if (const auto piece = object ? object->GetComponent<Placeable>() : nullptr) {
            piece->ID = ids[i];
        } else {
            Log::Error("PropagateBlockIDs: Could not find placeable {} at path: {}", ids[i], paths[i]);
        }
    }
    const auto store = GetComponent<QuickSaver>();
    if (!store) return Log::Error(kNoStoreError);
    store->OnClientBlockIDsPropagated();
}

void GameControl::OnSetUpCompressedSnapshotTransfer(int bufferLength) {
    // What is left of an unfinished transfer goes first. If the new length is refused, the
    // expected length stays 0, and the chunks that follow are ignored instead of failing again.
    snapshotReceiveBuffer.clear();
    snapshotReceiveLength = 0;
    if (bufferLength < 1 || bufferLength > kLongestSentSnapshot) return LoadDecompressedSnapshotXmlDocument(nullptr);
    snapshotReceiveLength = bufferLength;
}

void GameControl::OnCompressedSnapshotChunk(const Bytes& chunk) {
    if (snapshotReceiveLength == 0) return;
    // With 100 bytes announced and 90 received, a chunk of 20 would make 110, so the load fails.
    // Setting the length to 0 first makes later chunks fall out at the test above.
    if (snapshotReceiveBuffer.size() + chunk.size() > snapshotReceiveLength) {
        snapshotReceiveLength = 0;
        return LoadDecompressedSnapshotXmlDocument(nullptr);
    }
    snapshotReceiveBuffer.insert(snapshotReceiveBuffer.end(), chunk.begin(), chunk.end());
    if (snapshotReceiveBuffer.size() < snapshotReceiveLength) return;
    snapshotReceiveLength = 0;
    // The exchange hands the bytes over and leaves the member empty for the next transfer.
    OnLoadCompressedSnapshot(std::exchange(snapshotReceiveBuffer, {}));
}

void GameControl::OnLoadCompressedSnapshot(const Bytes& compressedBytes) {
    const auto store = GetComponent<QuickSaver>();
    if (!store) return;
    // The callback holds a Ref and tests it, so a document that comes when this object is gone is
    // dropped.
    store->LoadCompressedSnapshotThreaded(compressedBytes, [match = Ref<GameControl>(this)](const auto& document) {
        if (match) match->LoadDecompressedSnapshotXmlDocument(document.get());
    });
}

// A null document is how the receiving steps report failure, which brings every such case to the
// same AbortSetup().
void GameControl::LoadDecompressedSnapshotXmlDocument(const pugi::xml_document* document) {
    const auto store = GetComponent<QuickSaver>();
    if (!document) {
        Log::Error("Loading decompressed snapshot XML failed!");
    } else if (!store) {
        Log::Error(kNoStoreError);
    }
    if (!document || !store || !store->LoadSnapshotFromXmlDocument(*document)) return AbortSetup();

    QuickSaver::lastLoadedXml = QuickSaver::GetXmlStringFromDoc(*document);
    Log::Info("Successfully loaded snapshot from XML Document");
    if (HasAuthority()) return;
    // The host waits for player numbers, not machines, so a client with two local players has to
    // send two messages.
    for (const auto& player : TrackedPlayers()) {
        if (player->IsLocalPlayer()) SendToHost(MsgSnapshotLoadingDone{player->networkNumber});
    }
}

}  // namespace tarnwick
