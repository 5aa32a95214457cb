/*
 * Gives networked pieces their surrogates, whichever of the piece and the news about it arrives
 * first. The host's Spawn() creates the surrogate and announces it, or queues the announcement in
 * deferred until SendDeferred() is called. OnSpawned() then links it to its piece, or parks it in
 * orphans, which LinkOrphans() goes through each frame.
 */
#include "game/match/surrogate_links.h"

#include "engine/core/log.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "game/blocks/placeable.h"
#include "game/match/game_control.h"
#include "game/net/messages.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {
namespace {

/// A minute of frames.
constexpr int kMostSurrogateLinkAttempts = 3601;

// Parents the surrogate to the piece and stores it there, so either can be reached from the other.
void LinkSurrogate(NetworkSurrogate& surrogate, Placeable& piece) {
    surrogate.SceneObject().SetParent(piece.SceneObject());
    piece.netSurrogate = surrogate;
}

}  // namespace

void SurrogateLinks::Spawn(int spawnForBlockID) {
    if (!m.HasAuthority()) return;
    Log::Info("Spawning network surrogate");
    GameObject& surrogate = Instantiate(m.netSurrogatePrefab);
    NetHost::Spawn(surrogate);
    const NetId id = NetObjects::IdOf(surrogate);
    if (m.PlayersStillLoadingSnapshot()) {
        deferred.emplace_back(id, spawnForBlockID);
    } else {
        SendToAll(MsgNetworkSurrogateSpawned{id, spawnForBlockID});
    }
}

void SurrogateLinks::SendDeferred() {
    if (!deferred.empty()) Log::Info("Sending deferred network surrogate spawned messages");
    for (const auto& [surrogate, piece] : std::exchange(deferred, {})) {
        SendToAll(MsgNetworkSurrogateSpawned{surrogate, piece});
    }
}

void SurrogateLinks::OnSpawned(NetId surrogateId, int pieceId) {
    const auto surrogate = NetObjects::Find<NetworkSurrogate>(surrogateId);
    if (!surrogate) return Log::Error("Could not find local netsurrogate object with ID {}", surrogateId);
    if (const auto piece = m.PlacedPiece(pieceId)) {
        LinkSurrogate(*surrogate, *piece);
        return Log::Info("Found placeable {} for netsurrogate with ID {}", pieceId, surrogateId);
    }

    Log::Warning("Could not attach spawned netsurrogate to object with ID {}: local block not found.", pieceId);
    // One surrogate may wait per piece; a second is refused and the first keeps its place.
    if (orphans.Contains(pieceId)) {
        return Log::Error("An orphaned net surrogate has already been registered for placeable {}", pieceId);
    }
    orphans[pieceId] = surrogate;
}

void SurrogateLinks::LinkOrphans() {
    // Emptying the map first lets the loop put the still unmatched ones back without changing what
    // it iterates over.
    for (const auto& [pieceId, surrogate] : std::exchange(orphans, {})) {
        if (!surrogate) continue;
        // The count lives on the surrogate, so it survives being put back: attempts 1 to 3600 wait
        // another frame, and a failed attempt 3601 destroys it.
        const int attempts = ++surrogate->linkAttempts;
        if (const auto piece = m.PlacedPiece(pieceId)) {
            LinkSurrogate(*surrogate, *piece);
            Log::Info("Found placeable {} for orphaned net surrogate after {} attempts.", pieceId, attempts);
        } else if (attempts >= kMostSurrogateLinkAttempts) {
            Destroy(surrogate->SceneObject());
            Log::Error("Could not link netsurrogate to intended placeable ({}) after a reasonably long time. Aborting.",
                       pieceId);
        } else {
            orphans[pieceId] = surrogate;
        }
    }
}

}  // namespace tarnwick
