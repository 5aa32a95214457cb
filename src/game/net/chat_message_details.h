#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/core/animals.h"
#include "game/core/net_enums.h"
#include "game/net/emote_meanings.h"

namespace tarnwick {

/// One line of the chat box.
struct ChatMessageDetails {
    Animals animal = Animals::NONE;
    int networkNumber = 0;  // 0 for nobody
    /// Without one, the message takes the name's colour.
    std::string userName;
    Color userNameColor = colors::kWhite;
    std::string message;
    Color messageColor = colors::kWhite;
    EmoteMeanings emoteType = EmoteMeanings::ChatText;
    /// Spoken, and so shown with a portrait and a colon.
    bool isChatMessage = true;
    // For a speaker who is no longer in the session.
    std::string accountId;
    std::string platformID;
    SocialPlatform platform = SocialPlatform::Undefined;

    ChatMessageDetails() = default;
    ChatMessageDetails(Animals animal, std::string userName, Color nameColor, std::string message,
                       EmoteMeanings emoteType, int networkNumber)
        : ChatMessageDetails(animal, std::move(userName), nameColor, std::move(message), colors::kWhite, emoteType,
                             networkNumber) {}
    ChatMessageDetails(Animals animal, std::string userName, Color nameColor, std::string message, Color messageColor,
                       EmoteMeanings emoteType, int networkNumber)
        : animal(animal),
          networkNumber(networkNumber),
          userName(std::move(userName)),
          userNameColor(nameColor),
          message(std::move(message)),
          messageColor(messageColor),
          emoteType(emoteType) {}
};

}  // namespace tarnwick
