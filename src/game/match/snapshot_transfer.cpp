/*
 * Moves a level snapshot from the host to the clients and holds the host back until they have it.
 * Send() lists the remote players, ships the packed bytes whole or in chunks, and starts a routine
 * that polls the list each frame. On a client OnSetUp() and OnChunk() rebuild the bytes,
 * OnLoadCompressed() unpacks them, and Load() builds the level and answers the host for the local
 * players. A failure in the length checks or in Load() ends in AbortSetup().
 */
#include "game/match/snapshot_transfer.h"

#include "engine/core/log.h"
#include "engine/storage/lzma.h"
#include "game/blocks/placeable.h"
#include "game/core/game_xml.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/messages.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

constexpr int kLongestSentSnapshot = 20 << 20;
constexpr const char* kNoStoreError = "QuickSaver component not found on game controller!";

}  // namespace

// The host

void SnapshotTransfer::Send(const Bytes& bytes, std::function<void()> onLoaded) {
    if (!m.HasAuthority()) return;
    // A leading '<' marks XML text that still needs packing; anything else, empty input included,
    // goes out as it is.
    const bool isPlainText = !bytes.empty() && bytes.front() == '<';
    const Bytes packed = isPlainText ? Lzma::Compress(bytes) : bytes;
    if (isPlainText) {
        Log::Info("Compressed {} byte snapshot to {} bytes.", bytes.size(), packed.size());
    } else {
        Log::Info("Snapshot was already compressed (Size: {} bytes).", packed.size());
    }

    // Filled before the first send, so a player's number is listed by the time Forget() is asked
    // to remove it. Local players need no answer and stay off the list.
    stillLoading.clear();
    for (const auto& player : m.TrackedPlayers()) {
        if (!player->IsLocalPlayer()) stillLoading.push_back(player->networkNumber);
    }

    const int length = Count(packed);
    if (length < GameControl::kSnapshotChunkSize) {
        m.rpcLoadCompressedSnapshot(packed);
    } else {
        m.rpcSetUpCompressedSnapshotTransfer(length);
        for (int sent = 0; sent < length; sent += GameControl::kSnapshotChunkSize) {
            const int end = std::min(sent + GameControl::kSnapshotChunkSize, length);
            m.rpcSendCompressedSnapshotChunk(Bytes(packed.begin() + sent, packed.begin() + end));
        }
    }
    m.StartRoutine(WaitForEverybody(std::move(onLoaded)));
}

Routine SnapshotTransfer::WaitForEverybody(std::function<void()> onLoaded) {
    while (StillLoading()) co_await NextFrame();
    Log::Info("All clients are done loading the snapshot!");
    onLoaded();
}

bool SnapshotTransfer::StillLoading() {
    if (stillLoading.empty()) return false;
    std::vector<int> present;
    for (const auto& player : m.TrackedPlayers()) present.push_back(player->networkNumber);
    // Players who left without answering are dropped here; otherwise the wait in
    // WaitForEverybody() would not end.
    std::erase_if(stillLoading, [&](int number) { return !Contains(present, number); });
    return !stillLoading.empty();
}

// The clients. One that cannot load the level leaves the session, which is what ends the host's wait for it.

void SnapshotTransfer::OnPropagateBlockIDs(const std::vector<std::string>& paths, const std::vector<int>& ids) {
    Log::Info("Propagating initial level placeable IDs on client...");
    if (paths.size() != ids.size())
        return Log::Error("Cannot propagate block IDs: paths and IDs have different lengths");

    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Ref<GameObject> object = QuickSaver::GetTransformFromHierarchyPath(paths[i]);
        if (const auto piece = object ? object->GetComponent<Placeable>() : nullptr) {
            piece->id = ids[i];
        } else {
            Log::Error("PropagateBlockIDs: Could not find placeable {} at path: {}", ids[i], paths[i]);
        }
    }
    const auto store = m.GetComponent<QuickSaver>();
    if (!store) return Log::Error(kNoStoreError);
    store->OnClientBlockIDsPropagated();
}

void SnapshotTransfer::OnSetUp(int bufferLength) {
    received.clear();
    expectedLength = 0;
    // Load(nullptr) is the shared way to fail: it logs and aborts the set-up, while expectedLength
    // stays 0 so that OnChunk() ignores the chunks that follow.
    if (bufferLength < 1 || bufferLength > kLongestSentSnapshot) return Load(nullptr);
    expectedLength = bufferLength;
}

void SnapshotTransfer::OnChunk(const Bytes& chunk) {
    if (expectedLength == 0) return;
    // With 100 bytes announced and 60 received, a chunk of 50 would make 110, so the transfer is
    // given up before anything is appended.
    if (received.size() + chunk.size() > expectedLength) {
        expectedLength = 0;
        return Load(nullptr);
    }
    received.insert(received.end(), chunk.begin(), chunk.end());
    if (received.size() < expectedLength) return;
    expectedLength = 0;
    OnLoadCompressed(std::exchange(received, {}));
}

void SnapshotTransfer::OnLoadCompressed(const Bytes& compressedBytes) {
    const auto store = m.GetComponent<QuickSaver>();
    if (!store) return;
    // The callback may outlive the match, so it holds a Ref and tests it before use.
    store->LoadCompressedSnapshotThreaded(compressedBytes, [match = Ref<GameControl>(m)](const auto& document) {
        if (match) match->snapshots.Load(document.get());
    });
}

void SnapshotTransfer::Load(const pugi::xml_document* document) {
    const auto store = m.GetComponent<QuickSaver>();
    if (!document) {
        Log::Error("Loading decompressed snapshot XML failed!");
    } else if (!store) {
        Log::Error(kNoStoreError);
    }
    if (!document || !store || !store->LoadSnapshotFromXmlDocument(*document)) return m.AbortSetup();

    QuickSaver::lastLoadedXml = GameXml::GetXmlStringFromDoc(*document);
    Log::Info("Successfully loaded snapshot from XML Document");
    // The host keeps its own players off the waiting list; a client answers once per local player,
    // because the list goes by network number.
    if (m.HasAuthority()) return;
    for (const auto& player : m.TrackedPlayers()) {
        if (player->IsLocalPlayer()) SendToHost(MsgSnapshotLoadingDone{player->networkNumber});
    }
}

}  // namespace tarnwick
