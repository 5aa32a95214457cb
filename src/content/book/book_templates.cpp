/*
 * Builds the three books as templates. Each builder puts an InventoryBook on the root, calls
 * AddBinding before anything else because the sheets go into the page holder that it makes, adds
 * the sheets in the order in which they are to lie, then the screens, and ends with FinishBook.
 * Plates lead from sheet to sheet by page type, so a plate and its target meet only in a PageTypes
 * value. The contents of the screens, the pick cursor and the players' panel are fetched by
 * template name while a book is built, so they have to be registered by then.
 */
#include "content/book/book_templates.h"

#include "content/book/book_parts.h"
#include "content/book/customization_sheet.h"
#include "content/book/online_players_sheet.h"
#include "content/book/online_sheet.h"
#include "content/book/rule_preset_form.h"
#include "content/book/settings_sheets.h"
#include "content/screens/kit.h"
#include "content/screens/tablet_kit.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/layout.h"
#include "game/core/layers.h"
#include "game/cursors/book_pause_menu.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/hub/pickable_main_menu_button.h"
#include "game/match/freeplay_mode_switch_button.h"
#include "game/match/freeplay_play_level_button.h"
#include "game/tablet/scrolly_hover_text.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "game/tablet/tablet_quit_screen.h"

namespace tarnwick {
namespace {

using book::AddPlate;

/// From the left edge of the view to the middle of the book.
constexpr float kBookFromLeftEdge = 6.7f;
// At the 48 pixels to a unit used below, this makes a canvas of 1008 by 585.6 pixels.
const Vec2 kScreenArea{21, 12.2f};

/// The tablet's contents, where they have been built; otherwise a note that the screen is dark.
void FillScreen(InventoryPage& screen, const char* contents, const char* emptyTerm) {
    // The path is the one that AddScreen builds; it is used without a check, so renaming either
    // part there has to be matched here.
    GameObject& holder = *screen.SceneObject().FindChild("Lift/Screen");
    // An unregistered name is no error: the lookup comes back empty, and the screen gets the note
    // below instead of its contents.
    if (const Template filling = Templates::Find(contents)) {
        Instantiate(filling, holder);
        return;
    }
    GameObject& note = holder.AddChild("Note");
    AddWorldCanvas(note, kScreenArea * 48.0f, 48, sorting::kUI1, -290);
    kit::Outlined(kit::Label(note, emptyTerm, kit::kTitleText, Placement::Centered({0, 0}, {700, 60})));
}

InventoryPage& AddRaisedScreen(InventoryBook& book, const char* name, PageTypes type) {
    InventoryPage& screen = book::AddScreen(book, name, type);
    screen.SceneObject().AddComponent<CanvasGroup>();
    return screen;
}

void FinishBook(InventoryBook& book) {
    // Around the middle of the view, where the screens stand.
    book.boundingBoxComputerScreen = Rect::FromCenter({0, 0}, kScreenArea);
    // Goes last in each builder: the layer is set on the objects that exist by now, so a sheet or
    // key added afterwards would keep its own.
    book.SceneObject().SetLayerRecursively(layers::kUI);
}

/// Side by side: the player's options, and their statistics.
void AddSettingsPlates(GameObject& face, float y) {
    // The pair is as wide as one standard plate of 6.4: middles at -1.65 and 1.65 with a width of
    // 3.1 give -3.2 to -0.1 and 0.1 to 3.2, which leaves a gap of 0.2.
    AddPlate<PickableTableOfContents>(face, "Options", "Tablet/OptionsTitle", {-1.65f, y}, {3.1f, 1.1f})
        .targetPageType = PageTypes::OptionsPage;
    AddPlate<PickableTableOfContents>(face, "Statistics", "Tablet/Stats", {1.65f, y}, {3.1f, 1.1f}).targetPageType =
        PageTypes::AnimalStats;
}

/// After the items, while players build: the mode to play the level in next, and the button that plays it so.
void AddPlaySheet(InventoryBook& book) {
    // NonePage is also the type of the decorating sheet, so the page type does not single this
    // sheet out as it does for the sheets that plates lead to.
    InventoryPage& sheet = book::AddSheet(book, "Play", PageTypes::NonePage);
    sheet.amongItems = sheet.buildingModesOnly = true;
    book::AddHeading(sheet, "FreePlay/PlayLevel");
    book::AddTurnArrow(sheet, false);
    book::AddTurnArrow(sheet, true);
    GameObject& face = book::SheetCanvas(sheet);
    auto& mode = AddPlate<FreeplayModeSwitchButton>(face, "ModeSwitch", "", {0, 3.2f});
    auto& play = AddPlate<FreeplayPlayLevelButton>(face, "PlayButton", "Book/Play", {0, 5.0f});
    // The play button refers to the mode switch, so the switch has to be made first.
    play.modeButton = mode;
    play.onClick.emplace_back(&FreeplayPlayLevelButton::ReloadWithWhatWasBuilt);
    play.clickSoundEvent = "UI_InGame_Level_Start_ZoomIn";
}

void BuildLevelBook(GameObject& root) {
    auto& book = root.AddComponent<InventoryBook>();
    book.horizontalPosition = kBookFromLeftEdge;
    // This book gets no fixed optionPageNumber, which the other two set to a count of their
    // sheets.
    book.dynamicOptionPageNumber = true;
    book::AddBinding(book, "cover");
    book::AddItemSheets(book, false);
    book::AddCustomizationSheet(book);
    AddPlaySheet(book);

    // Back from the pause tablet leads here.
    InventoryPage& pause = book::AddSheet(book, "Pause", PageTypes::PausePage);
    book::AddHeading(pause, "Book/Paused");
    GameObject& face = book::SheetCanvas(pause);
    AddPlate<PickableTableOfContents>(face, "Tablet", "Book/Open the tablet", {0, 3.2f}).targetPageType =
        PageTypes::TabletInterface;

    book::AddOnlinePlayersSheet(book);

    // Has to be assigned before the next steps, as the contents and the pause menu are both hung
    // below book.tabletPage.
    book.tabletPage = AddRaisedScreen(book, "Tablet", PageTypes::TabletInterface);
    FillScreen(*book.tabletPage, "PauseTablet", "Book/Paused");
    auto& pauseMenu = book.tabletPage->SceneObject().AddChild("PauseMenu").AddComponent<BookPauseMenu>();
    pauseMenu.book = book;
    book.pauseMenu = pauseMenu;
    FinishBook(book);
}

void BuildRuleBook(GameObject& root) {
    auto& book = root.AddComponent<InventoryBook>();
    book.horizontalPosition = kBookFromLeftEdge;
    // Kept for AddPageTabs further down, which has to wait until the sheets are counted.
    GameObject& binding = book::AddBinding(book, "hub_cover");
    book.pickCursorPrefab = Templates::Get(kRulePickCursorTemplate);

    InventoryPage& rules = book::AddSheet(book, "Rules", PageTypes::RulePage);
    book::AddHeading(rules, "Book/Rules");
    GameObject& face = book::SheetCanvas(rules);
    AddSettingsPlates(face, 1.75f);
    AddPlate<PickableTableOfContents>(face, "Change Rules", "Book/Change the rules", {0, 3.2f}).targetPageType =
        PageTypes::TabletInterfaceMods;
    AddPlate<PickableTableOfContents>(face, "Choose Items", "Book/Choose the items", {0, 5.0f}).targetPageType =
        PageTypes::InventoryPage1;
    book::AddPresetForm(face);
    book::AddTurnArrow(rules, true);
    book::AddItemSheets(book, true);

    // Every sheet of the hub's book is turned by hand.
    const int sheets = static_cast<int>(book.pageHolder->Children().size());
    // Taken here, the count covers the rules sheet and the item sheets: with, say, four item
    // sheets it is 5. The settings, statistics and online players sheets are added after it, so
    // they lie beyond this number and get no tabs; moving one of those calls up would change both.
    book.optionPageNumber = sheets;
    book::AddPageTabs(book, binding, sheets);
    book::AddSettingsSheets(book);
    book::AddStatisticsSheets(book);
    book::AddOnlinePlayersSheet(book);

    book.screenPage = AddRaisedScreen(book, "ComputerScreen", PageTypes::ComputerTerminal);
    book.secondScreenPage = AddRaisedScreen(book, "SecondComputerScreen", PageTypes::SecondComputerTerminal);
    book.tabletPage = AddRaisedScreen(book, "Tablet", PageTypes::TabletInterface);
    FillScreen(*book.screenPage, "HubTerminal", "Book/Screen asleep");
    FillScreen(*book.secondScreenPage, "SecondHubTerminal", "Book/Screen asleep");
    FillScreen(*book.tabletPage, "RuleTablet", "Book/Screen asleep");
    FinishBook(book);
}

using Job = PickableMainMenuButton::MenuButtonJobs;

/// A line of the home page that no press acts on, or one whose press shows nothing but its words.
PickableMainMenuButton& AddMenuLine(GameObject& face, const std::string& name, const std::string& term, Job job,
                                    Vec2 position, float fontSize) {
    // Positions come in units with y down, while the canvas takes pixels with y up: {0, 7.3}
    // becomes (0, -350.4).
    GameObject& line = AddRect(face, name, Placement::At(align::kTop, position * Vec2(1, -1) * 48.0f, {440, 40}));
    auto& button = line.AddComponent<PickableMainMenuButton>();
    button.job = job;
    Text& text = kit::Label(line, term, fontSize, Placement::Fill());
    text.SceneObject().SetName("Text");
    text.color = kit::kPlum;
    button.buttonText = text;
    return button;
}

/// Play, the credits, the way out with its question, the version, and news of a newer one.
void AddMenuButtons(GameObject& face) {
    // Reaches from -3.2 to -0.5 (middle -1.85, width 2.7), which leaves the rest of the row to the
    // plate for online play that is added last.
    AddPlate<PickableTableOfContents>(face, "Play", "Book/Play", {-1.85f, 2.6f}, {2.7f, 1.1f}).targetPageType =
        PageTypes::TabletInterface;
    AddSettingsPlates(face, 4.2f);
    AddPlate<PickableMainMenuButton>(face, "Credits", "Book/Credits", {-1.65f, 5.8f}, {3.1f, 1.1f}).job = Job::Credits;
    AddPlate<PickableMainMenuButton>(face, "Leave", "Book/Leave the game", {1.65f, 5.8f}, {3.1f, 1.1f}).job =
        Job::ExitProgram;
    // The question is made of separate buttons that know each other only by their jobs: this line
    // shows the words, and the two plates below it carry the answers.
    AddMenuLine(face, "Question", "Book/Really leave", Job::ExitProgramMessage, {0, 7.3f}, kit::kBodyText);
    AddPlate<PickableMainMenuButton>(face, "LeaveYes", "Book/Yes, leave", {-1.65f, 8.5f}, {3.1f, 1.1f}).job =
        Job::ExitProgramYes;
    AddPlate<PickableMainMenuButton>(face, "LeaveNo", "Book/No, stay", {1.65f, 8.5f}, {3.1f, 1.1f}).job =
        Job::ExitProgramNo;
    AddMenuLine(face, "TimesWarning", "Tablet/TimesNotSent", Job::ChallengeTimesWarning, {0, 9.7f}, kit::kSmallText);

    // Empty unless there is news; a long line runs through its window while a cursor rests on it.
    GameObject& window = AddRect(face, "News", Placement::At(align::kTop, {0, -10.4f * 48}, {420, 36}));
    // The line inside is as wide as its words, so without the mask a long one would show beyond
    // the 420 pixels of the window.
    window.AddComponent<ClipMask>();
    auto& news = window.AddComponent<PickableMainMenuButton>();
    news.job = Job::SpecialMessage;
    // Growing would widen the window that the line runs through.
    news.hoveredScaleModifier = 0;
    Text& line = kit::Label(window, "SpecialMessage", kit::kSmallText, Placement::Centered({0, 0}, {0, 36}));
    line.color = kit::kTeal;
    // The rectangle is fitted to the text in the next step, so the text must not be fitted to the
    // rectangle, which starts with a width of 0.
    line.bestFit = false;
    AddSizeToFit(line.SceneObject(), true, false);
    news.buttonText = line;
    // The trigger belongs to the window and not to the line, so the area that a cursor rests on
    // stays put while the line runs.
    news.pickColliders.emplace_back(AddBoxTrigger(window, Vec2{420, 36}));
    auto& marquee = window.AddComponent<ScrollyHoverText>();
    marquee.scrollableText = line;
    marquee.containerTransform = UiRect::Of(window);
    marquee.pickableButton = news;

    // AddMenuLine has already coloured the text plum, so the muted colour is set on the button it
    // returns.
    AddMenuLine(face, "Version", "", Job::VersionNumber, {0, 11.1f}, kit::kSmallText).buttonText->color = kit::kMuted;
    // Last, so that the tip of a ban lies over the plates below it.
    book::AddPlayOnlinePlate(face, {1.05f, 2.6f}, {2.7f, 1.1f});
}

/// Beside the tablet's way out, the way to the book's own home page, which has the credits and the version.
void AddHomeKey(InventoryBook& book) {
    // Finds nothing when FillScreen had no tablet to put in and left a note; the book then simply
    // goes without these keys. The search takes in inactive objects, as the tablet may be switched
    // off while the book is built.
    const auto tablet = book.tabletPage->SceneObject().GetComponentInChildren<Tablet>(Search::IncludeInactive);
    if (!tablet) return;
    GameObject& keys = *tablet->quitScreen->SceneObject().FindChild("Body");
    TabletButton& key = tablet_kit::Key(keys, "ToBook", "Tablet/CreditsAndMore", Placement::Sized(420, 58),
                                        TabletButton::ButtonType::Transparent, "ui/tablet#book");
    // The new key is the last child and already counted: among 6 children it moves from index 5 to
    // 3, which leaves two behind it.
    key.SceneObject().SetSiblingIndex(keys.ChildCount() - 3);  // before Cancel and the warning
    // The key joins a tablet that is already built, so its parts are given the tablet's scheme
    // here, one by one, and restyled.
    for (const auto& widget : key.SceneObject().GetComponentsInChildren<TabletStyledObject>(Search::IncludeInactive)) {
        widget->colorScheme = tablet->defaultScheme;
        widget->ResetStyles();
    }
    key.onClick.Connect(book, [&book](Ref<PickCursor>) { book.GotoPage(PageTypes::StartPage, true, true); });
    // This second way to the home page is optional: a tablet without a home screen, or a home
    // screen without this key, is passed over.
    if (const Ref<GameObject> home =
            tablet->mainMenuHome ? tablet->mainMenuHome->SceneObject().FindChild("Keys/Book") : nullptr) {
        home->SetActive(true);
        home->GetComponent<TabletButton>()->onClick.Connect(
            book, [&book](Ref<PickCursor>) { book.GotoPage(PageTypes::StartPage, true, true); });
    }
}

void BuildMainMenuBook(GameObject& root) {
    auto& book = root.AddComponent<InventoryBook>();
    book.horizontalPosition = kBookFromLeftEdge;
    book.mainMenuBook = true;
    book::AddBinding(book, "menu_cover");
    book.pickCursorPrefab = Templates::Get(kRulePickCursorTemplate);

    // The title page is not counted, and shows no number. Back leads to the home page after it.
    book.startNumberingAt = 0;
    InventoryPage& title = book::AddSheet(book, "Title", PageTypes::TitlePage);
    // The number is made invisible and not removed, so pageNumberText still refers to a text.
    title.pageNumberText->color = colors::kClear;
    book::AddHeading(title, "Book/Welcome");
    // Turns to whichever sheet comes next instead of naming a type, so the home sheet has to be
    // added straight after this one.
    AddPlate<PickableInventoryButton>(book::SheetCanvas(title), "Open", "Book/Open the book", {0, 5.0f}).job =
        PickableInventoryButton::ButtonJobs::NEXTPAGE;

    InventoryPage& home = book::AddSheet(book, "Home", PageTypes::StartPage);
    book::AddHeading(home, "Book/Welcome");
    AddMenuButtons(book::SheetCanvas(home));

    InventoryPage& credits = book::AddSheet(book, "Credits", PageTypes::Credits);
    book::AddHeading(credits, "Book/Credits");
    Text& thanks = kit::Label(book::SheetCanvas(credits), "Book/Credits text", kit::kBodyText,
                              Placement::At(align::kTop, {0, -200}, {420, 300}));
    thanks.color = kit::kPlum;
    // Title, home and credits make 3. The online, settings and statistics sheets are added after
    // the count and so lie beyond it.
    book.optionPageNumber = static_cast<int>(book.pageHolder->Children().size());
    book::AddOnlineSheet(book);
    book::AddSettingsSheets(book);
    book::AddStatisticsSheets(book);

    book.screenPage = AddRaisedScreen(book, "ComputerScreen", PageTypes::ComputerTerminal);
    book.tabletPage = AddRaisedScreen(book, "Tablet", PageTypes::TabletInterface);
    FillScreen(*book.screenPage, "MenuTerminal", "Book/Screen asleep");
    FillScreen(*book.tabletPage, "MainMenuTablet", "Book/Screen asleep");
    // Needs the tablet that FillScreen has just put in, and has to come before FinishBook so that
    // the new key gets the layer too.
    AddHomeKey(book);
    FinishBook(book);
}

}  // namespace

void RegisterBooks() {
    // Comes before the books because the level's and the hub's fetch this panel by name when their
    // online players sheet is built.
    book::RegisterOnlinePlayerPanel();
    Templates::Register("InventoryBook", BuildLevelBook);
    Templates::Register("RuleBook", BuildRuleBook);
    Templates::Register("MainMenuBook", BuildMainMenuBook);
}

}  // namespace tarnwick
