#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/input/input_receiver.h"
#include "game/net/emote_meanings.h"

namespace tarnwick {

class GamePlayer;
class Image;
class LobbyPlayer;

/// A player's emote wheel.
// TODO(character): the wheel, its lists, its limit and the texts of the emotes.
class EmoteSystem : public Component, public InputReceiver {
public:
    using Emotes = std::array<EmoteMeanings, 4>;

    Emotes UpContentEnums{};
    Emotes RightContentEnums{};
    Emotes DownContentEnums{};
    Emotes LeftContentEnums{};
    Ref<tarnwick::LobbyPlayer> LobbyPlayer;
    Ref<tarnwick::GamePlayer> GamePlayer;
    Ref<Image> characterPortrait;
    int EmoteLimitRemaining = 4;

    static std::string EmoteConverter(EmoteMeanings /*emote*/) { return "error: emote failed"; }

    void ReceiveEvent(InputEvent& /*e*/) override {}
};

}  // namespace tarnwick
