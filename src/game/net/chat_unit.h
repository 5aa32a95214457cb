#pragma once

#include "engine/scene/component.h"
#include "game/net/chat_message_details.h"

namespace tarnwick {

class Image;
class LobbyPlayer;
class Text;
class UGCNameTag;

/// One shown line of the chat box.
class ChatUnit : public Component {
public:
    Ref<Image> chatPortrait;
    Ref<UGCNameTag> nameTag;
    Ref<Text> colonText;
    Ref<Text> chatText;

    void SetChatUnitMessage(const ChatMessageDetails& details);

private:
    void ShowSpeaker(const ChatMessageDetails& details);
};

/// Somebody without an animal gets a plain figure in their own colour.
void ShowChatPortrait(Image& portrait, Animals animal, Color playerColor);
/// The lobby player of a network number, if there is a session and they are in it.
Ref<LobbyPlayer> FindChatSpeaker(int networkNumber);

}  // namespace tarnwick
