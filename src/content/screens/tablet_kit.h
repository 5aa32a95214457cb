#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {

class TabletCheckbox;
class TabletColorScheme;
class TabletScreen;
class TabletSliderButton;

/// The tablet's widgets, sized for the book's screen of 1008 x 585, one unit a pixel at 1280 x 720.
namespace tablet_kit {

inline constexpr float kTextSize = 25;
inline constexpr float kSmallTextSize = 20;
inline constexpr float kTitleSize = 36;

/// The palette on the tablet's root, from which every widget takes its colours.
TabletColorScheme& AddScheme(GameObject& object);

/// A text that the scheme colours; with a term it shows that term.
TabletTextLabel& Label(GameObject& parent, std::string name, const std::string& term, float fontSize,
                       const Placement& placement,
                       TabletTextLabel::LabelType type = TabletTextLabel::LabelType::CustomSize);

/// A key with a label and, if given, an icon of ui/tablet.svg at its left.
TabletButton& Key(GameObject& parent, std::string name, const std::string& term, const Placement& placement,
                  TabletButton::ButtonType type = TabletButton::ButtonType::Simple, const std::string& icon = "");
/// A key with an icon alone, a whole sprite name.
TabletButton& IconKey(GameObject& parent, std::string name, const std::string& icon, const Placement& placement,
                      TabletButton::ButtonType type = TabletButton::ButtonType::Simple);

/// A row with a name at the left and a value that a press edits at the right. Returns the value's label.
TabletTextLabel& SettingLine(GameObject& parent, std::string name, const std::string& term, TabletButton** key);

TabletSliderButton& Slider(GameObject& parent, std::string name, const Placement& placement);

/// A box at the left that a press ticks, and its label beside it.
TabletCheckbox& Checkbox(GameObject& parent, std::string name, const std::string& term, const Placement& placement);

/// The game's name in its letters, with the candle lit.
void TitleLetters(GameObject& parent, const Placement& placement, float letterHeight);

/// The key at a screen's top left that opens the sidebar.
void MenuKey(TabletScreen& screen);
/// A screen's title bar, with that key.
void Header(TabletScreen& screen, const std::string& titleTerm);

}  // namespace tablet_kit
}  // namespace tarnwick
