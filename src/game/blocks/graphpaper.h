#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class CanvasGroup;
class SpriteRenderer;
class Text;

enum class ColorPick { A, B };

/// Chooses which of its group's two colours a sprite or text on the graph paper takes.
class ColorPicked : public Component {
public:
    ColorPick colorPicked = ColorPick::A;
};

/// The sprites and texts below one object, coloured and faded together.
struct ColoredThings {
    Color colorA;
    Color colorB;
    Ref<GameObject> holder;
    std::vector<Ref<SpriteRenderer>> spriteRenderers{};
    std::vector<Ref<Text>> texts{};

    void InitializeColoredThing();
    void UpdateColorArray() const;
    void UpdateArrayAlpha(float alpha) const;
};

/// The grid that shows behind the level while players place their pieces.
class Graphpaper : public Component, public IGameEventListener {
public:
    std::vector<ColoredThings> coloredThings;
    /// What was last asked for; the fade may still be under way.
    bool isEnabled = false;
    bool updateColorEveryFrame = false;
    float fadeTime = 1;
    float maxAlpha = 0.7f;
    Ref<tarnwick::CanvasGroup> canvasGroup;

    void EnableGrid() { FadeGrid(true); }
    void DisableGrid() { FadeGrid(false); }
    void QuickDisableGrid();
    void ToPlaceMode() { EnableGrid(); }
    void ToPlayMode() { DisableGrid(); }

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void FadeGrid(bool in);
    Routine FadeAlpha(float from, float to, float time);
    void ShowAlpha(float alpha) const;

    RoutineHandle fade;
};

}  // namespace tarnwick
