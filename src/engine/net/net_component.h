#pragma once

#include <vector>

#include "engine/net/net_call.h"
#include "engine/net/synced.h"
#include "engine/scene/component.h"

namespace tarnwick {

class NetIdentity;

/// A component with a copy on every peer of the session. It declares what crosses the network as members: Synced,
/// SyncedList, Command and ClientCall. Until the host spawns its object it is an ordinary, local component.
class NetComponent : public Component {
public:
    enum class StateForm {
        Full,     ///< every value
        Changes,  ///< class by class from the base down: the dirty mask, then that class's changed values
    };

    ~NetComponent() override;

    /// 0 while the object is not spawned.
    NetId NetID() const;
    /// This machine hosts the session.
    static bool IsServer();
    /// This machine drives the object: it is the owner's, or the host's when the object has no owner.
    bool HasAuthority() const;
    /// On the host, the connection that owns the object; kNoConnection when none does, and on clients.
    ConnectionId OwnerConnection() const;
    /// The object stands for one of this machine's players.
    bool IsOwnPlayer() const;
    /// For an object that stands for a player, the number under which that player's machine added it; otherwise -1.
    int PlayerControllerId() const;

    virtual void WriteState(NetWriter& writer, StateForm form) const;
    virtual void ReadState(NetReader& reader, StateForm form);

protected:
    /// The object has its id, state and owner. On a client this comes after Awake and before Start.
    virtual void OnSpawned() {}
    virtual void OnAuthorityGained() {}
    virtual void OnAuthorityLost() {}

    /// Inside a command, the connection that sent it; kOwnConnection when the host called it.
    static ConnectionId CommandSender();

private:
    friend class NetCall;
    friend class NetIdentity;
    friend class SyncedListBase;
    friend class SyncedMember;

    // These answer false when the id names no member of this component.
    bool ReceiveCall(NetCall::Kind kind, std::uint32_t id, NetReader& arguments, ConnectionId sender);
    bool ReceiveListChange(std::uint32_t id, NetReader& change);
    bool StartsClassAt(std::size_t memberIndex) const;

    Ref<NetIdentity> netIdentity;
    std::vector<SyncedMember*> syncedMembers;
    std::vector<NetCall*> netCalls;
    std::uint32_t nextDirtyBit = 1;
    std::uint32_t dirtyMask = 0;
};

}  // namespace tarnwick
