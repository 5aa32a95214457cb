/*
 * Maps each message id to one handler and a handle to its owner, and runs the handler on a reader
 * over the payload.
 */
#include "engine/net/message_handlers.h"

#include "engine/core/log.h"

namespace tarnwick {

void MessageHandlers::Set(MessageId id, Object& owner, MessageHandler handler) {
    entries[id] = {owner.GetHandle(), std::move(handler)};
}

std::optional<std::string> MessageHandlers::Dispatch(const NetMessage& message, ByteView payload) const {
    const auto found = entries.find(message.id);
    // The entry of a destroyed owner stays in the map but counts as none until Set replaces it.
    if (found == entries.end() || !found->second.owner.IsAlive()) return std::nullopt;

    const MessageHandler handler = found->second.handler;  // it may replace itself
    NetReader reader(payload);
    try {
        handler(message, reader);
    } catch (const MalformedData& fault) {
        return fmt::format("message {}: {}", message.id, fault.what());
    } catch (const std::exception& error) {
        Log::Caught(fmt::format("Exception in the handler of message {}: {}", message.id, error.what()));
    }
    return std::nullopt;
}

}  // namespace tarnwick
