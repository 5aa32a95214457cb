#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/net/message_handlers.h"
#include "engine/net/transport.h"

namespace tarnwick {

class Template;

/// This machine's side of its connection to the host, on the host too.
class NetClient {
public:
    struct Options {
        std::string address;
        int port = 0;
        /// Shown to the host on arrival.
        std::string ticket;
        TransportConfig transport;
    };

    /// `connected` or `disconnected` tells how it went. False when the address is unusable or a session is running.
    static bool Start(const Options& options);
    /// Ends the session on this machine, with no notice: what the host spawned from templates is destroyed.
    static void Stop();
    /// From Start to Stop, also after the connection was lost.
    static bool IsActive();
    static bool IsConnected();
    /// The id that the host gave this client; kNoConnection before that.
    static ConnectionId Connection();
    static int RoundTripMs();
    /// Milliseconds since the host was last heard, a live link's pings included; 0 on the host and when not connected.
    static int SilentMs();
    /// What this machine's client has sent to its host and received from it since the program started, in bytes of
    /// messages; the host's own client counts what it hands over in memory.
    static std::uint64_t BytesSent();
    static std::uint64_t BytesReceived();

    static Signal<> connected;
    /// The connection was lost or refused. The session's objects stay as they are until Stop.
    static Signal<> disconnected;
    /// Why the host turned this client away, if it did; until Stop.
    static Refusal RefusedFor();
    /// What was wrong with the host's data. `disconnected` follows.
    static Signal<const std::string&> faulted;

    static MessageHandlers& Handlers();
    /// On the host it is handled before this returns. Nothing is sent while not connected. A payload that is too long
    /// throws std::length_error.
    static void Send(MessageId id, ByteView payload);

    /// Lets the host spawn a template that is not in Templates, for the rest of this session.
    static void RegisterSpawnable(const Template& spawnable);

    // For the layer itself.

    static void StartOnHost();
    static void SendUnreliable(MessageId id, ByteView payload);
    /// While paused, what the host sends waits in order.
    static void SetPaused(bool paused);
    static void Queue(Frame frame);
    static void HandleQueued();
    static void Poll();
    static void Flush();

private:
    class Session;
    static std::shared_ptr<Session> session;
};

}  // namespace tarnwick
