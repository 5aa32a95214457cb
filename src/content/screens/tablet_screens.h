#pragma once

#include <string>
#include <utility>

#include "content/screens/tablet_kit.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class TabletModalOverlay;
class TabletSubdialogController;

/// The tablet's screens, each built in a file of its own, and what their builders share.
namespace tablet_screens {

using tablet_kit::Key;
using tablet_kit::Label;
using ButtonType = TabletButton::ButtonType;

/// The book's screen, 21 by 12.2 units.
constexpr Vec2 kScreenSize{1008, 585};
constexpr float kSidebarWidth = 360;

struct Parts {
    Tablet& tablet;
    GameObject& screens;  // the main layer
};

template <class Screen>
Screen& AddScreen(Parts& parts, std::string name) {
    GameObject& object = AddRect(*parts.tablet.transitionBottomLayer, std::move(name));
    object.AddComponent<CanvasGroup>();
    auto& screen = object.AddComponent<Screen>();
    screen.canvasGroup = object.GetComponent<CanvasGroup>();
    parts.tablet.tabletScreens.push_back(screen);
    return screen;
}

/// A clipped window over a screen, in which one page at a time shows.
TabletSubdialogController& AddPages(GameObject& screen, Placement where, std::string name = "Subdialogs");

/// The screens that the sidebar's keys lead to; those that this tablet lacks are empty.
struct Screens {
    Ref<TabletScreen> rules, options, help, quit, players, stats, lobby, streaming, saveAndShare, loadedLevel;
};

/// The home pages of the main menu, the tree house and a paused level, and the maker's links.
void BuildSidebar(GameObject& layer, Tablet& tablet, const Screens& screens);
/// The dialog in which a rule or an option is chosen.
void BuildModalOverlay(GameObject& layer, Tablet& tablet);

void BuildEmptyScreen(Parts& parts);
void BuildLoadingScreen(Parts& parts);
/// The rules, with their points, items and modifiers pages, and the modifiers' own screen in a level.
void BuildRulesScreen(Parts& parts, TabletModalOverlay& modal);
void BuildOptionsScreen(Parts& parts, TabletModalOverlay& modal);
void BuildStreamingScreen(Parts& parts, TabletModalOverlay& modal);
void BuildHelpScreen(Parts& parts);
void BuildQuitScreen(Parts& parts);
void BuildStatsScreen(Parts& parts);

}  // namespace tablet_screens
}  // namespace tarnwick
