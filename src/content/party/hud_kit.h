#pragma once

#include <functional>
#include <string>

#include "content/screens/kit.h"
#include "game/input/input_key.h"
#include "game/input/ui_graphic.h"

/// What the banners, clocks and boards of a match are made of.
namespace tarnwick::hud {

// Sorting orders on the layer "Haze", which lies over the party box and under the book and the cursors.
inline constexpr int kGaugeOrder = 0;
inline constexpr int kBoardOrder = 10;
inline constexpr int kBannerOrder = 20;

/// Adds a child that covers the interface camera's view.
Canvas& AddCanvas(GameObject& root, int order, std::string name = "Canvas");

/// Adds a widget to `root` that starts unseen and fades quickly, and the canvas that it draws on.
template <class Widget>
std::pair<Widget&, Canvas&> AddFadingWidget(GameObject& root, int order) {
    auto& widget = root.AddComponent<Widget>();
    Canvas& canvas = AddCanvas(root, order);
    widget.canvasGroup = canvas.SceneObject().AddComponent<CanvasGroup>();
    widget.canvasFadeTime = 0.15f;
    return {widget, canvas};
}

/// A wide ribbon, its middle `drop` below the top of the screen. Its colour is a symbol of party/banners.svg.
Image& Ribbon(GameObject& parent, const std::string& colour, float width, float drop);
/// The words on a ribbon. With an empty term, code fills them.
Text& RibbonText(Image& ribbon, const std::string& term);
/// A card with an action's button and what it does.
GameObject& Prompt(GameObject& parent, InputKey action, const std::string& term, const Placement& placement);
/// Keeps its shape within its rectangle.
Image& Picture(GameObject& parent, std::string name, Sprite sprite, const Placement& placement);

/// Makes `object` spring up whenever `cue` changes to something other than an empty text.
void PopsOn(GameObject& object, std::function<std::string()> cue, std::string sound = "");
void PopsWith(GameObject& object, UIGraphic& widget, std::string sound = "");
/// Shows `backing` only while `text` is enabled and has words.
void Backs(Graphic& backing, Text& text);
/// Scraps of paper that fall across `parent` while the widget shows.
void AddConfetti(GameObject& parent, UIGraphic& widget);

}  // namespace tarnwick::hud
