#include "content/screens/tablet_page.h"

#include <map>

#include "content/items/item_table.h"
#include "content/screens/kit.h"
#include "content/screens/online_indicator.h"
#include "content/screens/tablet_kit.h"
#include "content/screens/tablet_lobby_page.h"
#include "content/screens/tablet_preset_overlay.h"
#include "content/screens/tablet_share_pages.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/image.h"
#include "game/blocks/placeable_order_for_tablet_ui.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/core/animals.h"
#include "game/core/enum_names.h"
#include "game/core/layers.h"
#include "game/core/level_name.h"
#include "game/input/ui_setting_panel_window.h"
#include "game/tablet/audio_group_touch.h"
#include "game/tablet/help_tips_moblie_controller.h"
#include "game/tablet/mobile_block_controls.h"
#include "game/tablet/modifier_rows.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_block_list.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_controller_diagram.h"
#include "game/tablet/tablet_help_screen.h"
#include "game/tablet/tablet_in_game_mods_screen.h"
#include "game/tablet/tablet_keyboard_config.h"
#include "game/tablet/tablet_loading_screen.h"
#include "game/tablet/tablet_lobby_options_screen.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_options_screen.h"
#include "game/tablet/tablet_pause_menu_home.h"
#include "game/tablet/tablet_point_widget.h"
#include "game/tablet/tablet_quit_screen.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_sidebar.h"
#include "game/tablet/tablet_simple_scroll.h"
#include "game/tablet/tablet_slider_button.h"
#include "game/tablet/tablet_stat_data.h"
#include "game/tablet/tablet_stats_screen.h"
#include "game/tablet/tablet_styled_object.h"
#include "game/tablet/tablet_simple_animator.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_toggle_button_group.h"
#include "game/tablet/tablet_toggles.h"
#include "game/tablet/tablet_treehouse_menu_home.h"
#include "game/tablet/tablet_twitch_options_screen.h"
#include "game/tablet/ui_compatibility.h"
#include "game/input/keyboard_only_input_module.h"
#include "game/tablet/screen_fitters.h"
#include "sdk/outside_links.h"

namespace tarnwick {
namespace {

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
TabletSubdialogController& AddPages(GameObject& screen, Placement where, std::string name = "Subdialogs") {
    GameObject& window = AddRect(screen, "Pages", where);
    window.AddComponent<ClipMask>();
    return AddRect(window, std::move(name)).AddComponent<TabletSubdialogController>();
}

/// A column in the middle of a screen, below its title.
GameObject& Body(GameObject& screen, float width = 640) {
    GameObject& body = AddRect(screen, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -100}, {width, 500}});
    AddColumn(body, 12, align::kTop);
    return body;
}

// Sidebar

// A home page's keys run from below its title to near its bottom.
constexpr float kKeysTop = 96, kKeysBottom = 20;

GameObject& HomePage(GameObject& parent, std::string name, const std::string& titleTerm) {
    GameObject& page = AddRect(parent, std::move(name));
    // A room's title can be a long name: it shrinks to its line rather than run into the keys below.
    Text& title =
        *Label(page, "Title", titleTerm, tablet_kit::kTitleSize, Placement::Top(56, 24, 20)).GetComponent<Text>();
    title.bestFit = true;
    title.minFontSize = 18;
    GameObject& keys = AddRect(page, "Keys", Placement::Fill({24, kKeysTop, 24, kKeysBottom}));
    AddColumn(keys, 9, align::kTop).stretch = true;
    return keys;
}

/// Draws a page's keys closer together and no taller than lets every one of them fit below the title, those that
/// show only at times included, for a page with more keys than the sidebar holds at their usual height. Answers their
/// height.
float Tighten(GameObject& keys) {
    constexpr float kRoom = kScreenSize.y - kKeysTop - kKeysBottom, kSpacing = 3, kUsualHeight = 56;
    const auto count = static_cast<float>(keys.Children().size());
    keys.GetComponent<StackLayout>()->spacing = kSpacing;
    const float height = std::min(kUsualHeight, (kRoom - kSpacing * (count - 1)) / count);
    for (const auto& key : keys.Children()) UiRect::Of(*key).SetHeight(height);
    return height;
}

TabletButton& HomeKey(GameObject& keys, std::string name, const std::string& term, const std::string& icon,
                      ButtonType type = ButtonType::Simple) {
    return Key(keys, std::move(name), term, Placement::Sized(300, 56), type, icon);
}

void GoesTo(TabletButton& key, Tablet& tablet, Ref<TabletScreen> screen) {
    key.OnClick.Connect(tablet, [&tablet, screen](Ref<PickCursor>) {
        if (screen) tablet.GotoScreen(*screen);
    });
}

struct Screens {
    Ref<TabletScreen> rules, options, help, quit, players, stats, lobby, streaming, saveAndShare, loadedLevel;
};

/// Only in an online session, where there are players to kick, mute or report.
void AddPlayersKey(GameObject& keys, Tablet& tablet, const Screens& screens) {
    if (!screens.players) return;
    TabletButton& key = HomeKey(keys, "Players", "Tablet/Players", "ui/icons#person", ButtonType::Transparent);
    GoesTo(key, tablet, screens.players);
    tablet.hiddenOfflineElements.push_back(key.SceneObject());
}

/// The room's code, password and tag, in an online room.
void AddLobbyKey(GameObject& keys, Tablet& tablet, const Screens& screens) {
    if (!screens.lobby) return;
    TabletButton& key = HomeKey(keys, "Lobby", "Tablet/Lobby", "ui/icons#lock", ButtonType::Transparent);
    GoesTo(key, tablet, screens.lobby);
    tablet.hiddenOfflineElements.push_back(key.SceneObject());
}

void AddCommonKeys(GameObject& keys, Tablet& tablet, const Screens& screens, bool withStats = true) {
    GoesTo(HomeKey(keys, "Rules", "Tablet/Rules", "ui/tablet#flag", ButtonType::Transparent), tablet, screens.rules);
    if (withStats) {
        GoesTo(HomeKey(keys, "Stats", "Tablet/Stats", "ui/tablet#chart", ButtonType::Transparent), tablet,
               screens.stats);
    }
    GoesTo(HomeKey(keys, "Options", "Tablet/Options", "ui/tablet#gear", ButtonType::Transparent), tablet,
           screens.options);
    if (screens.streaming) {
        GoesTo(HomeKey(keys, "Streaming", "Tablet/Streaming", "ui/icons#broadcast", ButtonType::Transparent), tablet,
               screens.streaming);
    }
    GoesTo(HomeKey(keys, "Help", "Tablet/Help", "ui/tablet#question", ButtonType::Transparent), tablet, screens.help);
    HomeKey(keys, "Quit", "Tablet/Quit", "ui/tablet#door", ButtonType::Transparent)
        .OnClick.Connect(tablet, [&tablet](Ref<PickCursor>) { tablet.OpenQuitMenu(); });
}

/// The maker's pages, over the main menu's welcome beside the sidebar, whose layer alone answers while it is open:
/// each key shows only while the settings name its page.
void AddOutsideLinks(GameObject& layer, TabletMainMenuHome& home) {
    GameObject& row = AddRect(layer, "Links", Placement::Centered({kSidebarWidth / 2, 200}, {420, 56}));
    AddRow(row, 10);
    const auto key = [&](const char* name, const char* icon, void (TabletMainMenuHome::*click)()) {
        TabletButton& made = tablet_kit::IconKey(row, name, icon, Placement::Sized(60, 56), ButtonType::Transparent);
        made.OnClick.Connect(home, [&home, click](Ref<PickCursor>) { (home.*click)(); });
        made.SceneObject().SetActive(false);
        return Ref<TabletButton>(made);
    };
    home.forumKey = key("Forum", "ui/icons#chat", &TabletMainMenuHome::OnClickReddit);
    home.socialKey = key("Social", "ui/icons#broadcast", &TabletMainMenuHome::OnClickTwitter);
    home.chatKey = key("ChatInvite", "ui/icons#person", &TabletMainMenuHome::OnClickDiscord);
    home.shopKey = key("Shop", "ui/icons#star", &TabletMainMenuHome::OnClickStore);
    home.feedbackKey = key("Feedback", "ui/icons#ellipsis", &TabletMainMenuHome::OnClickFunReport);
    home.bugReportKey = key("BugReport", "ui/icons#warning", &TabletMainMenuHome::OnClickBugReport);
    home.linkRow = row;
    row.SetActive(false);
}

void BuildSidebar(GameObject& layer, Tablet& tablet, const Screens& screens) {
    GameObject& root = AddRect(layer, "Sidebar");
    auto& sidebar = root.AddComponent<TabletSidebar>();
    tablet.tabletSidebar = sidebar;
    sidebar.tablet = tablet;
    Image& veil = AddImage(root, "Veil", {}, Placement::Fill(), kit::kPlum.WithAlpha(0));
    veil.takesPointer = true;
    veil.SceneObject().SetActive(false);
    sidebar.veil = veil;
    GameObject& container =
        AddRect(root, "Container", Placement::Corner(align::kLeft, {-kSidebarWidth - 20, 0}, {kSidebarWidth, 0}));
    UiRect::Of(container).SetPlacement({{0, 0}, {0, 1}, align::kLeft, {-kSidebarWidth - 20, 0}, {kSidebarWidth, 0}});
    sidebar.sidebarContainer = UiRect::Of(container);
    Image& sheet = AddImage(container, "Sheet", "ui/kit#panel", Placement::Fill({-30, -24, 0, -24}));
    sheet.takesPointer = true;
    sidebar.openCurve = {{0, 0}, {0.7f, 1.06f}, {1, 1}};

    GameObject& pages = AddRect(container, "Pages");
    auto& dialogs = pages.AddComponent<TabletSubdialogController>();
    sidebar.subdialogController = dialogs;

    GameObject& mainMenu = HomePage(pages, "MainMenuHome", "Tablet/PlayTitle");
    auto& home = mainMenu.Parent()->AddComponent<TabletMainMenuHome>();
    tablet.mainMenuHome = home;
    HomeKey(mainMenu, "PlayLocal", "Tablet/PlayLocal", "ui/tablet#couch", ButtonType::Simple)
        .OnClick.Connect(home, [&home](Ref<PickCursor>) { home.OnClickStartGame(); });
    TabletButton& online = HomeKey(mainMenu, "PlayOnline", "Tablet/PlayOnline", "ui/tablet#play", ButtonType::Simple);
    online.OnClick.Connect(home, [&home](Ref<PickCursor>) { home.OnPressPlayOnline(); });
    AddOnlineIndicator(online, *mainMenu.Parent(), home);
    AddCommonKeys(mainMenu, tablet, screens);
    home.pleaseUpdateButton = HomeKey(mainMenu, "PleaseUpdate", "Tablet/PleaseUpdate", "", ButtonType::Dangerous);
    home.pleaseUpdateButton->SceneObject().SetActive(false);
    home.pleaseUpdateButton->OnClick.Connect(home, [&home](Ref<PickCursor>) { home.OnClickPleaseUpdate(); });
    AddOutsideLinks(layer, home);
    Tighten(mainMenu);
    sidebar.mainmenuHomePage = UiRect::Of(*mainMenu.Parent());

    GameObject& hub = HomePage(pages, "TreehouseHome", "Tablet/TreehouseTitle");
    auto& hubHome = hub.Parent()->AddComponent<TabletTreehouseMenuHome>();
    hubHome.tablet = tablet;
    GameObject& modeRow = AddRect(hub, "Mode", Placement::Sized(300, 56));
    auto& modeGroup = modeRow.AddComponent<TabletDisableGroup>();
    hubHome.gameModeWidgetDisableGroup = modeGroup;
    // A key sizes its words and icon by its height, which a filling placement does not give.
    TabletButton& modeKey =
        Key(modeRow, "ModeKey", "RuleBook/PartyModeText", Placement::Corner(align::kLeft, {0, 0}, {226, 56}),
            ButtonType::Simple, "ui/tablet#flag");
    modeKey.OnClick.Connect(hubHome, [&hubHome](Ref<PickCursor>) { hubHome.OnClickMode(); });
    AddPlayersKey(hub, tablet, screens);
    AddLobbyKey(hub, tablet, screens);
    hubHome.modeText = modeKey.GetComponentInChildren<Text>();
    Image& lockFace = AddImage(modeRow, "Lock", "ui/tablet#key", Placement::Corner(align::kRight, {0, 0}, {64, 62}));
    lockFace.takesPointer = true;
    auto& lock = lockFace.SceneObject().AddComponent<TabletToggleImage>();
    lock.checkImage = AddImage(lockFace.SceneObject(), "Icon", "ui/icons#lock", Placement::Fill({12, 8, 14, 16}));
    lock.checkImage->preserveAspect = true;
    lock.OnSprite = "ui/icons#lock";
    lock.OffSprite = "ui/icons#star";
    lock.OnValueChange.Connect(hubHome, [&hubHome] { hubHome.OnGameModeLockValueChanged(); });
    hubHome.gameModeLock = lock;
    hubHome.titleCanvasGroup = hub.Parent()->FindChild("Title")->AddComponent<CanvasGroup>();
    hubHome.OnlineText =
        Label(*hub.Parent(), "OnlineText", "", tablet_kit::kTextSize, Placement::Top(40, 44, 20)).GetComponent<Text>();
    AddCommonKeys(hub, tablet, screens);
    // Online the tree house has two keys more than anywhere else. The mode's key and lock keep to their row.
    const float rowHeight = Tighten(hub);
    UiRect::Of(modeKey.SceneObject()).SetHeight(rowHeight);
    UiRect::Of(lockFace.SceneObject()).SetSize({rowHeight + 2, rowHeight + 6});
    sidebar.treehouseHomePage = UiRect::Of(*hub.Parent());

    GameObject& pause = HomePage(pages, "PauseHome", "Tablet/PauseTitle");
    auto& pauseHome = pause.Parent()->AddComponent<TabletPauseMenuHome>();
    HomeKey(pause, "Resume", "Tablet/Resume", "ui/tablet#play", ButtonType::Simple)
        .OnClick.Connect(sidebar, [&sidebar](Ref<PickCursor> cursor) { sidebar.OnClickResumeGame(cursor); });
    pauseHome.modifiersButton =
        HomeKey(pause, "Modifiers", "Modifiers/ModifiersTitle", "ui/tablet#dice", ButtonType::Transparent);
    pauseHome.modifiersButton->OnClick.Connect(tablet, [&tablet](Ref<PickCursor>) { tablet.GotoModifiers(); });
    if (screens.saveAndShare) {
        pauseHome.saveShareButton =
            HomeKey(pause, "SaveShare", "Snapshot/SaveShareTitle", "ui/sharing#save", ButtonType::Transparent);
        GoesTo(*pauseHome.saveShareButton, tablet, screens.saveAndShare);
    }
    if (screens.loadedLevel) {
        pauseHome.loadedLevelButton =
            HomeKey(pause, "LoadedLevel", "Snapshot/LoadedLevelTitle", "ui/sharing#level", ButtonType::Transparent);
        GoesTo(*pauseHome.loadedLevelButton, tablet, screens.loadedLevel);
    }
    AddPlayersKey(pause, tablet, screens);
    AddCommonKeys(pause, tablet, screens, false);
    // Online in free play every one of a level's keys shows.
    Tighten(pause);
    sidebar.pauseHomePage = UiRect::Of(*pause.Parent());
    dialogs.startingSubdialog = sidebar.mainmenuHomePage;
}

// Screens

void BuildEmptyScreen(Parts& parts) {
    auto& screen = AddScreen<TabletScreen>(parts, "EmptyScreen");
    parts.tablet.emptyScreen = screen;
    GameObject& object = screen.SceneObject();
    tablet_kit::TitleLetters(object, Placement::Centered({kSidebarWidth / 2, 40}, {560, 150}), 110);
    Label(object, "Hint", "Tablet/Hint", tablet_kit::kTextSize,
          Placement::Centered({kSidebarWidth / 2, -90}, {600, 60}), TabletTextLabel::LabelType::Subtitle);
}

void BuildLoadingScreen(Parts& parts) {
    auto& screen = AddScreen<TabletLoadingScreen>(parts, "LoadingScreen");
    parts.tablet.loadingScreen = screen;
    GameObject& object = screen.SceneObject();
    tablet_kit::TitleLetters(object, Placement::Centered({0, 30}, {420, 120}), 90);
    screen.logoCanvasGroup = object.FindChild("Title")->AddComponent<CanvasGroup>();
    kit::Well(object, "Bar", Placement::Centered({0, -70}, {420, 30}));
    Image& fill = AddImage(object, "Fill", "ui/kit#rounded", Placement::Centered({0, -70}, {404, 16}), kit::kTeal);
    fill.fill = Image::Fill::FromLeft;
    fill.fillAmount = 0;
    fill.artScale = 0.5f;
    screen.loadFillImage = fill;
}

void BuildQuitScreen(Parts& parts) {
    auto& screen = AddScreen<TabletQuitScreen>(parts, "QuitScreen");
    parts.tablet.quitScreen = screen;
    tablet_kit::Header(screen, "Tablet/QuitTitle");
    GameObject& body = Body(screen.SceneObject(), 480);
    UiRect::Of(body).SetAnchoredPosition({0, -150});
    AddColumn(body, 18, align::kTop);
    screen.buttonDisableGroup = body.AddComponent<TabletDisableGroup>();
    const auto key = [&](std::string name, const char* term, ButtonType type) -> TabletButton& {
        return Key(body, std::move(name), term, Placement::Sized(420, 66), type, "ui/tablet#door");
    };
    screen.backToTreehouseButton = key("BackToTreehouse", "Tablet/BackToTreehouse", ButtonType::Simple);
    screen.backToTreehouseButton->OnClick.Connect(screen,
                                                  [&screen](Ref<PickCursor>) { screen.OnClickReturnToTreehouse(); });
    screen.mainMenuQuitButton = key("MainMenu", "Tablet/ToMainMenu", ButtonType::Simple);
    screen.mainMenuQuitButton->OnClick.Connect(screen,
                                               [&screen](Ref<PickCursor>) { screen.OnClickReturnToMainMenu(); });
    screen.quitToDesktopButton = key("QuitGame", "Tablet/QuitGame", ButtonType::Dangerous);
    screen.quitToDesktopButton->OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickQuitToDesktop(); });
    Key(body, "Cancel", "Tablet/Cancel", Placement::Sized(420, 58), ButtonType::Transparent, "ui/icons#back")
        .OnClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickBurger(cursor); });
    screen.challengeTimesWarning = Label(body, "ChallengeWarning", "Tablet/TimesNotSent", tablet_kit::kSmallTextSize,
                                         Placement::Sized(420, 40), TabletTextLabel::LabelType::Subtitle)
                                       .SceneObject();
}

struct HelpPage {
    const char* name;
    const char* picture;
    Vec2 size;
    std::initializer_list<const char*> lines;
};

void BuildHelpScreen(Parts& parts) {
    auto& screen = AddScreen<TabletHelpScreen>(parts, "HelpScreen");
    tablet_kit::Header(screen, "Tablet/HelpTitle");
    GameObject& object = screen.SceneObject();
    auto& dialogs = AddPages(object, Placement::Fill({30, 90, 30, 80}), "Diagrams");
    GameObject& pages = dialogs.SceneObject();
    dialogs.SubmenuAudio = false;
    // The pages turn with the arrows and the rotate keys; Back leaves the screen from any of them.
    auto& diagram = object.AddComponent<TabletControllerDiagram>();
    diagram.subdialogController = dialogs;
    screen.helpDiagramController = diagram;
    object.AddComponent<HelpTipsMoblieController>().tabletControllerDiagram = diagram;

    const HelpPage kPages[] = {
        {"Keyboard",
         "ui/tablet#keyboard",
         {420, 146},
         {"Tablet/Help/KeysMove", "Tablet/Help/KeysJump", "Tablet/Help/KeysSprint", "Tablet/Help/KeysAccept",
          "Tablet/Help/KeysBack", "Tablet/Help/KeysMouse", "Tablet/Help/KeysZoom"}},
        {"Pad",
         "ui/tablet#pad",
         {400, 220},
         {"Tablet/Help/PadMove", "Tablet/Help/PadJump", "Tablet/Help/PadSprint", "Tablet/Help/PadBack",
          "Tablet/Help/PadRotate", "Tablet/Help/PadMenu"}},
        {"Touch",
         "ui/tablet#phone",
         {440, 240},
         {"Tablet/Help/TouchMove", "Tablet/Help/TouchJump", "Tablet/Help/TouchPlace", "Tablet/Help/TouchBack"}},
    };
    for (const HelpPage& help : kPages) {
        GameObject& page = AddRect(pages, help.name);
        diagram.subdialogs.push_back(UiRect::Of(page));
        Label(page, "Title", std::string("Tablet/Help/") + help.name, tablet_kit::kTextSize + 4,
              Placement::Top(40, 0, 40), TabletTextLabel::LabelType::Subtitle);
        Image& picture =
            AddImage(page, "Picture", help.picture, Placement::Corner(align::kLeft, {10, -10}, help.size * 1.05f));
        picture.preserveAspect = true;
        GameObject& column = AddRect(page, "Lines", {{0.5f, 0}, {1, 1}, align::kCenter, {-10, -20}, {-30, -60}});
        AddColumn(column, 6, align::kCenter).stretch = true;
        for (const char* line : help.lines) {
            Label(column, "Line", line, tablet_kit::kSmallTextSize + 1, Placement::Sized(520, 44))
                .GetComponent<Text>()
                ->alignment = align::kLeft;
        }
    }
    dialogs.startingSubdialog = diagram.subdialogs.front();

    GameObject& pager = AddRect(object, "Pager", Placement::Bottom(60, 16, 300));
    diagram.prevControllerButton =
        tablet_kit::IconKey(pager, "Previous", "ui/icons#left", Placement::Corner(align::kLeft, {0, 0}, {64, 58}));
    diagram.prevControllerButton->OnClick.Connect(diagram, [&diagram](Ref<PickCursor>) { diagram.OnClickPrev(); });
    diagram.nextControllerButton =
        tablet_kit::IconKey(pager, "Next", "ui/icons#right", Placement::Corner(align::kRight, {0, 0}, {64, 58}));
    diagram.nextControllerButton->OnClick.Connect(diagram, [&diagram](Ref<PickCursor>) { diagram.OnClickNext(); });
    diagram.pageNumberIndicator = kit::Value(pager, "Page", tablet_kit::kTextSize, Placement::Fill({80, 0, 80, 0}));
    parts.tablet.tabletScreens.back()->SceneObject().SetName("HelpScreen");
}

struct OptionLine {
    const char* name;
    const char* term;
    TabletRule rule;
};

struct FigureLine {
    const char* term;
    TabletStatsScreen::Figure::Kind kind;
    std::vector<std::string> stats;
};

using FigureKind = TabletStatsScreen::Figure::Kind;

/// A name at the left and its figure at the right.
void AddFigures(GameObject& parent, TabletStatsScreen& screen, std::initializer_list<FigureLine> figures,
                Vec2 size = {460, 46}) {
    for (const FigureLine& described : figures) {
        Image& line = AddImage(parent, described.term, "ui/tablet#line", Placement::Sized(size.x, size.y));
        Label(line.SceneObject(), "Name", described.term, tablet_kit::kTextSize - 3, Placement::Fill({16, 4, 130, 6}))
            .GetComponent<Text>()
            ->alignment = align::kLeft;
        TabletTextLabel& value = Label(line.SceneObject(), "Value", "", tablet_kit::kTextSize,
                                       Placement::Corner(align::kRight, {-16, 0}, {120, 36}));
        value.GetComponent<Text>()->alignment = align::kRight;
        screen.figures.push_back({described.kind, described.stats, value});
    }
}

/// A page with a back key and a list that scrolls, whose contents the caller fills.
GameObject& StatsSubpage(GameObject& pages, TabletStatsScreen& screen, TabletStatsScreen::Subpage& subpage,
                         std::string name, float listTop, float listBottom) {
    GameObject& page = AddRect(pages, std::move(name));
    subpage.dialog = UiRect::Of(page);
    Key(page, "Back", "Tablet/BackToStats", Placement::Corner(align::kTopLeft, {10, -2}, {300, 56}),
        ButtonType::Transparent, "ui/icons#back")
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickStatsStats(); });
    GameObject& list = AddRect(page, "List", Placement::Fill({20, listTop, 20, listBottom}));
    list.AddComponent<ClipMask>();
    GameObject& contents = AddRect(list, "Contents", {{0, 1}, {1, 1}, align::kTop, {0, 0}, {0, 100}});
    auto& scroller = page.AddComponent<TabletSimpleScroll>();
    scroller.scrollContents = UiRect::Of(contents);
    scroller.scrollContainer = UiRect::Of(list);
    scroller.scrollAmount = 50;
    scroller.ScrollSpeed = {{0, 0}, {1, 10}, {100, 1000}};
    subpage.scroller = scroller;
    return contents;
}

/// The captions over the three figures of each row.
void ColumnHeads(GameObject& page, std::initializer_list<const char*> terms) {
    GameObject& heads = AddRect(page, "Heads", Placement::Top(34, 64, 20));
    float x = -16 - 3 * 150;
    for (const char* term : terms) {
        Label(heads, term, term, tablet_kit::kSmallTextSize, Placement::Corner(align::kRight, {x + 150, 0}, {150, 34}),
              TabletTextLabel::LabelType::Subtitle);
        x += 150;
    }
}

/// A row for each number from `first` to before `end`.
void AddStatRows(GameObject& contents, TabletStatsScreen::Subpage& subpage, TabletStatData::Kind kind, int first,
                 int end) {
    constexpr float kRowHeight = 48;
    constexpr float kSpacing = 6;
    AddColumn(contents, kSpacing, align::kTop);
    auto& sizer = contents.AddComponent<StatsContentAuto>();
    sizer.content = UiRect::Of(contents);
    sizer.holderHightAndSpacing = kRowHeight + kSpacing;
    subpage.contentAuto = sizer;
    for (int index = first; index < end; ++index) {
        Image& line =
            AddImage(contents, "Row" + std::to_string(index), "ui/tablet#line", Placement::Sized(920, kRowHeight));
        GameObject& row = line.SceneObject();
        auto& data = row.AddComponent<TabletStatData>();
        data.kind = kind;
        data.index = index;
        data.DataName = Label(row, "Name", "", tablet_kit::kTextSize - 2, Placement::Fill({18, 4, 470, 6}));
        data.DataName->GetComponent<Text>()->alignment = align::kLeft;
        Ref<TabletTextLabel>* slots[] = {&data.DataSlots1, &data.DataSlots2, &data.DataSlots3};
        for (int slot = 0; slot < 3; ++slot) {
            *slots[slot] = Label(row, "Slot" + std::to_string(slot + 1), "", tablet_kit::kTextSize,
                                 Placement::Corner(align::kRight, {-16 - 150.0f * (2 - slot), 0}, {150, 40}));
        }
        subpage.rows.push_back(data);
    }
}

void BuildAnimalStats(GameObject& pages, TabletStatsScreen& screen) {
    GameObject& contents = StatsSubpage(pages, screen, screen.animalStats, "AnimalPage", 100, 64);
    GameObject& page = *UiRect::Of(contents).SceneObject().Parent()->Parent();
    ColumnHeads(page, {"Tablet/Stat/Wins", "Tablet/Stat/Goals", "Tablet/Stat/Deaths"});
    // The animals that players pick, without the placeholder of a host with no window.
    AddStatRows(contents, screen.animalStats, TabletStatData::Kind::Animal, static_cast<int>(Animals::BRIMBLE),
                static_cast<int>(Animals::HOST_USE));
    GameObject& totals = AddRect(page, "Totals", Placement::Bottom(52, 6, 20));
    AddRow(totals, 10);
    AddFigures(totals, screen,
               {{"Tablet/Stat/Wins", FigureKind::CountArraySum, {"CharacterWins"}},
                {"Tablet/Stat/Goals", FigureKind::CountArraySum, {"CharacterSuccess"}},
                {"Tablet/Stat/Deaths", FigureKind::Count, {"TotalDeaths"}}},
               {300, 46});
}

void BuildLevelStats(GameObject& pages, TabletStatsScreen& screen) {
    GameObject& contents = StatsSubpage(pages, screen, screen.levelStats, "LevelPage", 100, 118);
    GameObject& page = *UiRect::Of(contents).SceneObject().Parent()->Parent();
    ColumnHeads(page, {"Tablet/Stat/Games", "Tablet/Stat/LevelTime", "Tablet/Stat/Rounds"});
    AddStatRows(contents, screen.levelStats, TabletStatData::Kind::Level, static_cast<int>(LevelName::FARM),
                static_cast<int>(LevelName::METRO) + 1);
    GameObject& totals = AddRect(page, "Totals", Placement::Bottom(106, 6, 20));
    AddGrid(totals, {300, 46}, {10, 8}, 3);
    AddFigures(totals, screen,
               {{"Tablet/Stat/Games", FigureKind::Count, {"GamesPlayed"}},
                {"Tablet/Stat/LevelTime", FigureKind::FloatArraySum, {"TotalLevelTime"}},
                {"Tablet/Stat/Rounds", FigureKind::Count, {"TotalRounds"}},
                {"Tablet/Stat/PartyShare", FigureKind::PartyShare, {"GamesPlayed"}},
                {"Tablet/Stat/CreativeShare", FigureKind::CreativeShare, {"GamesPlayed"}}},
               {300, 46});
}

void BuildItemStats(GameObject& pages, TabletStatsScreen& screen) {
    GameObject& contents = StatsSubpage(pages, screen, screen.itemStats, "ItemPage", 66, 0);
    AddGrid(contents, {455, 46}, {12, 6}, 2);
    AddSizeToFit(contents, false, true);
    AddFigures(contents, screen,
               {{"Stats/PiecesPlaced", FigureKind::Count, {"PiecesPlaced"}},
                {"Stats/Pieces Destroyed", FigureKind::Count, {"PiecesDestroyed"}},
                {"Stats/Traps Placed", FigureKind::Count, {"TrapsPlaced"}},
                {"Stats/BombsExploded", FigureKind::Count, {"BombsPlaced"}},
                {"Stats/PiecesGlued", FigureKind::Count, {"PiecesGlued"}},
                {"Stats/LargeContraptions", FigureKind::Count, {"LargeContraptionsMade"}},
                {"Stats/Teleports", FigureKind::Count, {"TimesTeleported"}},
                {"Stats/Spring Bounces", FigureKind::Count, {"SpringBounces"}},
                {"Stats/CoinsCollect", FigureKind::Count, {"CoinsCollected"}},
                {"Stats/Trap points", FigureKind::Count, {"TrapPointsEarned"}}},
               {455, 46});
    // A heading across both columns, over the falls that each kind of item caused.
    Label(contents, "FallsTo", "Tablet/Stat/FallsTo", tablet_kit::kTextSize - 2, Placement::Sized(455, 46),
          TabletTextLabel::LabelType::Subtitle)
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    AddRect(contents, "Gap", Placement::Sized(455, 46));
    AddFigures(contents, screen,
               {{"Stats/SpikeBall", FigureKind::Count, {"DeathsBySpikeBall"}},
                {"Stats/Arrow", FigureKind::Count, {"DeathsByArrow"}},
                {"Stats/Flaming Tennisball", FigureKind::Count, {"DeathsByTennisBall"}},
                {"Stats/Spinning Saw", FigureKind::Count, {"DeathsBySpinningSaw"}},
                {"Stats/Linear Saw", FigureKind::Count, {"DeathsByLinearSaw"}},
                {"Stats/Fan Propeller", FigureKind::Count, {"DeathsByPropeller"}},
                {"Stats/Flipping block", FigureKind::Count, {"DeathsByFlippingBlock"}},
                {"Stats/Black Hole", FigureKind::Count, {"DeathsByBlackHole"}},
                {"Stats/HockeyPuck", FigureKind::Count, {"DeathsByHockeyPuck"}},
                {"Stats/Punching Plant", FigureKind::Count, {"DeathsByPunchingPlant"}},
                {"Stats/PressureSpikes", FigureKind::Count, {"DeathsByPressureTriggerSpikes"}},
                {"Stats/WreckingBall", FigureKind::Count, {"DeathsByWreckingBall"}}},
               {455, 46});
}

void BuildStatsScreen(Parts& parts) {
    auto& screen = AddScreen<TabletStatsScreen>(parts, "StatsScreen");
    tablet_kit::Header(screen, "Tablet/StatsTitle");
    auto& dialogs = AddPages(screen.SceneObject(), Placement::Fill({20, 86, 20, 10}));
    GameObject& pages = dialogs.SceneObject();
    screen.subdialogController = dialogs;

    GameObject& summary = AddRect(pages, "Summary");
    screen.statsDialog = UiRect::Of(summary);
    dialogs.startingSubdialog = screen.statsDialog;
    screen.currentUsername = Label(summary, "UserName", "", tablet_kit::kTextSize + 2, Placement::Top(36, 0, 30),
                                   TabletTextLabel::LabelType::Subtitle);
    TabletButton& rename = Key(summary, "ChangeName", "Name/Change", Placement::Corner(align::kTopRight, {-20, -2}, {210, 36}),
                               TabletButton::ButtonType::Transparent);
    rename.OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickChangeName(); });
    screen.changeNameButton = rename;
    GameObject& rows = AddRect(summary, "Rows", Placement::Fill({20, 44, 20, 140}));
    AddGrid(rows, {460, 46}, {16, 6}, 2);
    AddFigures(rows, screen,
               {{"Tablet/Stat/Games", FigureKind::Count, {"GamesPlayed"}},
                {"Tablet/Stat/Rounds", FigureKind::Count, {"TotalRounds"}},
                {"Tablet/Stat/Jumps", FigureKind::Count, {"Jumps", "WallJumps"}},
                {"Tablet/Stat/Distance", FigureKind::Distance, {"DistanceRun"}},
                {"Tablet/Stat/Comebacks", FigureKind::Count, {"ComebackPointsEarned"}},
                {"Tablet/Stat/Solo", FigureKind::Count, {"SoloPointsEarned"}},
                {"Tablet/Stat/Postmortem", FigureKind::Count, {"PostmortemVictories"}},
                {"Tablet/Stat/LevelTime", FigureKind::FloatArraySum, {"TotalLevelTime"}}});
    GameObject& subpages = AddRect(summary, "Subpages", Placement::Bottom(62, 72, 20));
    AddRow(subpages, 14);
    Key(subpages, "Animals", "Tablet/Stat/Animals", Placement::Sized(290, 60))
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickAnimalStats(); });
    Key(subpages, "Levels", "Tablet/Stat/Levels", Placement::Sized(290, 60))
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickLevelStats(); });
    Key(subpages, "Items", "Tablet/Stat/Items", Placement::Sized(290, 60))
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickItemStats(); });
    screen.VersionNumber =
        Label(summary, "Version", "", tablet_kit::kSmallTextSize,
              Placement::Corner(align::kBottomLeft, {24, 14}, {300, 34}), TabletTextLabel::LabelType::Subtitle);
    screen.VersionNumber->GetComponent<Text>()->alignment = align::kLeft;
    Key(summary, "Reset", "Tablet/ResetStats", Placement::Corner(align::kBottomRight, {-20, 6}, {260, 52}),
        ButtonType::Dangerous)
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickResetStats(); });

    BuildAnimalStats(pages, screen);
    BuildLevelStats(pages, screen);
    BuildItemStats(pages, screen);

    GameObject& reset = AddRect(pages, "ResetPage");
    screen.resetStatsDialog = UiRect::Of(reset);
    Label(reset, "Question", "Tablet/ResetStatsQuestion", tablet_kit::kTextSize + 2,
          Placement::Centered({0, 60}, {700, 120}));
    Key(reset, "Keep", "Tablet/KeepStats", Placement::Centered({-150, -60}, {260, 62}))
        .OnClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnPressBack(cursor); });
    Key(reset, "Confirm", "Tablet/ConfirmResetStats", Placement::Centered({150, -60}, {260, 62}), ButtonType::Dangerous)
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickConfirmResetStats(); });
}

struct KeyLine {
    InputKey action;
    const char* term;
};

/// The keyboard's bindings, one key for each action that a player steers with.
void BuildKeysPage(GameObject& pages, TabletOptionsScreen& screen) {
    GameObject& page = AddRect(pages, "KeysPage");
    screen.keysPage = UiRect::Of(page);
    Key(page, "Back", "Tablet/BackToOptions", Placement::Corner(align::kTopLeft, {10, -2}, {260, 56}),
        ButtonType::Transparent, "ui/icons#back")
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    auto& config = page.AddComponent<TabletKeyboardConfig>();
    screen.keyboardConfig = config;
    Key(page, "Reset", "Tablet/ResetKeys", Placement::Corner(align::kTopRight, {-10, -2}, {220, 56}),
        ButtonType::Dangerous)
        .OnClick.Connect(config, [&config](Ref<PickCursor>) { config.OnClickReset(); });
    GameObject& rows = AddRect(page, "Rows", Placement::Fill({20, 68, 20, 40}));
    AddGrid(rows, {460, 50}, {16, 6}, 2);
    using enum InputKey;
    const KeyLine kKeys[] = {
        {Up, "Tablet/Key/Up"},
        {Down, "Tablet/Key/Down"},
        {Left, "Tablet/Key/Left"},
        {Right, "Tablet/Key/Right"},
        {Jump, "Tablet/Key/Jump"},
        {Sprint, "Tablet/Key/Sprint"},
        {Suicide, "Tablet/Key/GiveUp"},
        {Inventory, "Tablet/Key/Book"},
        {RotateLeft, "Tablet/Key/TurnLeft"},
        {RotateRight, "Tablet/Key/TurnRight"},
        {Start, "Tablet/Key/Start"},
        {Scoreboard, "Tablet/Key/Scores"},
        {Chat, "Tablet/Key/Chat"},
    };
    for (const KeyLine& described : kKeys) {
        Image& line = AddImage(rows, described.term, "ui/tablet#line", Placement::Sized(460, 50));
        Label(line.SceneObject(), "Name", described.term, tablet_kit::kTextSize - 2, Placement::Fill({18, 4, 200, 6}))
            .GetComponent<Text>()
            ->alignment = align::kLeft;
        Image& face = AddImage(line.SceneObject(), "Binding", "ui/tablet#key",
                               Placement::Corner(align::kRight, {-6, 0}, {180, 44}));
        face.takesPointer = true;
        auto& binding = face.SceneObject().AddComponent<TabletKeyboardBindingButton>();
        binding.background = face;
        binding.buttonType = ButtonType::Transparent;
        binding.tracksCursors = true;
        binding.inputKey = described.action;
        binding.textLabel = Label(face.SceneObject(), "Key", "", tablet_kit::kTextSize, Placement::Fill({8, 4, 8, 8}));
        binding.textLabel->dynamicTextSize = true;
        binding.textLabel->bigSizeText = static_cast<int>(tablet_kit::kTextSize);
        binding.textLabel->mediumSizeText = 22;
        binding.textLabel->smallSizeText = 18;
    }
    // The camera's zoom is on N and M for good, so its line shows them on a face that takes no press.
    Image& zoom = AddImage(rows, "Tablet/Key/Zoom", "ui/tablet#line", Placement::Sized(460, 50));
    Label(zoom.SceneObject(), "Name", "Tablet/Key/Zoom", tablet_kit::kTextSize - 2, Placement::Fill({18, 4, 200, 6}))
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    Label(zoom.SceneObject(), "Keys", "", tablet_kit::kTextSize, Placement::Corner(align::kRight, {-6, 0}, {180, 44}))
        .SetText("N   M");
    Label(page, "Hint", "Tablet/KeysHint", tablet_kit::kSmallTextSize, Placement::Bottom(34, 4, 30),
          TabletTextLabel::LabelType::Subtitle);
}

/// Lines that the rule dialog edits. Answers the last line's key.
TabletButton* AddOptionLines(GameObject& parent, TabletOptionsScreen& screen, std::initializer_list<OptionLine> options) {
    TabletButton* key = nullptr;
    for (const OptionLine& option : options) {
        screen.lines.emplace_back(option.rule, tablet_kit::SettingLine(parent, option.name, option.term, &key));
        key->OnClick.Connect(screen, [&screen, rule = option.rule](Ref<PickCursor>) { screen.OpenModalOverlay(rule); });
    }
    return key;
}

/// The window and the picture: what this machine keeps in its stored settings rather than in the save.
void BuildDisplayPage(GameObject& pages, TabletOptionsScreen& screen) {
    GameObject& page = AddRect(pages, "DisplayPage");
    screen.displayPage = UiRect::Of(page);
    Key(page, "Back", "Tablet/BackToOptions", Placement::Corner(align::kTopLeft, {10, -2}, {260, 56}),
        ButtonType::Transparent, "ui/icons#back")
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    GameObject& body = AddRect(page, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -74}, {640, 420}});
    AddColumn(body, 8, align::kTop);
    AddOptionLines(body, screen,
                   {OptionLine{"Resolution", "Options/Options/Resolution", TabletRule::OptionResolution},
                    OptionLine{"Windowed", "Options/Options/windowed", TabletRule::OptionWindowed},
                    OptionLine{"VSync", "Options/Options/vsync", TabletRule::OptionVsync},
                    OptionLine{"Quality", "Options/Options/Quality", TabletRule::OptionQuality}});
}

/// The touch stick's line, and beside it the key to the editor of where the other touch buttons sit.
void AddTouchControlsRow(GameObject& body, TabletOptionsScreen& screen) {
    GameObject& row = AddRect(body, "TouchControls", Placement::Sized(580, 52));
    AddRow(row, 8, align::kLeft);
    TabletButton* stickKey = nullptr;
    TabletTextLabel& stick = tablet_kit::SettingLine(row, "TouchStick", "Tablet/TouchStick", &stickKey);
    UiRect::Of(*stick.SceneObject().Parent()->Parent()).SetSize({392, 52});
    UiRect::Of(stick.SceneObject()).SetPlacement(Placement::Fill({168, 4, 44, 6}));
    UiRect::Of(*stickKey->SceneObject().FindChild("Name")).SetPlacement(Placement::Fill({20, 4, 220, 6}));
    screen.lines.emplace_back(TabletRule::OptionControl, stick);
    stickKey->OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickNextValue(TabletRule::OptionControl); });

    TabletButton& layoutKey =
        Key(row, "TouchLayout", "Tablet/TouchLayout", Placement::Sized(180, 52), ButtonType::Simple);
    layoutKey.SceneObject().AddComponent<UISettingButton>();
    layoutKey.OnClick.Connect(screen, [](Ref<PickCursor>) { UISettingButton::UISettingButtonDown(); });
}

/// Other players and the touch controls. Each of these few values is stepped by a press, but the idle time, which the
/// rule dialog chooses.
void BuildOnlinePage(GameObject& pages, TabletOptionsScreen& screen) {
    GameObject& page = AddRect(pages, "OnlinePage");
    screen.onlinePage = UiRect::Of(page);
    Key(page, "Back", "Tablet/BackToOptions", Placement::Corner(align::kTopLeft, {10, -2}, {260, 56}),
        ButtonType::Transparent, "ui/icons#back")
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    GameObject& body = AddRect(page, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -74}, {640, 420}});
    AddColumn(body, 8, align::kTop);
    for (const OptionLine& option :
         {OptionLine{"CameraFollows", "Network/CameraFollows", TabletRule::OnlineSettingsCameraFollows},
          OptionLine{"NameDisplay", "Network/NameDisplay", TabletRule::OnlineSettingsNameDisplay},
          OptionLine{"ChatAndEmotes", "Network/ChatAndEmotes", TabletRule::OnlineSettingsEmotes},
          OptionLine{"CrossPlatform", "Options/CrossPlatformPlay", TabletRule::CrossPlatformToggle}}) {
        TabletButton* key = nullptr;
        screen.lines.emplace_back(option.rule, tablet_kit::SettingLine(body, option.name, option.term, &key));
        key->OnClick.Connect(screen, [&screen, rule = option.rule](Ref<PickCursor>) {
            // The stick's two ways are worth a choice with their names rather than a press that flips between them.
            if (rule == TabletRule::OptionControl) {
                screen.OpenModalOverlay(rule);
            } else {
                screen.OnClickNextValue(rule);
            }
        });
    }
    AddTouchControlsRow(body, screen);
    TabletButton* shieldKey = nullptr;
    TabletTextLabel& shield = tablet_kit::SettingLine(body, "TouchShield", "Tablet/MenusShieldTouch", &shieldKey);
    auto& compatibility = shield.SceneObject().AddComponent<UICompatibility>();
    compatibility.valueLabel = shield;
    shieldKey->OnClick.Connect(compatibility, [&compatibility](Ref<PickCursor>) { compatibility.Toggle(); });
    screen.idleTimeKey =
        AddOptionLines(body, screen, {OptionLine{"IdleTime", "Network/AFKKicker", TabletRule::OnlineSettingsAFKKickTime}});
}

/// Each language under its own name, so that a player who cannot read the current one still finds theirs.
void BuildLanguageRow(GameObject& body, TabletOptionsScreen& screen) {
    Image& line = AddImage(body, "Language", "ui/tablet#line", Placement::Sized(580, 52));
    Label(line.SceneObject(), "Name", "Tablet/Language", tablet_kit::kTextSize, Placement::Fill({20, 4, 360, 4}))
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    GameObject& row = AddRect(line.SceneObject(), "Buttons", Placement::Corner(align::kRight, {-6, 0}, {350, 44}));
    AddRow(row, 8, align::kRight);
    for (const auto& [language, ownName] : {std::pair<std::string, const char*>{"English", "English"},
                                            {std::string(LocalizationManager::kSimplifiedChinese), "简体中文"}}) {
        TabletButton& button =
            Key(row, language, "", Placement::Sized(150, 44), ButtonType::Transparent);
        button.GetComponentInChildren<TabletTextLabel>()->SetText(ownName);
        button.OnClick.Connect(screen, [&screen, name = language](Ref<PickCursor>) { screen.OnClickLanguage(name); });
        screen.languageButtons.push_back(button);
    }
}

void BuildOptionsScreen(Parts& parts, TabletModalOverlay& modal) {
    auto& screen = AddScreen<TabletOptionsScreen>(parts, "OptionsScreen");
    modal.optionsScreen = screen;
    tablet_kit::Header(screen, "Tablet/OptionsTitle");
    auto& dialogs = AddPages(screen.SceneObject(), Placement::Fill({20, 86, 20, 10}));
    GameObject& pages = dialogs.SceneObject();
    screen.subdialogController = dialogs;
    GameObject& main = AddRect(pages, "MainPage");
    dialogs.startingSubdialog = UiRect::Of(main);
    GameObject& body = AddRect(main, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -6}, {640, 500}});
    AddColumn(body, 8, align::kTop);

    const auto volume = [&](std::string name, const char* term) -> std::pair<TabletSliderButton*, TabletTextLabel*> {
        Image& line = AddImage(body, std::move(name), "ui/tablet#line", Placement::Sized(580, 56));
        Label(line.SceneObject(), "Name", term, tablet_kit::kTextSize, Placement::Fill({20, 4, 380, 4}))
            .GetComponent<Text>()
            ->alignment = align::kLeft;
        TabletSliderButton& slider =
            tablet_kit::Slider(line.SceneObject(), "Slider", Placement::Corner(align::kRight, {-92, 0}, {280, 50}));
        TabletTextLabel& value = Label(line.SceneObject(), "Value", "", tablet_kit::kSmallTextSize,
                                       Placement::Corner(align::kRight, {-10, 0}, {70, 40}));
        line.SceneObject().AddComponent<AudioGroupTouch>();
        return {&slider, &value};
    };
    const auto [music, musicValue] = volume("Music", "Tablet/MusicVolume");
    const auto [sound, soundValue] = volume("Sound", "Tablet/SoundVolume");
    screen.musicSlider = *music;
    screen.soundSlider = *sound;
    screen.musicValue = *musicValue;
    screen.soundValue = *soundValue;

    BuildLanguageRow(body, screen);

    TabletButton* displayKey = nullptr;
    tablet_kit::SettingLine(body, "Display", "Tablet/Display", &displayKey).SetTerm("Tablet/Change");
    displayKey->OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OpenDisplay(); });
    AddOptionLines(body, screen,
                   {OptionLine{"BackgroundAudio", "Options/Options/BackgroundAudio", TabletRule::OptionBackgroundAudio},
                    OptionLine{"ShowVersion", "Options/Options/ShowVersion", TabletRule::OptionShowVersion}});
    TabletButton* onlineKey = nullptr;
    tablet_kit::SettingLine(body, "Online", "Tablet/OnlineAndTouch", &onlineKey).SetTerm("Tablet/Change");
    onlineKey->OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OpenOnline(); });
    TabletButton* keysKey = nullptr;
    tablet_kit::SettingLine(body, "Keys", "Tablet/Keys", &keysKey).SetTerm("Tablet/Change");
    keysKey->OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OpenKeys(); });
    BuildKeysPage(pages, screen);
    BuildDisplayPage(pages, screen);
    BuildOnlinePage(pages, screen);
}

/// Voting by a stream's viewers: the host's switches and channel, or a note that only the host has them.
void BuildStreamingScreen(Parts& parts, TabletModalOverlay& modal) {
    auto& screen = AddScreen<TabletTwitchOptionsScreen>(parts, "StreamingScreen");
    modal.twitchScreen = screen;
    tablet_kit::Header(screen, "Options/Twitch/Title");
    GameObject& body = AddRect(screen.SceneObject(), "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -92}, {640, 470}});
    auto& toggler = body.AddComponent<TwitchSettingsVisibilityToggler>();
    GameObject& settings = AddRect(body, "Settings", Placement::Fill());
    AddColumn(settings, 10, align::kTop);
    toggler.settingsPane = settings;

    TabletButton* votingKey = nullptr;
    screen.votingEnabledValue = tablet_kit::SettingLine(settings, "Voting", "Options/Twitch/Enable Twitch Voting", &votingKey);
    votingKey->OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OpenModalOverlay(TabletRule::TwitchVotingEnabled); });

    Image& channelLine = AddImage(settings, "Channel", "ui/tablet#line", Placement::Sized(580, 64));
    auto& group = channelLine.SceneObject().AddComponent<TabletDisableGroup>();
    screen.channelNameDisableGroup = group;
    Label(channelLine.SceneObject(), "Name", "Network/Twitch Channel Name", tablet_kit::kTextSize - 2,
          Placement::Fill({20, 4, 330, 4}))
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    Image& well = kit::Well(channelLine.SceneObject(), "Field", Placement::Corner(align::kRight, {-58, 0}, {260, 48}));
    well.takesPointer = true;
    auto& fieldKey = well.SceneObject().AddComponent<TabletButton>();
    fieldKey.buttonType = ButtonType::Invisible;
    fieldKey.OnClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickChannelNameInput(cursor); });
    InputField& field = kit::ClippedField(well.SceneObject(), {12, 6, 12, 6}, tablet_kit::kTextSize - 2, 25);
    screen.channelNameField = field;
    screen.channelNameBackground = well;
    auto& fader = well.SceneObject().AddComponent<TabletSimpleAnimator>();
    fader.targetImage = well;
    screen.channelNameInputAnimator = fader;
    const Placement markPlace = Placement::Corner(align::kRight, {-12, 0}, {36, 36});
    const auto mark = [&](std::string name, const char* icon, Color color) -> GameObject& {
        GameObject& holder = AddRect(channelLine.SceneObject(), std::move(name), markPlace);
        kit::Icon(holder, icon, Placement::Fill(), color);
        return holder;
    };
    screen.successMark = mark("Joined", "check", kit::kTeal);
    screen.crossMark = mark("Refused", "close", kit::kPink);
    screen.ellipsisMark = mark("Joining", "ellipsis", kit::kMuted);
    screen.successText = Label(settings, "Connection", "Options/Twitch/Awaiting Valid Channel", tablet_kit::kSmallTextSize,
                               Placement::Sized(580, 32), TabletTextLabel::LabelType::Subtitle);

    TabletButton* chatKey = nullptr;
    TabletTextLabel& chat = tablet_kit::SettingLine(settings, "Chat", "Options/Twitch/Show Twitch Chat", &chatKey);
    screen.chatDisplayValue = chat;
    chatKey->OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OpenModalOverlay(TabletRule::TwitchChatDisplay); });
    toggler.settingsToHideIfVotingOff = {channelLine.SceneObject(), screen.successText->SceneObject(), chat.SceneObject()};
    if (outside_links::Link{"links.partyBoxVoting"}.IsSet()) {
        TabletButton* pageKey = nullptr;
        tablet_kit::SettingLine(settings, "Page", "Options/Twitch/How It Works", &pageKey).SetTerm("Tablet/Open");
        pageKey->OnClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickPartyBoxURL(cursor); });
    }

    TabletTextLabel& hostOnly = Label(body, "HostOnly", "Options/Twitch/Host Only", tablet_kit::kTextSize,
                                      Placement::Fill({30, 40, 30, 200}));
    toggler.hostOnlyPane = hostOnly.SceneObject();
    hostOnly.SceneObject().SetActive(false);
}

struct RuleLine {
    const char* name;
    const char* term;
    TabletRule rule;
};

struct PointLine {
    pointBlockType type;
    const char* term;
};

/// A page with a back key, for the screen's subdialogs.
GameObject& SubPage(GameObject& pages, TabletRulesScreen& screen, std::string name) {
    GameObject& page = AddRect(pages, std::move(name));
    Key(page, "Back", "Tablet/BackToRules", Placement::Corner(align::kTopLeft, {10, -2}, {240, 58}),
        ButtonType::Transparent, "ui/icons#back")
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    return page;
}

/// A tick box, worked like any key of the tablet.
TabletCheckbox& Checkbox(GameObject& parent, std::string name, const Placement& placement) {
    Image& box = AddImage(parent, std::move(name), "ui/kit#frame", placement);
    box.takesPointer = true;
    auto& checkbox = box.SceneObject().AddComponent<TabletCheckbox>();
    checkbox.boxImage = box;
    checkbox.checkImage = AddImage(box.SceneObject(), "Tick", "ui/icons#check", Placement::Fill({7, 7, 7, 7}));
    checkbox.checkImage->preserveAspect = true;
    return checkbox;
}

/// Its name; minus, a bar that shows its worth and switches it on and off, plus; and whether everybody gets it.
void BuildPointRow(GameObject& rows, TabletRulesScreen& screen, const PointLine& described) {
    Image& line = AddImage(rows, EnumName(described.type), "ui/tablet#line", Placement::Sized(455, 52));
    GameObject& row = line.SceneObject();
    auto& widget = row.AddComponent<TabletPointWidget>();
    widget.rulesScreen = screen;
    widget.pointType = described.type;
    widget.wobbleTarget = row;
    widget.blockName = Label(row, "Name", described.term, tablet_kit::kTextSize - 4, Placement::Fill({14, 4, 325, 6}));
    widget.blockName->GetComponent<Text>()->alignment = align::kLeft;
    widget.blockName->GetComponent<Text>()->bestFit = true;
    tablet_kit::IconKey(row, "Minus", "ui/icons#minus", Placement::Corner(align::kLeft, {134, 0}, {44, 42}))
        .OnClick.Connect(widget, [&widget](Ref<PickCursor>) { widget.OnPlusButtonClicked(false); });
    TabletButton& bar =
        Key(row, "Bar", "", Placement::Corner(align::kLeft, {182, 0}, {110, 42}), ButtonType::Transparent);
    bar.OnClick.Connect(widget, [&widget](Ref<PickCursor>) { widget.OnClickButton(); });
    widget.pointBarButton = bar;
    GameObject& face = bar.SceneObject();
    kit::Well(face, "Frame", Placement::Fill({2, 4, 2, 4}));
    Image& fill = AddImage(face, "Fill", "ui/kit#rounded", Placement::Fill({7, 9, 7, 9}), kit::kTeal.WithAlpha(0.6f));
    fill.fill = Image::Fill::FromLeft;
    fill.artScale = 0.4f;
    widget.blockImage = fill;
    widget.crossedOutImage = kit::Icon(face, "close", Placement::Centered({0, 0}, {34, 34}), kit::kPlum).SceneObject();
    widget.pointValText = bar.GetComponentInChildren<TabletTextLabel>();
    // The worth is written over the bar.
    widget.pointValText->SceneObject().SetSiblingIndex(static_cast<int>(face.Children().size()) - 1);
    tablet_kit::IconKey(row, "Plus", "ui/icons#plus", Placement::Corner(align::kLeft, {296, 0}, {44, 42}))
        .OnClick.Connect(widget, [&widget](Ref<PickCursor>) { widget.OnPlusButtonClicked(true); });
    GameObject& always = AddRect(row, "Always", Placement::Corner(align::kRight, {-40, 0}, {44, 42}));
    widget.alwaysAwardCheckboxDisableGroup = always.AddComponent<TabletDisableGroup>();
    TabletCheckbox& checkbox = Checkbox(always, "Box", Placement::Fill());
    checkbox.OnValueChange.Connect(widget, [&widget] { widget.OnAlwaysAwardValueChange(); });
    widget.alwaysAwardCheckbox = checkbox;
    screen.pointWidgets.push_back(widget);
}

void BuildPointPage(GameObject& pages, TabletRulesScreen& screen) {
    GameObject& page = SubPage(pages, screen, "PointPage");
    screen.pointSettingsSubdialog = UiRect::Of(page);
    GameObject& keys = AddRect(page, "Keys", Placement::Corner(align::kTopRight, {-10, -2}, {560, 58}));
    AddRow(keys, 8, align::kRight);
    Key(keys, "AlwaysHint", "RuleBook/AlwaysAward", Placement::Sized(220, 56), ButtonType::Transparent,
        "ui/tablet#question")
        .OnClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickAlwaysAwardHint(cursor); });
    TabletButton& reset = Key(keys, "Reset", "Tablet/ResetPage", Placement::Sized(200, 56), ButtonType::Dangerous);
    reset.OnClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickResetPointsPage(cursor); });
    screen.clientDisableGroups.push_back(reset.SceneObject().AddComponent<TabletDisableGroup>());
    GameObject& rows = AddRect(page, "Rows", Placement::Fill({30, 66, 30, 0}));
    AddGrid(rows, {455, 52}, {14, 6}, 2);
    screen.clientDisableGroups.push_back(rows.AddComponent<TabletDisableGroup>());
    using enum pointBlockType;
    const PointLine kRows[] = {
        {win, "Scoreboard/pointType/goal"},           {soloWin, "Scoreboard/pointType/solo"},
        {winDead, "Scoreboard/pointType/postmortem"}, {first, "Scoreboard/pointType/first"},
        {second, "Scoreboard/pointType/second"},      {third, "Scoreboard/pointType/third"},
        {fourth, "Scoreboard/pointType/fourth"},      {trap, "Scoreboard/pointType/trap"},
        {comeback, "Scoreboard/pointType/comeback"},  {coin, "Scoreboard/pointType/coin"},
    };
    for (const PointLine& described : kRows) BuildPointRow(rows, screen, described);
}

Sprite FirstArt(const Placeable& item) {
    for (const auto& art : item.PickableBlock->ArtSprites) {
        if (art && art->sprite) return art->sprite;
    }
    return {};
}

/// The block's picture, from the art that the book shows: its first, unless other items start with the same mount or
/// rail, when its largest (the blade, the ball) tells it apart.
Sprite PictureOf(const Placeable& item, const std::map<std::string, int>& firstArtUses) {
    const Sprite first = FirstArt(item);
    if (!first || firstArtUses.at(first.Name()) < 2) return first;
    Sprite largest;
    float largestArea = 0;
    for (const auto& art : item.PickableBlock->ArtSprites) {
        if (!art || !art->sprite) continue;
        const Vec2 size = art->sprite.Size() * art->SceneObject().LocalScale().x;
        if (size.x * size.y > largestArea) {
            largest = art->sprite;
            largestArea = size.x * size.y;
        }
    }
    return largest;
}

/// Where the picture stands in its card: at the art's own size where that fits, so that a small and a big one of a
/// kind differ, and shrunk to fit otherwise.
Placement PicturePlace(const Sprite& picture) {
    constexpr Vec2 kBox{90, 66}, kCorner{14, -8};
    constexpr float kPixelsPerUnit = 46;
    const Vec2 natural = picture ? picture.Size() * kPixelsPerUnit : kBox;
    const float fit = std::min({1.0f, kBox.x / natural.x, kBox.y / natural.y});
    const Vec2 size = natural * fit;
    return Placement::Corner(align::kTopLeft, kCorner + Vec2{(kBox.x - size.x) / 2, -(kBox.y - size.y) / 2}, size);
}

void BuildBlockEntry(GameObject& grid, TabletBlockList& list, Placeable& item,
                     const std::map<std::string, int>& firstArtUses) {
    PickableBlock& pickable = *item.PickableBlock;
    pickable.EnsureSerializeIndex();
    Image& card = AddImage(grid, item.Name, "ui/tablet#line", Placement::Sized(222, 110));
    GameObject& object = card.SceneObject();
    auto& entry = object.AddComponent<TabletBlock>();
    entry.block = item;
    entry.blockIndex = pickable.blockSerializeIndex;
    TabletButton& button = Key(object, "Pick", "", Placement::Fill(), ButtonType::Transparent);
    button.OnClick.Connect(list, [&list, self = Ref<TabletBlock>(entry)](Ref<PickCursor>) { list.Select(self); });
    entry.button = button;
    entry.notDefaultOutline =
        AddImage(object, "Changed", "ui/kit#rounded", Placement::Fill({-3, -3, -3, -3}), kit::kOrange.WithAlpha(0.35f))
            .SceneObject();
    entry.notDefaultOutline->GetComponent<Image>()->artScale = 0.6f;
    entry.selectedBorder =
        AddImage(object, "Chosen", "ui/kit#rounded", Placement::Fill({-5, -5, -5, -5}), kit::kTeal.WithAlpha(0.55f))
            .SceneObject();
    entry.selectedBorder->GetComponent<Image>()->artScale = 0.6f;
    entry.selectedBorder->SetActive(false);
    const Sprite art = PictureOf(item, firstArtUses);
    Image& picture = AddImage(object, "Picture", art, PicturePlace(art));
    picture.preserveAspect = true;
    entry.crossOut =
        kit::Icon(object, "close", Placement::Corner(align::kTopLeft, {28, -8}, {62, 62}), kit::kPlum).SceneObject();
    entry.stepText =
        Label(object, "Step", "", tablet_kit::kTitleSize, Placement::Corner(align::kTopRight, {-16, -8}, {90, 48}));
    // Between the step and the bar.
    entry.advancedPercentText =
        Label(object, "Percent", "", tablet_kit::kSmallTextSize - 2,
              Placement::Corner(align::kTopRight, {-10, -54}, {110, 22}), TabletTextLabel::LabelType::Subtitle);
    entry.advancedPercentText->SceneObject().SetActive(false);
    kit::Well(object, "Bar", Placement::Bottom(22, 10, 14));
    Image& fill = AddImage(object, "Fill", "ui/kit#rounded", Placement::Bottom(14, 14, 18), kit::kTeal);
    fill.fill = Image::Fill::FromLeft;
    fill.artScale = 0.4f;
    entry.fill = fill;

    // The item's name over its bar while a cursor rests on the entry; inside the entry, which its neighbours cover.
    button.tracksCursors = true;
    Image& tip = AddImage(object, "ToolTip", "ui/kit#rounded", Placement::Bottom(40, 5, 6), kit::kPlum);
    tip.artScale = 0.5f;
    kit::Label(tip.SceneObject(), "Items/" + item.Name, tablet_kit::kSmallTextSize, Placement::Fill({8, 2, 8, 2}))
        .color = kit::kCream;
    button.toolTip = tip.SceneObject();
    tip.SceneObject().SetActive(false);
    list.tabletBlocks.push_back(entry);
}

void BuildBlockPage(GameObject& pages, TabletRulesScreen& screen) {
    GameObject& page = SubPage(pages, screen, "BlockPage");
    screen.blockSettingsSubdialog = UiRect::Of(page);
    auto& list = page.AddComponent<TabletBlockList>();
    list.rulesScreen = screen;
    screen.tabletBlockList = list;

    GameObject& keys = AddRect(page, "Keys", Placement::Corner(align::kTopRight, {-10, -2}, {690, 58}));
    AddRow(keys, 8, align::kRight);
    screen.clientDisableGroups.push_back(keys.AddComponent<TabletDisableGroup>());
    const auto key = [&](std::string name, const char* term, const std::string& icon, float width,
                         std::function<void()> action) -> TabletButton& {
        TabletButton& made = icon.empty() || !term[0] ? Key(keys, std::move(name), term, Placement::Sized(width, 56))
                                                      : Key(keys, std::move(name), term, Placement::Sized(width, 56),
                                                            ButtonType::Simple, icon);
        made.OnClick.Connect(list, [action](Ref<PickCursor>) { action(); });
        return made;
    };
    key("AllOn", "Tablet/AllOn", "", 150, [&list] { list.OnClickFilterAll(); });
    list.DisabledButtonText = key("AllOff", "RuleBook/Presets/DisableAll", "", 150, [&list] {
                                  list.OnClickFilterNone();
                              }).GetComponentInChildren<TabletTextLabel>();
    tablet_kit::IconKey(keys, "Less", "ui/icons#minus", Placement::Sized(60, 56))
        .OnClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickEverythingMinus(); });
    tablet_kit::IconKey(keys, "More", "ui/icons#plus", Placement::Sized(60, 56))
        .OnClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickEverythingPlus(); });
    tablet_kit::IconKey(keys, "Dice", "ui/tablet#dice", Placement::Sized(60, 56))
        .OnClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickRandomize(); });

    GameObject& grid = AddRect(page, "Grid", Placement::Fill({20, 66, 20, 60}));
    AddGrid(grid, {222, 110}, {12, 8}, 4);
    grid.AddComponent<MobileBlockControls>().tabletBlockList = list;
    const auto listed = [](const Placeable& item) {
        return !item.isSetPiece && item.FilterOverride.empty() && item.PickableBlock;
    };
    auto& order = page.AddComponent<PlaceableOrderForTabletUi>();
    std::map<std::string, int> firstArtUses;
    for (const auto& item : AllItems()) {
        if (!listed(*item)) continue;
        order.blocks.emplace_back(item);
        if (const Sprite first = FirstArt(*item)) ++firstArtUses[first.Name()];
    }
    for (const auto& item : order.blocks) BuildBlockEntry(grid, list, *item, firstArtUses);

    GameObject& pager = AddRect(page, "Pager", Placement::Bottom(56, 2, 320));
    list.prevButton =
        tablet_kit::IconKey(pager, "Previous", "ui/icons#left", Placement::Corner(align::kLeft, {0, 0}, {60, 54}));
    list.prevButton->OnClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickPreviousPage(); });
    list.nextButton =
        tablet_kit::IconKey(pager, "Next", "ui/icons#right", Placement::Corner(align::kRight, {0, 0}, {60, 54}));
    list.nextButton->OnClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickNextPage(); });
    list.pageLabel = Label(pager, "Page", "", tablet_kit::kTextSize, Placement::Fill({70, 0, 70, 0}));

    list.hideDisabledButton = Key(page, "HideOff", "RuleBook/Presets/HideDisabled",
                                  Placement::Corner(align::kBottomLeft, {20, 2}, {250, 54}), ButtonType::Transparent);
    list.hideDisabledButton->clickSound = "UI_Tablet_PointsSettings_Disabled_Hide";
    list.hideDisabledButton->OnClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickToggleHideDisabled(); });
    list.hideDisabledButtonText = list.hideDisabledButton->GetComponentInChildren<TabletTextLabel>();
    TabletCheckbox& shares = tablet_kit::Checkbox(page, "Shares", "Tablet/ShowShares",
                                                  Placement::Corner(align::kBottomRight, {-20, 2}, {190, 54}));
    shares.OnValueChange.Connect(list, [&list, &shares] { list.ShowAdvancedProbabilities(shares.Value()); });
}

/// In a level the modifier list moves here, to a screen of its own.
void BuildInGameModsScreen(Parts& parts, const TabletSimpleScroll& rulesScroller) {
    auto& screen = AddScreen<TabletInGameModsScreen>(parts, "InGameModsScreen");
    parts.tablet.inGameModsScreen = screen;
    tablet_kit::Header(screen, "Modifiers/ModifiersTitle");
    // The list keeps the place below its page's top row, which here lies under the title.
    GameObject& holder = AddRect(screen.SceneObject(), "Modifiers", Placement::Fill({20, 16, 20, 16}));
    parts.tablet.inGameModifiersContainer = holder;
    auto& scroller = holder.AddComponent<TabletSimpleScroll>();
    scroller.scrollContents = rulesScroller.scrollContents;
    scroller.scrollContainer = rulesScroller.scrollContainer;
    scroller.scrollAmount = rulesScroller.scrollAmount;
    scroller.ScrollSpeed = rulesScroller.ScrollSpeed;
    screen.settingsScroller = scroller;
}

void BuildRulesScreen(Parts& parts, TabletModalOverlay& modal) {
    auto& screen = AddScreen<TabletRulesScreen>(parts, "RulesScreen");
    parts.tablet.rulesScreen = screen;
    modal.rulesScreen = screen;
    screen.modalOverlay = modal;
    tablet_kit::Header(screen, "Tablet/RulesTitle");
    GameObject& object = screen.SceneObject();
    auto& dialogs = AddPages(object, Placement::Fill({20, 86, 20, 16}));
    GameObject& pages = dialogs.SceneObject();
    screen.subdialogController = dialogs;

    // The main page: the preset, and the match rules.
    GameObject& main = AddRect(pages, "MainPage");
    screen.mainRulesPageSubdialog = UiRect::Of(main);
    dialogs.startingSubdialog = screen.mainRulesPageSubdialog;
    Image& presetCard = kit::Card(main, "Preset", {{0, 1}, {0, 1}, align::kCenter, {183, -226}, {350, 440}});
    GameObject& preset = presetCard.SceneObject();
    screen.rulesetInfoContainer = preset;
    Label(preset, "Heading", "Tablet/Preset", tablet_kit::kSmallTextSize, Placement::Top(34, 18, 20),
          TabletTextLabel::LabelType::Subtitle);
    screen.rulesetNameText = Label(preset, "Name", "", tablet_kit::kTextSize + 4, Placement::Top(44, 54, 20));
    TabletTextLabel& description =
        Label(preset, "Description", "", tablet_kit::kSmallTextSize, Placement::Top(60, 98, 22));
    description.GetComponent<Text>()->bestFit = true;
    screen.rulesetDescriptionText = description;
    GameObject& presetKeys = AddRect(preset, "Keys", Placement::Bottom(262, 14, 24));
    AddGrid(presetKeys, {146, 58}, {10, 10}, 2);
    // Whoever may not change the rules can still look at every page.
    const auto presetKey = [&](std::string name, const char* term, ButtonType type, std::string icon,
                               std::function<void()> action) {
        TabletButton& key = Key(presetKeys, std::move(name), term, Placement::Sized(146, 58), type, icon);
        key.OnClick.Connect(screen, [action](Ref<PickCursor>) { action(); });
        screen.clientDisableGroups.push_back(key.SceneObject().AddComponent<TabletDisableGroup>());
    };
    const auto pageKey = [&](std::string name, const char* term, std::function<void()> action) {
        Key(presetKeys, std::move(name), term, Placement::Sized(146, 58), ButtonType::Simple)
            .OnClick.Connect(screen, [action](Ref<PickCursor>) { action(); });
    };
    presetKey("Previous", "Tablet/PreviousPreset", ButtonType::Transparent, "ui/icons#left",
              [&screen] { screen.OnClickNextPreset(-1); });
    presetKey("Next", "Tablet/NextPreset", ButtonType::Transparent, "ui/icons#right",
              [&screen] { screen.OnClickNextPreset(1); });
    presetKey("Load", "Tablet/LoadPreset", ButtonType::Transparent, "ui/icons#search",
              [&screen] { screen.OnClickLoadRuleset(); });
    presetKey("Save", "Tablet/SavePreset", ButtonType::Transparent, "ui/icons#star",
              [&screen] { screen.OnClickSaveRuleset(); });
    pageKey("Points", "Tablet/Points", [&screen] { screen.EnterSubdialog(screen.pointSettingsSubdialog); });
    pageKey("Modifiers", "Modifiers/ModifiersTitle", [&tablet = parts.tablet] { tablet.GotoModifiers(); });
    pageKey("Items", "Tablet/Items", [&screen] { screen.EnterSubdialog(screen.blockSettingsSubdialog); });
    presetKey("Reset", "Tablet/ResetRules", ButtonType::Dangerous, "", [&screen] { screen.OnClickResetRuleset(); });

    GameObject& ruleLines = AddRect(main, "Lines", Placement::Corner(align::kTopRight, {-6, -4}, {590, 470}));
    auto& lineGroup = ruleLines.AddComponent<TabletDisableGroup>();
    screen.clientDisableGroups.push_back(lineGroup);
    AddColumn(ruleLines, 3, align::kTop);
    const RuleLine kRules[] = {
        {"PointsToWin", "RuleBook/Points to Win", TabletRule::PointsToWin},
        {"LengthLimit", "RuleBook/Length Limit", TabletRule::LengthLimit},
        {"PlacementTimer", "RuleBook/Placement Timer", TabletRule::PlacementTimer},
        {"RunTimeLimit", "RuleBook/RunTimerLimit", TabletRule::RunTimeLimit},
        {"DoublePartyBox", "RuleBook/DoublePartyBoxText", TabletRule::DoublePartyBox},
        {"PiecesPerRound", "RuleBook/PiecePerRound", TabletRule::PiecesPerRound},
        {"RespawnMode", "RuleBook/Presets/Respawn", TabletRule::RespawnMode},
        {"PartyBoxMode", "RuleBook/Presets/PartyBoxMode", TabletRule::PartyBoxMode},
    };
    for (const RuleLine& described : kRules) {
        TabletButton* key = nullptr;
        screen.lines.emplace_back(described.rule,
                                  tablet_kit::SettingLine(ruleLines, described.name, described.term, &key));
        UiRect::Of(*key->SceneObject().Parent()).SetPlacement(Placement::Sized(584, 50));
        key->OnClick.Connect(screen,
                             [&screen, rule = described.rule](Ref<PickCursor>) { screen.OpenModalOverlay(rule); });
    }
    GameObject& resetRow = AddRect(ruleLines, "ResetRow", Placement::Sized(584, 42));
    Key(resetRow, "Reset", "Tablet/ResetPage", Placement::Corner(align::kRight, {0, 0}, {190, 42}),
        ButtonType::Dangerous)
        .OnClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickResetGameRulesPage(cursor); });

    // The modifiers, in a list that scrolls.
    GameObject& mods = AddRect(pages, "ModifierPage");
    screen.modifierSettingsSubdialog = UiRect::Of(mods);
    GameObject& top = AddRect(mods, "Top", Placement::Top(62, 0, 10));
    Key(top, "Back", "Tablet/BackToRules", Placement::Corner(align::kLeft, {10, 0}, {240, 58}), ButtonType::Transparent,
        "ui/icons#back")
        .OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    TabletButton& randomize =
        Key(top, "Randomize", "Tablet/Randomize", Placement::Corner(align::kRight, {-10, 0}, {260, 58}),
            ButtonType::Simple, "ui/tablet#dice");
    randomize.OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickRandomizeModifiers(); });
    screen.clientDisableGroups.push_back(randomize.SceneObject().AddComponent<TabletDisableGroup>());
    TabletButton& resetMods = Key(top, "Reset", "Tablet/ResetPage",
                                  Placement::Corner(align::kRight, {-280, 0}, {200, 58}), ButtonType::Dangerous);
    resetMods.OnClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickResetModifiersPage(); });
    screen.clientDisableGroups.push_back(resetMods.SceneObject().AddComponent<TabletDisableGroup>());
    GameObject& list = AddRect(mods, "List", Placement::Fill({0, 70, 0, 0}));
    list.AddComponent<ClipMask>();
    parts.tablet.modifiersContainer = list;
    GameObject& contents = AddRect(list, "Contents", {{0, 1}, {1, 1}, align::kTop, {0, 0}, {0, 100}});
    AddColumn(contents, 5, align::kTop);
    AddSizeToFit(contents, false, true);
    auto& modGroup = list.AddComponent<TabletDisableGroup>();
    screen.ModifierDisableGroup = modGroup;
    screen.clientDisableGroups.push_back(modGroup);
    for (const ModifierRow& row : ModifierRow::All()) {
        TabletButton* key = nullptr;
        screen.lines.emplace_back(row.rule, tablet_kit::SettingLine(contents, row.key, row.titleTerm, &key));
        UiRect::Of(*key->SceneObject().Parent()).SetPlacement(Placement::Sized(900, 52));
        key->OnClick.Connect(screen, [&screen, rule = row.rule](Ref<PickCursor>) { screen.OpenModalOverlay(rule); });
    }
    // What the tree house does with them.
    const auto treehouseLine = [&](std::string name, const char* term) -> TabletCheckbox& {
        Image& line = AddImage(contents, std::move(name), "ui/tablet#line", Placement::Sized(900, 52));
        Label(line.SceneObject(), "Name", term, tablet_kit::kTextSize, Placement::Fill({20, 4, 300, 6}))
            .GetComponent<Text>()
            ->alignment = align::kLeft;
        return Checkbox(line.SceneObject(), "Box", Placement::Corner(align::kRight, {-20, 0}, {44, 42}));
    };
    TabletCheckbox& preview = treehouseLine("PreviewInTreehouse", "Modifiers/PreviewInTreehouse");
    preview.OnValueChange.Connect(screen, [&screen] { screen.OnTogglePreviewModsInTreehouse(); });
    screen.previewModifiersToggle = preview;
    TabletCheckbox& force = treehouseLine("KeepRoomModifiers", "Modifiers/DoNotLoadLevelSpecificModifiers");
    force.OnValueChange.Connect(screen, [&screen] { screen.OnToggleForceLobbyModifiers(); });
    screen.forceLobbyModifiersToggle = force;
    tablet_kit::IconKey(*force.SceneObject().Parent(), "Hint", "ui/tablet#question",
                        Placement::Corner(align::kRight, {-80, 0}, {48, 44}), ButtonType::Transparent)
        .OnClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickLobbyModifiersHint(cursor); });

    auto& scroller = mods.AddComponent<TabletSimpleScroll>();
    scroller.scrollContents = UiRect::Of(contents);
    scroller.scrollContainer = UiRect::Of(list);
    scroller.scrollAmount = 57;
    scroller.ScrollSpeed = {{0, 0}, {1, 10}, {100, 1000}};
    screen.modifierSettingsScroller = scroller;

    BuildPointPage(pages, screen);
    BuildBlockPage(pages, screen);
    BuildInGameModsScreen(parts, scroller);

    screen.HostControlMessage =
        Label(object, "HostControls", "Tablet/HostControls", tablet_kit::kSmallTextSize,
              Placement::Corner(align::kTopRight, {-30, -34}, {360, 34}), TabletTextLabel::LabelType::Subtitle)
            .SceneObject();
}

void BuildModalOverlay(GameObject& layer, Tablet& tablet) {
    GameObject& root = AddRect(layer, "ModalOverlay");
    auto& modal = root.AddComponent<TabletModalOverlay>();
    tablet.modalOverlay = modal;
    modal.backgroundCanvasGroup = root.AddComponent<CanvasGroup>();
    Image& scrim = AddImage(root, "Scrim", {}, Placement::Fill(), kit::kPlum.WithAlpha(0.45f));
    scrim.takesPointer = true;
    Image& panel = kit::Panel(root, "Panel", Placement::Sized(720, 400));
    GameObject& body = panel.SceneObject();
    modal.multipleChoiceCanvasGroup = body.AddComponent<CanvasGroup>();
    modal.titleText = Label(body, "Title", "", tablet_kit::kTitleSize - 4, Placement::Top(54, 26, 40));

    // The parts, of which each rule shows some.
    GameObject& toggles = AddRect(body, "Toggles", Placement::Top(66, 96, 30));
    const auto toggleGroup = [&](std::string name, std::initializer_list<const char*> terms) -> GameObject& {
        GameObject& row = AddRect(toggles, std::move(name));
        AddRow(row, 8);
        auto& group = row.AddComponent<TabletToggleButtonGroup>();
        int value = 0;
        for (const char* term : terms) {
            group.Add(Key(row, term, term, Placement::Sized(640 / static_cast<float>(terms.size()) - 8, 60),
                          ButtonType::Transparent),
                      value++);
        }
        return row;
    };
    GameObject& length = toggleGroup("LengthLimit", {"RuleBook/NoLimit", "Tablet/ByTime", "Tablet/ByRounds"});
    modal.roundsTimeContainer = length;
    modal.roundsTimeToggleGroup = length.GetComponent<TabletToggleButtonGroup>();
    GameObject& respawn =
        toggleGroup("Respawn", {"RuleBook/Off", "RuleBook/Presets/LivesPerRound", "RuleBook/Presets/RespawnsPerRound",
                                "RuleBook/Presets/RespawnsPermatch"});
    modal.respawnModeContainer = respawn;
    modal.respawnModeToggleGroup = respawn.GetComponent<TabletToggleButtonGroup>();

    GameObject& plusMinus = AddRect(body, "PlusMinus", Placement::Centered({0, -10}, {520, 80}));
    modal.plusMinusContainer = plusMinus;
    tablet_kit::IconKey(plusMinus, "Minus", "ui/icons#minus", Placement::Corner(align::kLeft, {0, 0}, {84, 76}))
        .OnClick.Connect(modal, [&modal](Ref<PickCursor>) { modal.OnClickMinus(); });
    tablet_kit::IconKey(plusMinus, "Plus", "ui/icons#plus", Placement::Corner(align::kRight, {0, 0}, {84, 76}))
        .OnClick.Connect(modal, [&modal](Ref<PickCursor>) { modal.OnClickPlus(); });
    kit::Well(plusMinus, "Window", Placement::Fill({100, 2, 100, 2}));
    modal.plusMinusLabel = Label(plusMinus, "Value", "", tablet_kit::kTitleSize, Placement::Fill({110, 6, 110, 6}));

    GameObject& choices = AddRect(body, "Choices", Placement::Centered({0, -30}, {660, 140}));
    modal.choiceContainer = choices;
    AddGrid(choices, {210, 60}, {10, 10}, 3);
    for (int index = 0; index < 6; ++index) {
        modal.choiceButtons.push_back(
            Key(choices, "Choice" + std::to_string(index), "", Placement::Sized(210, 60), ButtonType::Transparent));
    }

    modal.simpleMessageContainer = AddRect(body, "Message", Placement::Fill({40, 90, 40, 110}));
    modal.simpleMessageText =
        Label(*modal.simpleMessageContainer, "Text", "", tablet_kit::kTextSize, Placement::Fill());

    GameObject& ok = AddRect(body, "Ok", Placement::Bottom(70, 28, 200));
    modal.okButtonContainer = ok;
    modal.okButton = Key(ok, "OkKey", "Windows/OK", Placement::Fill(), ButtonType::Simple);
    modal.okButton->OnClick.Connect(modal, [&modal](Ref<PickCursor>) { modal.OnAccept(); });
    tablet_kit::IconKey(body, "Close", "ui/icons#close", Placement::Corner(align::kTopRight, {-18, -18}, {60, 56}),
                        ButtonType::Transparent)
        .OnClick.Connect(modal, [&modal](Ref<PickCursor>) { modal.OnCancel(); });
}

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

    Image& glass = AddImage(root, "Glass", "ui/tablet#screen", Placement::Fill());
    glass.takesPointer = true;
    glass.SceneObject().AddComponent<ClipMask>();
    GameObject& inside = glass.SceneObject();

    GameObject& screens = AddRect(inside, "Screens");
    tablet.mainLayer = screens.AddComponent<TabletClickableLayer>();
    tablet.transitionBottomLayer = AddRect(screens, "Incoming");
    tablet.transitionTopLayer = AddRect(screens, "Outgoing");
    Parts parts{tablet, screens};

    GameObject& sidebarLayer = AddRect(inside, "SidebarLayer");
    tablet.sidebarLayer = sidebarLayer.AddComponent<TabletClickableLayer>();
    GameObject& modalLayer = AddRect(inside, "ModalLayer");
    tablet.modalLayer = modalLayer.AddComponent<TabletClickableLayer>();
    BuildModalOverlay(modalLayer, tablet);
    GameObject& presetLayer = AddRect(inside, "PresetLayer");
    tablet.presetLayer = presetLayer.AddComponent<TabletClickableLayer>();

    BuildEmptyScreen(parts);
    BuildLoadingScreen(parts);
    BuildRulesScreen(parts, *tablet.modalOverlay);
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
    if (const Template playersTemplate = Templates::Find("Tablet/OnlinePlayersScreen")) {
        GameObject& screen = Instantiate(playersTemplate, tablet.transitionBottomLayer);
        auto& players = *screen.GetComponent<TabletOnlinePlayersScreen>();
        targets.players = players;
        tablet.tabletScreens.push_back(targets.players);
        tablet_kit::MenuKey(players);
        tablet.modalOverlay->playersScreen = players;
        // The reason is chosen in the dialog, which starts from the one chosen before.
        Text& reason = *players.reportReasonValueText->GetComponent<Text>();
        reason.takesPointer = true;
        auto& reasonKey = reason.SceneObject().AddComponent<TabletButton>();
        reasonKey.buttonType = ButtonType::Invisible;
        reasonKey.OnClick.Connect(
            players, [&players](Ref<PickCursor>) { players.OpenModalOverlay(TabletRule::PlayerReportReason); });
    }
    targets.lobby = BuildLobbyOptionsScreen(tablet, *tablet.modalOverlay);
    if (inLevel) {
        BuildSaveAndShareScreen(tablet);
        targets.saveAndShare = tablet.tabletScreens.back();
        BuildLoadedLevelScreen(tablet);
        targets.loadedLevel = tablet.tabletScreens.back();
    }
    BuildSidebar(sidebarLayer, tablet, targets);

    for (const auto& widget : root.GetComponentsInChildren<TabletStyledObject>(Search::IncludeInactive)) {
        widget->colorScheme = tablet.defaultScheme;
    }
    for (const auto& widget : root.GetComponentsInChildren<TabletStyledObject>(Search::IncludeInactive)) {
        widget->ResetStyles();
    }
    tablet.rulesScreen->Listen();
}

}  // namespace

void RegisterTabletPage() {
    // The book raises the same tablet in every place, and the tablet suits itself to the place.
    for (const char* name : {"MainMenuTablet", "RuleTablet"}) {
        Templates::Register(name, [](GameObject& root) { BuildTablet(root, false); });
    }
    Templates::Register("PauseTablet", [](GameObject& root) { BuildTablet(root, true); });
}

}  // namespace tarnwick
