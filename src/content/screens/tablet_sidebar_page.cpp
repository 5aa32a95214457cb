/*
 * Builds the sliding sidebar with its three home pages, for the main menu, the tree house and a
 * paused level, and the row of outside links beside it. A page is a title above a column of keys;
 * the helpers return the column, and the page itself is reached as its parent, where the page's
 * component sits. Keys either open a tablet screen or call a method of the page, the sidebar or
 * the tablet. A page's keys must all be added before its heights are worked out, because those
 * depend on how many there are.
 */
#include "content/screens/tablet_screens.h"

#include "content/screens/kit.h"
#include "content/screens/online_indicator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "game/tablet/tablet_pause_menu_home.h"
#include "game/tablet/tablet_sidebar.h"
#include "game/tablet/tablet_styled_object.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_toggles.h"
#include "game/tablet/tablet_treehouse_menu_home.h"

namespace tarnwick::tablet_screens {
namespace {

// A home page's keys run from below its title to near its bottom.
constexpr float kKeysTop = 96, kKeysBottom = 20;

// Answers the column of keys and not the page, so that callers can add keys straight to it. They
// rely on the column's parent being the page and on the title being named "Title".
GameObject& HomePage(GameObject& parent, std::string name, const std::string& titleTerm) {
    GameObject& page = AddRect(parent, std::move(name));
    // A room's title can be a long name: it shrinks to its line rather than run into the keys below.
    Text& title =
        *Label(page, "Title", titleTerm, tablet_kit::kTitleSize, Placement::Top(56, 24, 20)).GetComponent<Text>();
    title.bestFit = true;
    title.minFontSize = 18;
    GameObject& keys = AddRect(page, "Keys", Placement::Fill({24, kKeysTop, 24, kKeysBottom}));
    // The gap of 9 lasts only until Tighten replaces it. Tighten also needs the layout made here,
    // as it uses it without a check.
    AddColumn(keys, 9, align::kTop).stretch = true;
    return keys;
}

/// Draws a page's keys closer together and no taller than lets every one of them fit below the title, those that
/// show only at times included, for a page with more keys than the sidebar holds at their usual height. Answers their
/// height.
float Tighten(GameObject& keys) {
    // The room is 585 - 96 - 20 = 469. Eight keys still get the usual height, (469 - 7 * 3) / 8 =
    // 56; with nine it falls to 445 / 9, about 49.4, and with ten to 442 / 10 = 44.2.
    constexpr float kRoom = kScreenSize.y - kKeysTop - kKeysBottom, kSpacing = 3, kUsualHeight = 56;
    const auto count = static_cast<float>(keys.Children().size());
    keys.GetComponent<StackLayout>()->spacing = kSpacing;
    const float height = std::min(kUsualHeight, (kRoom - kSpacing * (count - 1)) / count);
    // Sets direct children only. A child that is itself a row keeps its contents at their old
    // size, so the caller must resize those with the height returned.
    for (const auto& key : keys.Children()) UiRect::Of(*key).SetHeight(height);
    return height;
}

TabletButton& HomeKey(GameObject& keys, std::string name, const std::string& term, const std::string& icon,
                      ButtonType type = ButtonType::Simple) {
    return Key(keys, std::move(name), term, Placement::Sized(300, 56), type, icon);
}

void GoesTo(TabletButton& key, Tablet& tablet, Ref<TabletScreen> screen) {
    // The screen is captured by value and tested at the press, so a key whose screen is empty can
    // still be built and then does nothing.
    key.onClick.Connect(tablet, [&tablet, screen](Ref<PickCursor>) {
        if (screen) tablet.GotoScreen(*screen);
    });
}

/// Only in an online session, where there are players to kick, mute or report.
void AddPlayersKey(GameObject& keys, Tablet& tablet, const Screens& screens) {
    if (!screens.players) return;
    TabletButton& key = HomeKey(keys, "Players", "Tablet/Players", "ui/icons#person", ButtonType::Transparent);
    GoesTo(key, tablet, screens.players);
    // Built whether or not the session is online, and listed with the tablet so that it can be
    // hidden offline. It therefore counts in Tighten even when it does not show.
    tablet.hiddenOfflineElements.push_back(key.SceneObject());
}

/// The room's code, password and tag, in an online room.
void AddLobbyKey(GameObject& keys, Tablet& tablet, const Screens& screens) {
    if (!screens.lobby) return;
    TabletButton& key = HomeKey(keys, "Lobby", "Tablet/Lobby", "ui/icons#lock", ButtonType::Transparent);
    GoesTo(key, tablet, screens.lobby);
    tablet.hiddenOfflineElements.push_back(key.SceneObject());
}

// Quit must stay the last key added here, as the main menu places its book key by counting back
// from the end. The rules, options and help keys are added even if their screens are empty, while
// streaming is left out without its screen.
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
    // Goes through the tablet's own method and not through GoesTo, so the quit entry of the
    // screens is not used here.
    HomeKey(keys, "Quit", "Tablet/Quit", "ui/tablet#door", ButtonType::Transparent)
        .onClick.Connect(tablet, [&tablet](Ref<PickCursor>) { tablet.OpenQuitMenu(); });
}

/// The maker's pages, over the main menu's welcome beside the sidebar, whose layer alone answers while it is open:
/// each key shows only while the settings name its page.
void AddOutsideLinks(GameObject& layer, TabletMainMenuHome& home) {
    // Shifted right by half the sidebar's width, 180, which centres the row in the space that the
    // sidebar leaves free. Six keys of 60 and five gaps of 10 take 410 of its 420.
    GameObject& row = AddRect(layer, "Links", Placement::Centered({kSidebarWidth / 2, 200}, {420, 56}));
    AddRow(row, 10);
    const auto key = [&](const char* name, const char* icon, void (TabletMainMenuHome::*click)()) {
        TabletButton& made = tablet_kit::IconKey(row, name, icon, Placement::Sized(60, 56), ButtonType::Transparent);
        made.onClick.Connect(home, [&home, click](Ref<PickCursor>) { (home.*click)(); });
        // A link is hidden twice over, by its key and by the row. Both must be made active before
        // it shows.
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

}  // namespace

// Creates the sidebar off the left edge, with its veil, sheet and pages, and fills in the
// references that the sidebar, the tablet and the home pages use. The layer passed in also
// receives the links, which stand outside the sliding container.
void BuildSidebar(GameObject& layer, Tablet& tablet, const Screens& screens) {
    GameObject& root = AddRect(layer, "Sidebar");
    auto& sidebar = root.AddComponent<TabletSidebar>();
    tablet.tabletSidebar = sidebar;
    sidebar.tablet = tablet;
    // Fully transparent but able to take the pointer, so while active it would catch presses even
    // before any colour shows. That is why it starts inactive. It is added before the container,
    // which keeps it behind the keys.
    Image& veil = AddImage(root, "Veil", {}, Placement::Fill(), kit::kPlum.WithAlpha(0));
    veil.takesPointer = true;
    veil.SceneObject().SetActive(false);
    sidebar.veil = veil;
    GameObject& container =
        AddRect(root, "Container", Placement::Corner(align::kLeft, {-kSidebarWidth - 20, 0}, {kSidebarWidth, 0}));
    // Replaces the placement above: anchored to the left edge from bottom to top, so the container
    // has its parent's full height. It starts at -380, its width and 20 more, which puts it wholly
    // out of view.
    UiRect::Of(container).SetPlacement({{0, 0}, {0, 1}, align::kLeft, {-kSidebarWidth - 20, 0}, {kSidebarWidth, 0}});
    sidebar.sidebarContainer = UiRect::Of(container);
    // The sheet reaches 30 past the container's left edge. The opening curve overshoots to 1.06
    // before it settles, and over a slide of 380 that is about 23, so the sheet would still cover
    // the screen's edge.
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
        .onClick.Connect(home, [&home](Ref<PickCursor>) { home.OnClickStartGame(); });
    TabletButton& online = HomeKey(mainMenu, "PlayOnline", "Tablet/PlayOnline", "ui/tablet#play", ButtonType::Simple);
    online.onClick.Connect(home, [&home](Ref<PickCursor>) { home.OnPressPlayOnline(); });
    AddOnlineIndicator(online, *mainMenu.Parent(), home);
    AddCommonKeys(mainMenu, tablet, screens);
    // The menu book's own pages, beside the way out: the book connects it when there is one.
    TabletButton& book = HomeKey(mainMenu, "Book", "Tablet/MenuBook", "ui/tablet#book", ButtonType::Transparent);
    // The book was just added after Quit, so the last index but one is Quit's place: with nine
    // keys the book moves to index 7 and Quit to 8. This must run before the update key is added,
    // or the count would be off by one.
    book.SceneObject().SetSiblingIndex(mainMenu.ChildCount() - 2);
    book.SceneObject().SetActive(false);
    home.pleaseUpdateButton = HomeKey(mainMenu, "PleaseUpdate", "Tablet/PleaseUpdate", "", ButtonType::Dangerous);
    home.pleaseUpdateButton->SceneObject().SetActive(false);
    home.pleaseUpdateButton->onClick.Connect(home, [&home](Ref<PickCursor>) { home.OnClickPleaseUpdate(); });
    AddOutsideLinks(layer, home);
    // Runs after the book and update keys, which start hidden but need room when they show. With
    // streaming there are ten keys, so each is 44.2 high.
    Tighten(mainMenu);
    sidebar.mainmenuHomePage = UiRect::Of(*mainMenu.Parent());

    GameObject& hub = HomePage(pages, "TreehouseHome", "Tablet/TreehouseTitle");
    auto& hubHome = hub.Parent()->AddComponent<TabletTreehouseMenuHome>();
    hubHome.tablet = tablet;
    GameObject& modeRow = AddRect(hub, "Mode", Placement::Sized(300, 56));
    // Sits on the row, above both the mode's key and its lock, and not on either of them.
    auto& modeGroup = modeRow.AddComponent<TabletDisableGroup>();
    hubHome.gameModeWidgetDisableGroup = modeGroup;
    // A key sizes its words and icon by its height, which a filling placement does not give.
    TabletButton& modeKey =
        Key(modeRow, "ModeKey", "RuleBook/PartyModeText", Placement::Corner(align::kLeft, {0, 0}, {226, 56}),
            ButtonType::Simple, "ui/tablet#flag");
    modeKey.onClick.Connect(hubHome, [&hubHome](Ref<PickCursor>) { hubHome.OnClickMode(); });
    AddPlayersKey(hub, tablet, screens);
    AddLobbyKey(hub, tablet, screens);
    hubHome.modeText = modeKey.GetComponentInChildren<Text>();
    Image& lockFace = AddImage(modeRow, "Lock", "ui/tablet#key", Placement::Corner(align::kRight, {0, 0}, {64, 62}));
    lockFace.takesPointer = true;
    auto& lock = lockFace.SceneObject().AddComponent<TabletToggleImage>();
    lock.checkImage = AddImage(lockFace.SceneObject(), "Icon", "ui/icons#lock", Placement::Fill({12, 8, 14, 16}));
    lock.checkImage->preserveAspect = true;
    lock.onSprite = "ui/icons#lock";
    lock.offSprite = "ui/icons#star";
    lock.onValueChange.Connect(hubHome, [&hubHome] { hubHome.OnGameModeLockValueChanged(); });
    hubHome.gameModeLock = lock;
    // Finds the title by the name that HomePage gives it and uses the result unchecked, so the two
    // names must change together.
    hubHome.titleCanvasGroup = hub.Parent()->FindChild("Title")->AddComponent<CanvasGroup>();
    // Belongs to the page and not to the column, so it takes no key's place and is not counted in
    // the heights.
    hubHome.onlineText =
        Label(*hub.Parent(), "OnlineText", "", tablet_kit::kTextSize, Placement::Top(40, 44, 20)).GetComponent<Text>();
    AddCommonKeys(hub, tablet, screens);
    // Online the tree house has two keys more than anywhere else. The mode's key and lock keep to their row.
    const float rowHeight = Tighten(hub);
    // Tighten resized the row but not what lies in it. With all nine entries the row is about 49.4
    // high, so the key takes that height and the lock becomes about 51.4 by 55.4.
    UiRect::Of(modeKey.SceneObject()).SetHeight(rowHeight);
    UiRect::Of(lockFace.SceneObject()).SetSize({rowHeight + 2, rowHeight + 6});
    sidebar.treehouseHomePage = UiRect::Of(*hub.Parent());

    GameObject& pause = HomePage(pages, "PauseHome", "Tablet/PauseTitle");
    auto& pauseHome = pause.Parent()->AddComponent<TabletPauseMenuHome>();
    HomeKey(pause, "Resume", "Tablet/Resume", "ui/tablet#play", ButtonType::Simple)
        .onClick.Connect(sidebar, [&sidebar](Ref<PickCursor> cursor) { sidebar.OnClickResumeGame(cursor); });
    pauseHome.modifiersButton =
        HomeKey(pause, "Modifiers", "Modifiers/ModifiersTitle", "ui/tablet#dice", ButtonType::Transparent);
    pauseHome.modifiersButton->onClick.Connect(tablet, [&tablet](Ref<PickCursor>) { tablet.GotoModifiers(); });
    // Without the screen there is no key, and the page's reference to it stays unset. The same
    // holds for the loaded level below.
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
    // Leaves out the stats to save a place; with every optional key the page has ten even so.
    AddCommonKeys(pause, tablet, screens, false);
    // Online in free play every one of a level's keys shows.
    Tighten(pause);
    sidebar.pauseHomePage = UiRect::Of(*pause.Parent());
    // The main menu's page was stored above, so it can now be named as the one to start with.
    dialogs.startingSubdialog = sidebar.mainmenuHomePage;
}

}  // namespace tarnwick::tablet_screens
