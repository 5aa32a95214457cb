/*
 * Turns one object's networked components into messages and back. Bind gathers the components and
 * files the object in NetObjects; from then on its state messages name a component by its place in
 * that list. DescribeFor and ApplyFullState carry the whole state, TakeChanges and ApplyChanges
 * only what was marked dirty since. Incoming calls and list changes find the object by net id and
 * are offered to its components in turn.
 */
#include "engine/net/net_identity.h"

#include "engine/core/collections.h"
#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/net/protocol.h"

namespace tarnwick {

using StateForm = NetComponent::StateForm;

NetIdentity& NetIdentity::Of(GameObject& object) {
    const Ref<NetIdentity> existing = object.GetComponent<NetIdentity>();
    return existing ? *existing : object.AddComponent<NetIdentity>();
}

// On the host this is true for objects without an owner and for those of connection 0, its own
// client, but false for those of a remote client.
bool NetIdentity::HasAuthority() const {
    if (netId == 0) return false;
    return owner == kNoConnection ? NetHost::IsActive() : owner == NetClient::Connection();
}

void NetIdentity::Hold() {
    // Remembers whether the object was active, so that Release does not switch on one that was off
    // before; the exchange there makes a second Release do nothing.
    held = SceneObject().ActiveSelf();
    SceneObject().SetActive(false);
}

void NetIdentity::Release() {
    if (std::exchange(held, false)) SceneObject().SetActive(true);
}

void NetIdentity::Bind(NetId id) {
    // The id must be set before Add, which files the object under it.
    netId = id;
    components = GetComponents<NetComponent>();
    for (const auto& component : components) {
        component->netIdentity = this;
        component->dirtyMask = 0;
    }
    NetObjects::Add(*this);
}

void NetIdentity::AnnounceSpawned() {
    Notify(&NetComponent::OnSpawned, "OnSpawned");
    if (HasAuthority()) Notify(&NetComponent::OnAuthorityGained, "OnAuthorityGained");
}

void NetIdentity::SetOwner(ConnectionId connection) {
    // Authority is compared before and after, so on the host a move from connection 3 to 5 calls
    // neither hook.
    const bool hadAuthority = HasAuthority();
    owner = connection;
    if (hadAuthority && !HasAuthority()) Notify(&NetComponent::OnAuthorityLost, "OnAuthorityLost");
    if (!hadAuthority && HasAuthority()) Notify(&NetComponent::OnAuthorityGained, "OnAuthorityGained");
}

protocol::Spawn NetIdentity::DescribeFor(ConnectionId receiver) const {
    protocol::Spawn spawn{.netId = netId,
                          .sceneId = sceneId,
                          .templateName = sceneId == 0 ? SceneObject().TemplateName() : "",
                          .position = SceneObject().Position(),
                          .ownedByReceiver = owner == receiver,
                          .playerControllerId = playerControllerId,
                          .states = {}};
    // A component that has gone still gets an entry, an empty one, which keeps the later states at
    // their places; ApplyFullState skips it.
    for (const auto& component : components) {
        NetWriter state;
        if (component) component->WriteState(state, StateForm::Full);
        spawn.states.push_back(state.Data());
    }
    return spawn;
}

void NetIdentity::ApplyFullState(const std::vector<Bytes>& states) {
    for (std::size_t i = 0; i < std::min(states.size(), components.size()); ++i) {
        if (!components[i] || states[i].empty()) continue;
        NetReader reader(states[i]);
        components[i]->ReadState(reader, StateForm::Full);
        reader.ExpectEnd();
    }
}

std::vector<Bytes> NetIdentity::TakeChanges() {
    std::vector<Bytes> changes;
    for (int i = 0; i < Count(components); ++i) {
        if (!components[i] || components[i]->dirtyMask == 0) continue;
        NetWriter writer;
        writer.Write(netId);
        writer.Write(i);
        // The payload is added inside the guarded call, so a WriteState that throws leaves no
        // half-written one behind.
        Guarded("sending changed state", [&] {
            components[i]->WriteState(writer, StateForm::Changes);
            changes.push_back(writer.Data());
        });
        components[i]->dirtyMask = 0;
    }
    return changes;
}

void NetIdentity::ApplyChanges(NetReader& reader) {
    // The caller must have read the net id that leads the payload. The index is read unsigned, so
    // a negative one fails the range check too.
    const auto index = reader.Read<std::uint32_t>();
    if (index >= components.size() || !components[index]) return;
    components[index]->ReadState(reader, StateForm::Changes);
    reader.ExpectEnd();
}

// An unknown object is no fault: it may have been destroyed while the message travelled.
void NetIdentity::DeliverCall(NetCall::Kind kind, NetReader& reader, ConnectionId sender) {
    const auto address = reader.Read<protocol::MemberAddress>();
    const Ref<NetIdentity> identity = NetObjects::FindIdentity(address.netId);
    if (!identity) return;
    for (const auto& component : identity->components) {
        if (component && component->ReceiveCall(kind, address.memberId, reader, sender)) return;
    }
    // The object exists but none of its components took the member id, so the message itself is
    // wrong.
    throw MalformedData("a call that its object does not have");
}

void NetIdentity::DeliverListChange(NetReader& reader) {
    const auto address = reader.Read<protocol::MemberAddress>();
    const Ref<NetIdentity> identity = NetObjects::FindIdentity(address.netId);
    if (!identity) return;
    for (const auto& component : identity->components) {
        if (component && component->ReceiveListChange(address.memberId, reader)) return;
    }
    throw MalformedData("a list that its object does not have");
}

void NetIdentity::Notify(void (NetComponent::*hook)(), std::string_view hookName) {
    for (const auto& component : components) {
        if (component) Guarded(hookName, [&] { (*component.*hook)(); });
    }
}

}  // namespace tarnwick
