#pragma once

#include <utility>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/ref.h"
#include "engine/net/net_types.h"

namespace tarnwick {

class GameControl;
class NetworkSurrogate;

/// The surrogates through which networked pieces share their state: the host spawns one for a piece and tells
/// everybody which piece it belongs to. A machine that does not have the piece yet keeps the surrogate until the
/// piece comes, for a minute at most; while players still load the level, the host holds the news back.
class SurrogateLinks {
public:
    explicit SurrogateLinks(GameControl& match) : m(match) {}

    /// On the host.
    void Spawn(int spawnForBlockID);
    /// On the host, once everybody has the level.
    void SendDeferred();
    void OnSpawned(NetId surrogateId, int pieceId);
    /// Once a frame.
    void LinkOrphans();

private:
    GameControl& m;
    /// By the identifier of the piece that each waits for.
    OrderedMap<int, Ref<NetworkSurrogate>> orphans;
    /// Surrogate and piece.
    std::vector<std::pair<NetId, int>> deferred;
};

}  // namespace tarnwick
