#pragma once

#include <string>
#include <utility>

#include "engine/net/net_component.h"
#include "game/core/game_event.h"

namespace tarnwick {

struct MsgSetNetworkSurrogateVal;

/// Shares a placed block's state with every machine, since blocks are not networked themselves. The template is
/// "NetworkSurrogate". Any machine may write, but a client reads its own write only when it has come back from the
/// host.
class NetworkSurrogate : public NetComponent, public IGameEventListener {
public:
    /// Frames in which the match has looked for this holder's block.
    int linkAttempts = 0;
    /// Without this, only the machine with authority writes.
    bool isTwoWay = true;

    bool BoolVal() const { return boolVal; }
    int IntVal() const { return intVal; }
    float FloatVal() const { return floatVal; }
    const std::string& StringVal() const { return stringVal; }
    /// True once for each firing, on each machine: reading clears it.
    bool TriggerVal() { return std::exchange(triggerVal, false); }

    void SetBoolVal(bool value);
    void SetIntVal(int value);
    void SetFloatVal(float value);
    void SetStringVal(std::string value);
    /// Fires, whatever the value.
    void SetTriggerVal(bool value = true);

    // These do nothing without authority.
    void Spawn(GameObject& object) { SpawnWithClientAuthority(object, kNoConnection); }
    void SpawnWithClientAuthority(GameObject& object, const GameObject& playerObject);
    void SpawnWithClientAuthority(GameObject& object, ConnectionId connection);

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Write(MsgSetNetworkSurrogateVal change);
    void HostSetTrigger(bool /*ignored*/) { rpcSetTrigger(true); }
    void OnSetTrigger(bool value) { triggerVal = value; }

    Synced<bool> boolVal{*this};
    Synced<int> intVal{*this};
    Synced<float> floatVal{*this};
    Synced<std::string> stringVal{*this};
    bool triggerVal = false;

    ClientCall<&NetworkSurrogate::OnSetTrigger> rpcSetTrigger{*this, "RpcSetTrigger"};
    Command<&NetworkSurrogate::boolVal> cmdSetBool{*this, "CmdSetBool"};
    Command<&NetworkSurrogate::intVal> cmdSetInt{*this, "CmdSetInt"};
    Command<&NetworkSurrogate::floatVal> cmdSetFloat{*this, "CmdSetFloat"};
    Command<&NetworkSurrogate::stringVal> cmdSetString{*this, "CmdSetString"};
    Command<&NetworkSurrogate::HostSetTrigger> cmdSetTrigger{*this, "CmdSetTrigger"};
};

}  // namespace tarnwick
