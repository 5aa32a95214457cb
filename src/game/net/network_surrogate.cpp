#include "game/net/network_surrogate.h"

#include "engine/net/net_host.h"
#include "game/core/events/network_events.h"
#include "game/net/messages.h"

namespace tarnwick {

using Change = MsgSetNetworkSurrogateVal;

void NetworkSurrogate::Start() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true); }

void NetworkSurrogate::SetBoolVal(bool value) { Write({.ValueType = Change::BOOL, .BoolVal = value}); }

void NetworkSurrogate::SetIntVal(int value) { Write({.ValueType = Change::INT, .IntVal = value}); }

void NetworkSurrogate::SetFloatVal(float value) { Write({.ValueType = Change::FLOAT, .FloatVal = value}); }

void NetworkSurrogate::SetStringVal(std::string value) {
    Write({.ValueType = Change::STRING, .StringVal = std::move(value)});
}

void NetworkSurrogate::SetTriggerVal(bool /*value*/) { Write({.ValueType = Change::TRIGGER}); }

void NetworkSurrogate::Write(Change change) {
    if (!HasAuthority()) {
        change.NetSurrogateID = NetID();
        if (isTwoWay) SendToHost(change);
        return;
    }
    switch (change.ValueType) {
        case Change::BOOL: return CmdSetBool(change.BoolVal);
        case Change::INT: return CmdSetInt(change.IntVal);
        case Change::FLOAT: return CmdSetFloat(change.FloatVal);
        case Change::STRING: return CmdSetString(change.StringVal);
        case Change::TRIGGER: return CmdSetTrigger(true);
        default: return;
    }
}

void NetworkSurrogate::HandleEvent(GameEvent& e) {
    const auto* change = MessageOf<Change>(e);
    if (change && change->NetSurrogateID == NetID() && HasAuthority()) Write(*change);
}

void NetworkSurrogate::SpawnWithClientAuthority(GameObject& object, const GameObject& playerObject) {
    SpawnWithClientAuthority(object, playerObject.GetComponent<NetComponent>()->OwnerConnection());
}

void NetworkSurrogate::SpawnWithClientAuthority(GameObject& object, ConnectionId connection) {
    if (HasAuthority()) NetHost::Spawn(object, connection);
}

}  // namespace tarnwick
