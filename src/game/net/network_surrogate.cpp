/*
 * Routes every write through Write, which runs the matching command or, on a machine without
 * authority, sends the change to the host as a message. HandleEvent takes that message up where
 * there is authority and passes it to Write again, now down the command path. So a client's
 * SetIntVal(3) leaves its own intVal alone until the host's value arrives.
 */
#include "game/net/network_surrogate.h"

#include "engine/net/net_host.h"
#include "game/core/events/network_events.h"
#include "game/net/messages.h"

namespace tarnwick {

using Change = MsgSetNetworkSurrogateVal;

void NetworkSurrogate::Start() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true); }

void NetworkSurrogate::SetBoolVal(bool value) { Write({.valueType = Change::kBool, .boolVal = value}); }

void NetworkSurrogate::SetIntVal(int value) { Write({.valueType = Change::kInt, .intVal = value}); }

void NetworkSurrogate::SetFloatVal(float value) { Write({.valueType = Change::kFloat, .floatVal = value}); }

void NetworkSurrogate::SetStringVal(std::string value) {
    Write({.valueType = Change::kString, .stringVal = std::move(value)});
}

void NetworkSurrogate::SetTriggerVal(bool /*value*/) { Write({.valueType = Change::kTrigger}); }

void NetworkSurrogate::Write(Change change) {
    if (!HasAuthority()) {
        // Each surrogate listens to the same event, so the id must say which one is meant.
        change.netSurrogateId = NetID();
        if (isTwoWay) SendToHost(change);
        return;
    }
    switch (change.valueType) {
        case Change::kBool: return cmdSetBool(change.boolVal);
        case Change::kInt: return cmdSetInt(change.intVal);
        case Change::kFloat: return cmdSetFloat(change.floatVal);
        case Change::kString: return cmdSetString(change.stringVal);
        case Change::kTrigger: return cmdSetTrigger(true);
        default: return;
    }
}

void NetworkSurrogate::HandleEvent(GameEvent& e) {
    const auto* change = MessageOf<Change>(e);
    // Without the authority test, Write would send the change out again instead of applying it.
    if (change && change->netSurrogateId == NetID() && HasAuthority()) Write(*change);
}

void NetworkSurrogate::SpawnWithClientAuthority(GameObject& object, const GameObject& playerObject) {
    // The component is read before authority is tested, so playerObject must carry one on
    // whichever machine calls this.
    SpawnWithClientAuthority(object, playerObject.GetComponent<NetComponent>()->OwnerConnection());
}

void NetworkSurrogate::SpawnWithClientAuthority(GameObject& object, ConnectionId connection) {
    if (HasAuthority()) NetHost::Spawn(object, connection);
}

}  // namespace tarnwick
