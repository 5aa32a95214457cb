#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

/// The link to the chat's channel, as the options screen shows it. The chat's controller is the one answer, and makes
/// itself known through `current` while it lives.
class TwitchChatLink {
public:
    virtual ~TwitchChatLink() = default;

    static inline Ref<TwitchChatLink> current;

    /// In the channel that the settings name.
    virtual bool ChannelJoined() const = 0;
    virtual bool JoiningChannel() const = 0;
    /// The chat went away after it was reached, and is being reached again.
    virtual bool ChatWentAway() const = 0;
    /// The typed name was refused; typing again clears it.
    virtual bool ChannelNameRefused() const = 0;
    virtual void SetChannelNameRefused(bool refused) = 0;
};

}  // namespace tarnwick
