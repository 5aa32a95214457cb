#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/routine.h"
#include "engine/storage/bytes.h"

namespace pugi {
class xml_document;
}

namespace tarnwick {

class GameControl;

/// The level goes from the host to the clients: the identifiers of its own pieces, then what players have built in
/// it, compressed and, when it is long, in chunks. The host waits until every remote player has loaded it or left.
/// A client that cannot load it leaves the session, which is what ends the host's wait for it.
class SnapshotTransfer {
public:
    explicit SnapshotTransfer(GameControl& match) : m(match) {}

    /// On the host. `onLoaded` runs once every remote player has loaded the snapshot or left; with none, at once.
    void Send(const Bytes& bytes, std::function<void()> onLoaded);
    bool StillLoading();
    /// That player has loaded it, or has left.
    void Forget(int networkNumber) { Remove(stillLoading, networkNumber); }
    /// Null when the snapshot could not be read.
    void Load(const pugi::xml_document* document);

    // What the match's calls run on the clients.
    void OnPropagateBlockIDs(const std::vector<std::string>& paths, const std::vector<int>& ids);
    void OnSetUp(int bufferLength);
    void OnChunk(const Bytes& chunk);
    void OnLoadCompressed(const Bytes& compressedBytes);

private:
    Routine WaitForEverybody(std::function<void()> onLoaded);

    GameControl& m;
    std::vector<int> stillLoading;  // by network number
    Bytes received;
    /// The announced length; 0 while no chunks are due.
    std::size_t expectedLength = 0;
};

}  // namespace tarnwick
