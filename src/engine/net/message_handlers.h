#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/net/wire.h"

namespace tarnwick {

/// Reads a message's payload and acts on it. It throws MalformedData before it acts, or not at all.
using MessageHandler = std::function<void(const NetMessage&, NetReader&)>;

/// What one side of a session does with each message id.
class MessageHandlers {
public:
    /// Replaces the id's handler, until `owner` is destroyed.
    void Set(MessageId id, Object& owner, MessageHandler handler);

    /// Drops a message that has no handler. Answers what is wrong with a malformed one; any other exception of the
    /// handler is only logged.
    std::optional<std::string> Dispatch(const NetMessage& message, ByteView payload) const;

private:
    struct Entry {
        Handle owner;
        MessageHandler handler;
    };
    std::map<MessageId, Entry> entries;
};

}  // namespace tarnwick
