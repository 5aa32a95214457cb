#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace tarnwick {

class Control;
class InputField;
class ScrollView;
class UIWindowMenu;
class Slider;
class Toggle;

/// The game's look as ready-made widgets, sized for 1280 x 720. Each function adds a child to `parent`. The art is in
/// ui/kit.svg, and white icons to be tinted are in ui/icons.svg.
namespace kit {

inline constexpr Color kPlum = Color::Hex(0x33263f);
inline constexpr Color kMuted = Color::Hex(0x7d6f88);
inline constexpr Color kCream = Color::Hex(0xfffaf0);
inline constexpr Color kSand = Color::Hex(0xe2d1b8);
inline constexpr Color kTeal = Color::Hex(0x2fb5a3);
inline constexpr Color kYellow = Color::Hex(0xffc93c);
inline constexpr Color kOrange = Color::Hex(0xff8c3a);
inline constexpr Color kBlue = Color::Hex(0x4a9fd8);
inline constexpr Color kPink = Color::Hex(0xee7299);

inline constexpr float kSmallText = 19;
inline constexpr float kBodyText = 25;
inline constexpr float kTitleText = 32;

/// The orders of the overlay canvases that last the whole run. A scene's own stay below them.
inline constexpr int kChatOrder = 400;
inline constexpr int kWindowOrder = 500;
inline constexpr int kNoticeOrder = 2000;

inline const Placement kButtonSize = Placement::Sized(200, 64);

/// Teal is for the main action of a screen, cream for the others.
enum class Tone { Cream, Teal, Yellow, Blue, Pink };

// Texts. All shrink to fit their rectangle.

/// Plum, and named after its term, whose translation it shows in every language.
Text& Label(GameObject& parent, const std::string& term, float fontSize = kBodyText,
            const Placement& placement = Placement::Fill());
/// The same for a text that code fills.
Text& Value(GameObject& parent, std::string name, float fontSize = kBodyText,
            const Placement& placement = Placement::Fill());
/// Gives a text a rim, so that it reads over any scenery.
Text& Outlined(Text& text, Color ink = kCream, Color rim = kPlum);
/// Makes a text as high as its lines, for use in a column.
Text& Paragraph(Text& text);

// Surfaces

/// A large cream sheet that stops the pointer. Keep its contents about 28 from the edges.
Image& Panel(GameObject& parent, std::string name, const Placement& placement);
/// A small one, for rows and badges.
Image& Card(GameObject& parent, std::string name, const Placement& placement);
/// A hollow in a panel.
Image& Well(GameObject& parent, std::string name, const Placement& placement);
/// `icon` is a symbol of ui/icons.svg.
Image& Icon(GameObject& parent, const std::string& icon, const Placement& placement, Color color = kPlum);
/// Dims what lies behind `parent`, and stops the pointer.
Image& Scrim(GameObject& parent);

struct BannerParts {
    Image& background;  // on the banner's own object
    Text& text;
};
/// A card that takes the size of its text, and is light or dark to suit the text's colour.
BannerParts Banner(GameObject& parent, std::string name, Vec2 corner, Vec2 offset, float fontSize, float maxWidth);

struct DialogParts {
    GameObject& panel;
    Text& title;
    GameObject& body;     // a column whose children are stretched to its width
    GameObject& buttons;  // a row
};
/// A scrim and a panel with a title ribbon, as high as its body needs. It pops up with a sound whenever it is shown.
/// With an empty term, code fills the title.
DialogParts Dialog(GameObject& parent, const std::string& titleTerm, float width = 620);

// Controls for fingers and the mouse, with their squash and sound

/// The art of a button alone, also for those that the players' cursors press.
Image& ButtonFace(GameObject& parent, Tone tone, const Placement& placement = Placement::Fill());
/// A label in the ink that suits the tone. With an empty term, code fills it.
Text& ButtonLabel(Image& face, Tone tone, const std::string& term);

Button& TextButton(GameObject& parent, std::string name, const std::string& term, Tone tone = Tone::Cream,
                   const Placement& placement = kButtonSize);
Button& IconButton(GameObject& parent, std::string name, const std::string& icon, Tone tone = Tone::Cream,
                   const Placement& placement = Placement::Sized(64, 62));
Toggle& CheckBox(GameObject& parent, std::string name, const std::string& term, const Placement& placement);
Slider& SliderBar(GameObject& parent, std::string name, const Placement& placement, bool vertical = false);
/// With an empty term, code fills the placeholder.
InputField& TextField(GameObject& parent, std::string name, const std::string& hintTerm, const Placement& placement,
                      int characterLimit = 0);
/// A field typed into through a clipped window inset in `surface` (art of the caller's), for fields that a press
/// starts rather than the pointer's place.
InputField& ClippedField(GameObject& surface, Margins inset, float fontSize, int characterLimit = 0);
/// A well with a scroll view and its thumb. Give the content a column and a size to fit, or the view a recycling list.
ScrollView& ScrollBox(GameObject& parent, std::string name, const Placement& placement);

/// Makes `root` one of the window layer's windows.
template <class Window>
Window& AddWindow(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Fill());
    root.AddComponent<CanvasGroup>();
    return root.AddComponent<Window>();
}

/// Lets the keys and the pads work a window alone. `rows` go from top to bottom, each from left to right, and hold
/// buttons or text fields (Accept starts typing into one); the direction keys move between them, passing over those
/// that are hidden. `start` is selected whenever the window opens, and Back presses `cancel` (none: Back does nothing).
UIWindowMenu& KeyMenu(GameObject& window, const std::vector<std::vector<Control*>>& rows, Control& start,
                      Button* cancel);

/// Makes an object spring to its size whenever it is switched on.
void PopsIn(GameObject& object, std::string sound = "");

}  // namespace kit
}  // namespace tarnwick
