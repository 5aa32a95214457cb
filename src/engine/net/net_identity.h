#pragma once

#include "engine/net/net_component.h"

namespace tarnwick {

namespace protocol {
struct Spawn;
}

/// What the networked components of one object share. The layer adds it and is its only user.
class NetIdentity final : public Component {
public:
    /// The object's identity, added if it has none.
    static NetIdentity& Of(GameObject& object);

    NetId netId = 0;
    /// The same on every peer for an object that came with its scene; 0 for any other.
    std::uint32_t sceneId = 0;
    /// A client only ever sees its own connection here.
    ConnectionId owner = kNoConnection;
    int playerControllerId = -1;
    bool isOwnPlayer = false;

    bool HasAuthority() const;

    /// Keeps a scene object inactive until it is spawned, so that it never starts without its state.
    void Hold();
    void Release();

    /// Takes the id and the object's networked components.
    void Bind(NetId id);
    void AnnounceSpawned();
    /// Tells the components when that changes who has authority.
    void SetOwner(ConnectionId connection);

    protocol::Spawn DescribeFor(ConnectionId receiver) const;
    void ApplyFullState(const std::vector<Bytes>& states);
    /// The payload of one state-change message for each changed component, which is clean afterwards.
    std::vector<Bytes> TakeChanges();
    void ApplyChanges(NetReader& reader);

    /// Reads a command or client call and hands it to its component. `sender` is kOwnConnection on a client.
    static void DeliverCall(NetCall::Kind kind, NetReader& reader, ConnectionId sender);
    static void DeliverListChange(NetReader& reader);

private:
    void Notify(void (NetComponent::*hook)(), std::string_view hookName);

    std::vector<Ref<NetComponent>> components;
    bool held = false;
};

}  // namespace tarnwick
