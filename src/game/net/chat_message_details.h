#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/core/animals.h"
#include "game/core/net_enums.h"
#include "game/net/emote_meanings.h"

namespace tarnwick {

/// One line of the chat box.
struct ChatMessageDetails {
    Animals Animal = Animals::NONE;
    int NetworkNumber = 0;  // 0 for nobody
    /// Without one, the message takes the name's colour.
    std::string userName;
    Color userNameColor = colors::kWhite;
    std::string Message;
    Color messageColor = colors::kWhite;
    EmoteMeanings EmoteType = EmoteMeanings::CHAT_Text;
    /// Spoken, and so shown with a portrait and a colon.
    bool isChatMessage = true;
    // For a speaker who is no longer in the session.
    std::string AccountID;
    std::string platformID;
    SocialPlatform platform = SocialPlatform::Undefined;

    ChatMessageDetails() = default;
    ChatMessageDetails(Animals animal, std::string userName, Color nameColor, std::string message,
                       EmoteMeanings emoteType, int networkNumber)
        : ChatMessageDetails(animal, std::move(userName), nameColor, std::move(message), colors::kWhite, emoteType,
                             networkNumber) {}
    ChatMessageDetails(Animals animal, std::string userName, Color nameColor, std::string message, Color messageColor,
                       EmoteMeanings emoteType, int networkNumber)
        : Animal(animal),
          NetworkNumber(networkNumber),
          userName(std::move(userName)),
          userNameColor(nameColor),
          Message(std::move(message)),
          messageColor(messageColor),
          EmoteType(emoteType) {}
};

}  // namespace tarnwick
