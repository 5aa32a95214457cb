#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"
#include "game/core/game_mode.h"

namespace tarnwick {

class Animator;
class ButtonSlide;
class FlashOffsetSpeed;
class Renderer;
class SceneLight;
class ShapeRenderer;
class SpriteRenderer;
class TextChanger;

/// One group of the tree house's pictures that takes one colour of the theme.
struct PartyModeColor {
    std::vector<Ref<SpriteRenderer>> sprites;  // take the colour as theirs
    std::vector<Ref<ShapeRenderer>> shapes;    // are filled with it
    std::vector<Ref<Renderer>> tinted;         // keep their own colours, gradients and alpha, and are tinted by it
    Color initialColor, targetColor, currentColor;

    void SetInitialColor();
    void SetColor(float t);
};

/// One light of the tree house that takes a colour, an intensity and a size from the theme.
struct PartyLight {
    Ref<SceneLight> light;
    float targetLightIntensity = 1, initialLightIntensity = 1, currentLightIntensity = 1;
    Color targetLightColor, initialLightColor, currentLightColor;
    float targetlightCookieSize = 1, initialLightCookieSize = 1, currentLightCookieSize = 1;

    void SetInitialLight();
    void SetLight(float t);
};

/// How the tree house looks in one mode: a colour for each group, its lights, and whether the party pieces are out.
struct TreehouseModeTheme {
    /// The groups, in order: sky, clouds, front, middle and back grass, branches, front and back foliage, sunrise,
    /// party button, stars, level count sign, handicap sign, platforms, three challenge decorations, the cellar's dark
    /// dirt, wall and roots, and the glow behind the challenge's lights.
    static constexpr std::size_t kColours = 21;
    struct Light {
        float intensity = 1;
        Color colour{1, 1, 1, 1};
        float cookieSize = 1;
    };

    std::array<Color, kColours> colours{};
    std::array<Light, 3> lights;  // the world light, then the two disco lights
    bool showDiscoBall = false;
    bool showFlashingArrows = false;
};

/// Switches the game mode when the button is pressed, and recolours the tree house for the mode that every machine is
/// told of. The mode itself changes only when the host's message arrives.
class PartyModeToggle : public Component, public IGameEventListener {
public:
    Ref<Animator> discoBallAnimator;  // bool "Deploy"
    Ref<ButtonSlide> partyButton;
    Ref<Animator> textFlipper;  // trigger "Flip"
    Ref<TextChanger> textChanger;
    std::vector<PartyModeColor> cs;
    std::array<PartyLight, 3> ls;  // the world light, then the two disco lights
    /// Every one in the scene, found at the start.
    std::vector<Ref<FlashOffsetSpeed>> flashingArrowAnimators;
    std::array<std::optional<TreehouseModeTheme>, 4> themes;  // by mode
    float changeSpeedMultiplier = 1.5f;
    GameMode lastAudioMode = GameMode::PARTY;

    static std::string ModeTerm(GameMode mode);
    /// Asks the host for a mode, as a press of the button asks for the next one.
    void SwitchTo(GameMode mode);
    void ChangeModes(GameMode toMode);
    void ForceLighting(GameMode mode);
    void HandleEvent(GameEvent& e) override;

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
    Color onColor, offColor;
    float currentColorFloat = 0.5f;
    float changeSpeed = 3;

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
    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    Routine SetLockInaFrame(bool value);
};

}  // namespace tarnwick
