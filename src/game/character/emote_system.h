#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/game_event.h"
#include "game/net/emote_meanings.h"
#include "game/net/emote_wheel.h"

namespace tarnwick {

class Animator;
class Camera;
class CanvasGroup;
class GamePlayer;
class Image;
class LobbyPlayer;
class Text;
class UiRect;

/// A local player's emote wheel in online play: four categories, then four messages of the chosen one. It follows the
/// player's character or cursor. The template is "EmoteSystem".
class EmoteSystem : public EmoteWheel, public IGameEventListener {
public:
    enum class EmoteContext { ContextRun, ContextBuild, ContextLobby };
    enum class EmoteState { Nothing, SelectingCategory, SelectingMessage, EmoteSent };
    enum EmoteDirections { UP, RIGHT, DOWN, LEFT };
    /// By direction.
    using Emotes = std::array<EmoteMeanings, 4>;

    /// What the wheel offers in one context.
    struct Catalogue {
        Emotes titles{};
        std::array<Emotes, 4> messages{};
    };

    static constexpr int kEmoteLimit = 4;

    std::array<Catalogue, 3> catalogues;  // by context
    std::array<Ref<Text>, 4> labels;      // by direction
    /// Says whose wheel it is while there is nothing to follow.
    Ref<Image> characterPortrait;
    Ref<UiRect> centerHolder;
    Ref<CanvasGroup> emoteCanvasGroup;
    Ref<Animator> animator;

    Ref<tarnwick::LobbyPlayer> lobbyPlayer;
    Ref<tarnwick::GamePlayer> gamePlayer;
    Ref<Camera> sceneCamera, uiCamera;
    int emoteLimitRemaining = kEmoteLimit;

    // Those of the current context.
    Emotes contentTitleEnum{};
    Emotes upContentEnums{}, rightContentEnums{}, downContentEnums{}, leftContentEnums{};

    EmoteState State() const { return state; }
    void SetEmoteContext(EmoteContext context);
    void SetLobbyPlayer(Ref<tarnwick::LobbyPlayer> player) override { lobbyPlayer = player; }
    void SetGamePlayer(Ref<tarnwick::GamePlayer> player) override { gamePlayer = player; }
    void ShowPortraitOf(Animals animal) override;
    void TakeTouchButtons() override;
    void HideEmoteUI();

    static std::string EmoteConverter(EmoteMeanings emote);
    static std::array<std::string, 4> EmoteArrayConvert(const Emotes& emotes);
    /// From `minLength` up to, but without, `maxLength` random symbols, and a "!".
    static std::string GetExpletive(int minLength, int maxLength);

    void ReceiveEvent(InputEvent& e) override;
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Update() override;
    Routine Refill();

    void OnPadTrigger(float value);
    void Open();
    void ShowForAWhile();
    void ChooseCategory(EmoteDirections direction);
    void ChooseMessage(EmoteDirections direction, bool fromPad);
    void SetLabels(const Emotes& emotes);

    bool Place();
    /// In screen pixels; nothing when the player has no character or cursor in play.
    std::optional<Vec2> FollowedPoint() const;
    Vec2 ParkingPoint() const;

    EmoteState state = EmoteState::Nothing;
    Emotes possibleContent{};
    std::array<std::string, 4> shownTexts;  // without the keys' numbers
    float targetVisibility = 0;
    float keyBoardVisibilityTimer = 0;
    bool triggerNeedsReleasing = false;
    bool lockEmotePosition = false;
};

}  // namespace tarnwick
