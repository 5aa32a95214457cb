#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/frame/game_event.h"
#include "game/frame/game_mode.h"

namespace tarnwick {

class Animator;
class ButtonSlide;
class FlashOffsetSpeed;
class ShapeRenderer;
class SpriteRenderer;
class TextChanger;

/// One group of the tree house's pictures that takes one colour of the theme.
struct PartyModeColor {
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<ShapeRenderer>> shapes;
    Color initialColor, targetColor, currentColor;

    void setInitialColor();
    void SetColor(float t);
};

/// How the tree house looks in one mode: a colour for each group, and whether the party pieces are out.
struct TreehouseModeTheme {
    std::vector<Color> colours;  // by group
    bool ShowDiscoBall = false;
    bool ShowFlashingArrows = false;
};

/// Switches the game mode when the button is pressed, and recolours the tree house for the mode that every machine is
/// told of. The mode itself changes only when the host's message arrives.
class PartyModeToggle : public Component, public IGameEventListener {
public:
    Ref<Animator> discoBallAnimator;  // bool "Deploy"
    Ref<ButtonSlide> PartyButton;
    Ref<Animator> textFlipper;  // trigger "Flip"
    Ref<TextChanger> textChanger;
    std::vector<PartyModeColor> cs;
    /// Every one in the scene, found at the start.
    std::vector<Ref<FlashOffsetSpeed>> flashingArrowAnimators;
    std::array<std::optional<TreehouseModeTheme>, 4> Themes;  // by mode
    float changeSpeedMultiplier = 1.5f;
    GameMode lastAudioMode = GameMode::PARTY;

    static std::string ModeTerm(GameMode mode);
    /// Asks the host for a mode, as a press of the button asks for the next one.
    void SwitchTo(GameMode mode);
    void changeModes(GameMode toMode);
    void ForceLighting(GameMode mode);
    void handleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetTargets(const TreehouseModeTheme& theme);
    Routine ChangeColours(GameMode toMode);

    RoutineHandle changing;
};

/// A lamp that is lit while its mode is the current one.
class GameModeIndicator : public Component {
public:
    GameMode gameModeToIndicate = GameMode::PARTY;
    Ref<SpriteRenderer> sprite;
    Color OnColor, OffColor;
    float CurrentColorFloat = 0.5f;
    float ChangeSpeed = 3;

private:
    void Start() override;
    void Update() override;
};

/// Locks a portal outside the modes it belongs to.
class GameModePortalLock : public Component, public IGameEventListener {
public:
    Ref<class LevelPortal> levelPortal;
    std::vector<GameMode> allowInModes;

    void LockOrUnlock(GameMode toMode);
    void handleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    Routine setLockInaFrame(bool value);
};

}  // namespace tarnwick
