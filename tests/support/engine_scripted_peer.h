#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/protocol.h"
#include "engine/net/transport.h"
#include "support/engine_fixture.h"

namespace tarnwick {

/// "01 00 3C" and back.
std::string HexDump(ByteView bytes);
Bytes ParseHexDump(std::string_view hex);

/// The other end of the engine's session, over a real socket, saying whatever the test wants.
class ScriptedPeer {
public:
    /// A client of the running host. It has connected, and has not said hello.
    static std::unique_ptr<ScriptedPeer> Knock(EngineTest& test);
    /// The same, having said hello and been answered or turned away.
    static std::unique_ptr<ScriptedPeer> Join(EngineTest& test, const std::string& ticket = "",
                                              std::uint32_t version = protocol::Version());
    /// A host on a free loopback port; see Welcome.
    static std::unique_ptr<ScriptedPeer> Listen(EngineTest& test);

    ScriptedPeer(EngineTest& test, std::unique_ptr<Transport> transport);
    ~ScriptedPeer();

    int Port() const { return transport->Port(); }
    /// As a host: waits for the engine's client, and admits it as connection 1.
    void Welcome();
    /// As a host: waits for the engine's client, turns it away, and runs until `done` holds.
    void Refuse(Refusal reason, const std::function<bool()>& done);

    void SendPacket(ByteView packet);
    template <class... Values>
    void Send(MessageId id, const Values&... values) {
        SendPacket(Frame::Encode(id, Encode(values...)));
    }
    /// `member` is such as "Lamp:Cmd:CmdSetLit".
    template <class... Args>
    void Call(std::string_view member, NetId object, const Args&... args) {
        const bool isCommand = member.find(":Cmd:") != std::string_view::npos;
        Send(isCommand ? protocol::kCommand : protocol::kClientCall, protocol::Hash(member), object, args...);
    }

    /// Runs the engine until it has handled what this peer sent and this peer has the answers, or the link has ended.
    void Settle();
    /// Settles, and hands over what has arrived since the last call, without positions.
    std::vector<Frame> Take();
    /// The same, but only the payloads with one id.
    std::vector<Bytes> Take(MessageId id);

    ConnectionId connection = kNoConnection;
    bool closed = false;
    std::vector<protocol::Motion> motions;

private:
    void RunUntil(const std::function<bool()>& done);
    void Poll();

    EngineTest& test;
    std::unique_ptr<Transport> transport;
    std::vector<Frame> received;
    bool linked = false;
    bool echoed = false;
};

}  // namespace tarnwick
