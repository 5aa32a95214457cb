/*
 * Registers the tablet's three templates and assembles the whole tablet for each of them.
 * BuildTablet lays out the layers first, then the shared dialog, then the screens, and last the
 * sidebar, whose keys need the finished screens as targets. Later steps read references that
 * earlier ones stored on the tablet, so the order matters. At the end every styled widget receives
 * the colour scheme and the rules screen starts to listen.
 */
#include "content/screens/tablet_page.h"

#include "content/screens/tablet_lobby_page.h"
#include "content/screens/tablet_preset_overlay.h"
#include "content/screens/tablet_screens.h"
#include "content/screens/tablet_share_pages.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/core/layers.h"
#include "game/input/keyboard_only_input_module.h"
#include "game/tablet/screen_fitters.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_help_screen.h"
#include "game/tablet/tablet_lobby_options_screen.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_options_screen.h"
#include "game/tablet/tablet_quit_screen.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_stats_screen.h"
#include "game/tablet/tablet_styled_object.h"
#include "game/tablet/tablet_twitch_options_screen.h"

namespace tarnwick::tablet_screens {
namespace {

// Finds a screen by its dynamic type and returns the first match, which may also be of a derived
// class. The result is null if the list has none, and it sees only screens already added.
template <class Screen>
Ref<TabletScreen> ScreenOf(const Tablet& tablet) {
    for (const auto& screen : tablet.tabletScreens) {
        if (dynamic_cast<Screen*>(&*screen)) return screen;
    }
    return nullptr;
}

/// In a level the tablet also has the level's own screens.
void BuildTablet(GameObject& root, bool inLevel) {
    Canvas& canvas = AddWorldCanvas(root, kScreenSize, 48, sorting::kUI1, -290);
    // The cursors work the tablet; the mouse reaches its fields only to place the caret in what is being typed.
    root.AddComponent<KeyboardOnlyInputModule>();
    root.AddComponent<CanvasScalerTweaks>().target = canvas;
    auto& tablet = root.AddComponent<Tablet>();
    tablet.defaultScheme = tablet_kit::AddScheme(root);

    // The glass clips its children, so a screen that slides in or out is cut at the edge.
    Image& glass = AddImage(root, "Glass", "ui/tablet#screen", Placement::Fill());
    glass.takesPointer = true;
    glass.SceneObject().AddComponent<ClipMask>();
    GameObject& inside = glass.SceneObject();

    // The order of creation sets the order of the siblings: screens, sidebar, dialog, presets.
    GameObject& screens = AddRect(inside, "Screens");
    tablet.mainLayer = screens.AddComponent<TabletClickableLayer>();
    tablet.transitionBottomLayer = AddRect(screens, "Incoming");
    tablet.transitionTopLayer = AddRect(screens, "Outgoing");
    Parts parts{tablet, screens};

    GameObject& sidebarLayer = AddRect(inside, "SidebarLayer");
    tablet.sidebarLayer = sidebarLayer.AddComponent<TabletClickableLayer>();
    GameObject& modalLayer = AddRect(inside, "ModalLayer");
    tablet.modalLayer = modalLayer.AddComponent<TabletClickableLayer>();
    // Built ahead of the screens, because several of their builders are handed
    // *tablet.modalOverlay below.
    BuildModalOverlay(modalLayer, tablet);
    GameObject& presetLayer = AddRect(inside, "PresetLayer");
    tablet.presetLayer = presetLayer.AddComponent<TabletClickableLayer>();

    BuildEmptyScreen(parts);
    BuildLoadingScreen(parts);
    BuildRulesScreen(parts, *tablet.modalOverlay);
    // Has to follow BuildRulesScreen, since the preset overlay copies tablet.rulesScreen while it
    // is being built.
    BuildPresetOverlay(presetLayer, tablet);
    BuildOptionsScreen(parts, *tablet.modalOverlay);
    BuildStreamingScreen(parts, *tablet.modalOverlay);
    BuildHelpScreen(parts);
    BuildQuitScreen(parts);
    BuildStatsScreen(parts);
    Screens targets{tablet.rulesScreen, ScreenOf<TabletOptionsScreen>(tablet), ScreenOf<TabletHelpScreen>(tablet),
                    tablet.quitScreen};
    targets.stats = ScreenOf<TabletStatsScreen>(tablet);
    targets.streaming = ScreenOf<TabletTwitchOptionsScreen>(tablet);
    // This screen comes from a template that may not be registered. Without it, targets.players
    // keeps its default and the dialog is given no report form here.
    if (const Template playersTemplate = Templates::Find("Tablet/OnlinePlayersScreen")) {
        GameObject& screen = Instantiate(playersTemplate, tablet.transitionBottomLayer);
        auto& players = *screen.GetComponent<TabletOnlinePlayersScreen>();
        targets.players = players;
        tablet.tabletScreens.push_back(targets.players);
        tablet_kit::MenuKey(players);
        tablet.modalOverlay->reportForm = players;
        // The reason is chosen in the dialog, which starts from the one chosen before.
        Text& reason = *players.reportReasonValueText->GetComponent<Text>();
        reason.takesPointer = true;
        auto& reasonKey = reason.SceneObject().AddComponent<TabletButton>();
        reasonKey.buttonType = ButtonType::Invisible;
        reasonKey.onClick.Connect(
            players, [&players](Ref<PickCursor>) { players.OpenModalOverlay(TabletRule::PlayerReportReason); });
    }
    targets.lobby = BuildLobbyOptionsScreen(tablet, *tablet.modalOverlay);
    if (inLevel) {
        BuildSaveAndShareScreen(tablet);
        // Taking back() relies on the builder having just appended its screen, so nothing may add
        // another between the two calls. Outside a level both targets keep their defaults.
        targets.saveAndShare = tablet.tabletScreens.back();
        BuildLoadedLevelScreen(tablet);
        targets.loadedLevel = tablet.tabletScreens.back();
    }
    BuildSidebar(sidebarLayer, tablet, targets);

    // Two passes, so that every widget has its scheme before the first one restyles itself. Hidden
    // pages count too, as most screens start out of sight. A widget added after this point would
    // miss the scheme.
    for (const auto& widget : root.GetComponentsInChildren<TabletStyledObject>(Search::IncludeInactive)) {
        widget->colorScheme = tablet.defaultScheme;
    }
    for (const auto& widget : root.GetComponentsInChildren<TabletStyledObject>(Search::IncludeInactive)) {
        widget->ResetStyles();
    }
    tablet.rulesScreen->Listen();
}

}  // namespace
}  // namespace tarnwick::tablet_screens

namespace tarnwick {

// Only the flag differs between the templates: PauseTablet alone is built with the level's save,
// share and loaded level screens.
void RegisterTabletPage() {
    // The book raises the same tablet in every place, and the tablet suits itself to the place.
    for (const char* name : {"MainMenuTablet", "RuleTablet"}) {
        Templates::Register(name, [](GameObject& root) { tablet_screens::BuildTablet(root, false); });
    }
    Templates::Register("PauseTablet", [](GameObject& root) { tablet_screens::BuildTablet(root, true); });
}

}  // namespace tarnwick
