/*
 * Fills one line of the chat box from its details and decides which of its parts are visible. The
 * name tag prefers the identity of a speaker found in the lobby and falls back on the one carried
 * by the message. The portrait and speaker lookups are free functions, so other chat code can
 * share them.
 */
#include "game/net/chat_unit.h"

#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/character_sprite_manager.h"
#include "game/frame/game_tuning.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/ugc_name_tag.h"

namespace tarnwick {

void ChatUnit::SetChatUnitMessage(const ChatMessageDetails& details) {
    const GameTuning& tuning = GameTuning::Instance();
    const auto fontSize = static_cast<float>(tuning.chatMessageFontSize);
    const bool named = !details.userName.empty();
    // A named line with isChatMessage off keeps its name tag but loses portrait and colon; a line
    // without a name shows the text alone.
    const bool spoken = named && details.isChatMessage;

    chatPortrait->SceneObject().SetActive(spoken);
    if (spoken) ShowChatPortrait(*chatPortrait, details.animal, details.userNameColor);
    // The portrait grows with the text: a font size of 20 gives 40.
    chatPortrait->Area().SetSize(Vec2(2 * fontSize));

    nameTag->SceneObject().SetActive(named);
    if (named) ShowSpeaker(details);
    colonText->SceneObject().SetActive(spoken);
    colonText->color = details.userNameColor;

    chatText->text = Utf8::Truncate(details.message, tuning.maxCharactersPerMessage);
    // A peer's line feeds would push the box down the whole screen.
    if (spoken) std::replace(chatText->text.begin(), chatText->text.end(), '\n', ' ');
    chatText->color = named ? details.messageColor : details.userNameColor;
    chatText->fontSize = fontSize;
}

void ChatUnit::ShowSpeaker(const ChatMessageDetails& details) {
    if (const Ref<LobbyPlayer> speaker = FindChatSpeaker(details.networkNumber)) {
        nameTag->Initialize(details.userName, speaker->platformUniqueID, speaker->accountId, speaker->platform, false,
                            speaker);
    } else {
        nameTag->Initialize(details.userName, details.platformID, details.accountId, details.platform, false);
    }
    nameTag->SetColor(details.userNameColor);
}

void ShowChatPortrait(Image& portrait, Animals animal, Color playerColor) {
    // A character portrait is drawn in white to keep its own colours, while the plain icon is
    // tinted with the player's.
    const bool hasAnimal = animal != Animals::NONE;
    portrait.sprite = hasAnimal ? CharacterSpriteManager::Instance()->GetCharacterPortrait(animal) : "ui/icons#person";
    portrait.color = hasAnimal ? colors::kWhite : playerColor;
}

Ref<LobbyPlayer> FindChatSpeaker(int networkNumber) {
    if (!LobbyManager::Instance() || !IsNetworkNumber(networkNumber)) return nullptr;
    for (const Ref<LobbyPlayer>& player : LobbyManager::Instance()->LobbySlots()) {
        // Lobby slots can be empty, hence the null check before the number is compared.
        if (player && player->networkNumber == networkNumber) return player;
    }
    return nullptr;
}

}  // namespace tarnwick
