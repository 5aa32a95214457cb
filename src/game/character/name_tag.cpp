/*
 * Keeps a tag's text, colour, opacity, sorting and platform icons up to date. ShowName sets name
 * and colour at once, but when a game player is known, LateUpdate copies that player's values over
 * them.
 */
#include "game/character/name_tag.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/net/game_player.h"
#include "game/net/lobby_player.h"

namespace tarnwick {

void NameTag::Awake() {
    nameBox->text.clear();
    UpdateIcons(nullptr);
}

void NameTag::LateUpdate() {
    // The stored value itself is capped, so a later fade starts from maxOpacity and not from above
    // it.
    currentAlpha = std::min(currentAlpha, maxOpacity);
    nameCanvasGroup->alpha = currentAlpha;
    if (!player) return;
    nameBox->text = player->playerName;
    nameBox->color = player->playerColor;
}

const std::string& NameTag::Currentname() const { return nameBox->text; }

void NameTag::SetNameBoxText(const std::string& name, const Character& character) {
    ShowName(name, character.associatedLobbyPlayer, character.associatedGamePlayer);
}

void NameTag::ShowName(const std::string& name, Ref<LobbyPlayer> lobbyPlayer, Ref<GamePlayer> gamePlayer) {
    if (lobbyPlayer) nameBox->color = lobbyPlayer->playerColor;
    if (gamePlayer) {
        nameBox->color = gamePlayer->playerColor;
        player = gamePlayer;
    }
    // A player remembered from an earlier call still counts if its name is not empty; otherwise
    // the given name is shown.
    const bool playerNamed = gamePlayer || (player && !player->playerName->empty());
    nameBox->text = playerNamed ? player->playerName.Get() : name;
}

void NameTag::MatchLayerOrder(const SpriteRenderer& renderer) {
    canvas->sortingLayer = renderer.sortingLayer;
    canvas->sortingOrder = renderer.sortingOrder + 1;
}

void NameTag::UpdateIcons(Ref<LobbyPlayer> lobbyPlayer, Ref<Image> platformIcon, Ref<Image> verifiedIcon,
                          bool usePlayerColor) {
    // Without a lobby player, or on a machine of another platform, the result is Undefined. That
    // hides both icons and keeps lobbyPlayer from being read below.
    const bool marked = LobbyPlayer::localMachinePlatform == SocialPlatform::PSN && lobbyPlayer;
    const SocialPlatform platform = marked ? lobbyPlayer->platform.Get() : SocialPlatform::Undefined;
    const bool foreign = platform != SocialPlatform::Undefined && platform != SocialPlatform::PSN;
    if (platformIcon) {
        platformIcon->SetEnabled(foreign);
        if (foreign && usePlayerColor) platformIcon->color = lobbyPlayer->playerColor;
    }
    if (verifiedIcon)
        verifiedIcon->SetEnabled(platform == SocialPlatform::PSN && lobbyPlayer->hasVerifiedSocialAccount);
}

}  // namespace tarnwick
