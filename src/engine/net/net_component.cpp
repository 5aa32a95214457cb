/*
 * Gives components their network side: synchronised members and calls register with their
 * component while it is constructed, and incoming calls and list changes find them by a hash of
 * class, kind and name. On the host a changed member sets its dirty bit and has the object noted
 * for the next state send, and WriteState and ReadState walk the members in registration order,
 * which must be the same on both ends. Calls pick a route, travel through NetClient or NetHost,
 * and are checked on arrival before their receiver runs.
 */
#include "engine/net/net_component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/net/net_identity.h"
#include "engine/net/protocol.h"

namespace tarnwick {
namespace {

// SenderScope changes this while a call runs; outside one it names this machine, which is also
// right for a command that the host calls directly.
ConnectionId currentSender = kOwnConnection;

const std::string& ClassName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) entry->second = TypeName(type);
    // Rehashing an unordered_map does not move its entries, so the reference stays good.
    return entry->second;
}

}  // namespace

std::uint32_t NetMemberId(const std::type_info& declaringClass, std::string_view kind, std::string_view name) {
    // With a class name of Door, a command Open hashes "Door:Cmd:Open". The kind keeps a client
    // call of the same name apart, and both ends must arrive at the same text.
    return protocol::Hash(fmt::format("{}:{}:{}", ClassName(declaringClass), kind, name));
}

// While a member is being constructed, its owner's dynamic type is the class that declares it.
SyncedMember::SyncedMember(NetComponent& owner, DirtyBit sharedBit)
    : owner(owner), declaringClass(typeid(owner)), bit(sharedBit.value) {
    if (bit == 0) {
        // The bits run 1, 2, 4 and so on; after the 32nd the shift leaves 0, so the next member
        // that needs its own bit throws. Members that share a bit use up none.
        if (owner.nextDirtyBit == 0)
            throw std::logic_error("a component has more synchronised members than dirty bits");
        bit = std::exchange(owner.nextDirtyBit, owner.nextDirtyBit << 1);
    }
    owner.syncedMembers.push_back(this);
}

SyncedMember::~SyncedMember() = default;

void SyncedMember::MarkDirty() {
    // Before the spawn nothing needs marking, because the spawn message carries the full state.
    if (!NetHost::IsActive() || owner.NetID() == 0) return;
    // A mask that is not 0 means the object is already on the host's list, so later changes only
    // add bits.
    if (owner.dirtyMask == 0) NetHost::NoteChanged(*owner.netIdentity);
    owner.dirtyMask |= bit;
}

SyncedListBase::SyncedListBase(NetComponent& owner, const char* name) : SyncedMember(owner, {}), name(name) {}

std::uint32_t SyncedListBase::Id() const { return NetMemberId(declaringClass, "List", name); }

// Goes to remotes only, since the host's own client shares this very list. The index is followed
// by the raw item, which Receive leaves for Apply to read.
void SyncedListBase::Announce(Operation operation, int index, ByteView item) const {
    if (!NetHost::IsActive() || owner.NetID() == 0) return;
    NetWriter writer;
    writer.WriteRaw(Encode(Id(), owner.NetID(), static_cast<std::uint8_t>(operation), index));
    writer.WriteRaw(item);
    NetHost::SendToRemotes(protocol::kListChange, writer.Data());
}

void SyncedListBase::Receive(NetReader& reader) {
    const auto operation = static_cast<Operation>(reader.Read<std::uint8_t>());
    const auto index = reader.Read<std::uint32_t>();
    Apply(operation, index, reader);
    if (onChanged) onChanged();
}

NetCall::NetCall(NetComponent& owner, const char* name, Kind kind, Receivers receivers, const Receiver& receiver)
    : owner(owner), declaringClass(typeid(owner)), name(name), kind(kind), receivers(receivers), receiver(receiver) {
    owner.netCalls.push_back(this);
}

std::uint32_t NetCall::Id() const {
    // 0 stands for not yet computed; a hash that happens to be 0 is just computed again.
    if (id == 0) id = NetMemberId(declaringClass, kind == Kind::Command ? "Cmd" : "Rpc", name);
    return id;
}

// Scopes nest: if a call from connection 3 leads to another one inside it, the sender is 3 again
// when the inner one ends.
NetCall::SenderScope::SenderScope(ConnectionId sender) : outer(std::exchange(currentSender, sender)) {}

NetCall::SenderScope::~SenderScope() { currentSender = outer; }

NetCall::Route NetCall::ChooseRoute() const {
    if (kind == Kind::ClientCall) {
        if (!NetHost::IsActive()) Log::Error("RPC Function {} called on client.", name);
        // A client call on an object that is not spawned goes nowhere, without a message.
        return NetHost::IsActive() && owner.NetID() != 0 ? Route::Wire : Route::Nowhere;
    }
    // The host runs a client of its own, so this fails only when there is no session at all.
    if (!NetClient::IsActive()) {
        Log::Error("Command function {} called on server.", name);
        return Route::Nowhere;
    }
    if (NetHost::IsActive()) return Route::Here;
    if (!owner.HasAuthority()) Log::Warning("[Net] {} was not sent: this machine does not own the object.", name);
    return owner.HasAuthority() ? Route::Wire : Route::Nowhere;
}

void NetCall::Send(ByteView arguments) const {
    NetWriter writer;
    writer.Write(Id());
    writer.Write(owner.NetID());
    writer.WriteRaw(arguments);
    if (kind == Kind::Command) {
        NetClient::Send(protocol::kCommand, writer.Data());
    } else {
        // Includes the host's own client, which runs the call when it handles its inbox, not
        // inside this call.
        NetHost::SendToAll(protocol::kClientCall, writer.Data());
    }
}

void NetCall::Receive(NetReader& arguments, ConnectionId sender) const {
    if (kind == Kind::Command && !NetHost::IsActive()) return Log::Error("Command {} called on client.", name);
    if (kind == Kind::ClientCall && sender != kOwnConnection) return Log::Error("RPC {} called on server.", name);
    if (kind == Kind::Command && sender != owner.OwnerConnection()) {
        return Log::Warning("[Net] Dropped {} from connection {}, which does not own the object.", name, sender);
    }
    // With Others, the machine that drives the object skips the call.
    if (receivers == Receivers::Others && owner.HasAuthority()) return;

    const SenderScope scope(sender);
    receiver(owner, arguments);
}

NetComponent::~NetComponent() = default;

NetId NetComponent::NetID() const { return netIdentity ? netIdentity->netId : 0; }

bool NetComponent::IsServer() { return NetHost::IsActive(); }

bool NetComponent::HasAuthority() const { return netIdentity && netIdentity->HasAuthority(); }

ConnectionId NetComponent::OwnerConnection() const {
    // Only the host knows every owner, so clients get kNoConnection even for objects they own.
    return netIdentity && IsServer() ? netIdentity->owner : kNoConnection;
}

bool NetComponent::IsOwnPlayer() const { return netIdentity && netIdentity->isOwnPlayer; }

int NetComponent::PlayerControllerId() const { return netIdentity ? netIdentity->playerControllerId : -1; }

ConnectionId NetComponent::CommandSender() { return currentSender; }

// Suppose a base class has bits 1 and 2 and the derived class bit 4. A mask of 5 gives 5, the
// first value, 5 again, then the third value. Full writes all three values and no mask. The mask
// is not cleared here.
void NetComponent::WriteState(NetWriter& writer, StateForm form) const {
    for (std::size_t i = 0; i < syncedMembers.size(); ++i) {
        if (form == StateForm::Changes && StartsClassAt(i)) writer.Write(dirtyMask);
        if (form == StateForm::Full || (dirtyMask & syncedMembers[i]->bit)) syncedMembers[i]->Write(writer);
    }
}

void NetComponent::ReadState(NetReader& reader, StateForm form) {
    // Stays 0 for the full form, so a full state runs no hooks.
    std::uint32_t mask = 0;
    std::vector<SyncedMember*> changed;
    for (std::size_t i = 0; i < syncedMembers.size(); ++i) {
        SyncedMember& member = *syncedMembers[i];
        if (form == StateForm::Changes && StartsClassAt(i)) reader.Read(mask);
        if (form == StateForm::Full || (mask & member.bit)) member.Read(reader);
        if ((mask & member.bit) && member.onChanged) changed.push_back(&member);
    }
    // Hooks wait until every value is read, so that each sees the whole new state.
    for (SyncedMember* member : changed) Guarded("a synchronised variable's hook", member->onChanged);
}

bool NetComponent::ReceiveCall(NetCall::Kind kind, std::uint32_t id, NetReader& arguments, ConnectionId sender) {
    for (const NetCall* call : netCalls) {
        if (call->kind == kind && call->Id() == id) {
            call->Receive(arguments, sender);
            // True even if Receive turned the call down: the answer is only whether the id was
            // found here.
            return true;
        }
    }
    return false;
}

bool NetComponent::ReceiveListChange(std::uint32_t id, NetReader& change) {
    for (SyncedMember* member : syncedMembers) {
        if (auto* list = dynamic_cast<SyncedListBase*>(member); list && list->Id() == id) {
            list->Receive(change);
            return true;
        }
    }
    return false;
}

// Base classes are constructed before derived ones, so each class's members lie next to each other
// and a change of class marks a new group.
bool NetComponent::StartsClassAt(std::size_t memberIndex) const {
    return memberIndex == 0 ||
           syncedMembers[memberIndex]->declaringClass != syncedMembers[memberIndex - 1]->declaringClass;
}

}  // namespace tarnwick
