#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class Canvas;
class CanvasGroup;
class Character;
class GamePlayer;
class Image;
class LobbyPlayer;
class SpriteRenderer;
class Text;

/// A player's name above a character or a cursor, which fade it through `currentAlpha`.
class NameTag : public Component {
public:
    Ref<Text> nameBox;
    Ref<CanvasGroup> nameCanvasGroup;
    Ref<Canvas> canvas;
    Ref<Image> twkNetIcon, psnVerifiedIcon;

    float currentAlpha = 1;
    float maxOpacity = 1;
    /// While there is one, the tag keeps to its name.
    Ref<GamePlayer> player;

    const std::string& Currentname() const;
    /// `name` is shown only when there is no game player's.
    void SetNameBoxText(const std::string& name, const Character& character);
    /// As for the character, for whatever else the players own (a cursor).
    void ShowName(const std::string& name, Ref<LobbyPlayer> lobbyPlayer, Ref<GamePlayer> gamePlayer);
    void MatchLayerOrder(const SpriteRenderer& renderer);

    void UpdateIcons(Ref<LobbyPlayer> lobbyPlayer) { UpdateIcons(lobbyPlayer, twkNetIcon, psnVerifiedIcon, true); }
    static void UpdateIcons(Ref<LobbyPlayer> lobbyPlayer, Ref<Image> platformIcon, Ref<Image> verifiedIcon,
                            bool usePlayerColor);

private:
    void Awake() override;
    void LateUpdate() override;
    int ExecutionOrder() const override { return kLate; }
};

}  // namespace tarnwick
