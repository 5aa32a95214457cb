#include "content/book/book_templates.h"

#include "content/book/book_parts.h"
#include "content/book/rule_preset_form.h"
#include "content/screens/kit.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/frame/layers.h"

namespace tarnwick {
namespace {

using book::AddPlate;

/// From the left edge of the view to the middle of the book.
constexpr float kBookFromLeftEdge = 6.7f;
const Vec2 kScreenArea{21, 12.2f};

/// The tablet's contents, where they have been built; otherwise a note that the screen is dark.
void FillScreen(InventoryPage& screen, const char* contents, const char* emptyTerm) {
    GameObject& holder = *screen.SceneObject().FindChild("Lift/Screen");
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
    book.BoundingBoxComputerScreen = Rect::FromCenter({0, 0}, kScreenArea);
    book.SceneObject().SetLayerRecursively(layers::kUI);
}

void BuildLevelBook(GameObject& root) {
    auto& book = root.AddComponent<InventoryBook>();
    book.horizontalPosition = kBookFromLeftEdge;
    book.DynamicOptionPageNumber = true;
    book::AddBinding(book, "cover");
    book::AddItemSheets(book, false);

    // Back from the pause tablet leads here.
    InventoryPage& pause = book::AddSheet(book, "Pause", PageTypes::PausePage);
    book::AddHeading(pause, "Book/Paused");
    GameObject& face = book::SheetCanvas(pause);
    AddPlate<PickableTableOfContents>(face, "Tablet", "Book/Open the tablet", {0, 3.2f}).targetPageType =
        PageTypes::TabletInterface;

    book.TabletPage = AddRaisedScreen(book, "Tablet", PageTypes::TabletInterface);
    FillScreen(*book.TabletPage, "PauseTablet", "Book/Paused");
    FinishBook(book);
}

void BuildRuleBook(GameObject& root) {
    auto& book = root.AddComponent<InventoryBook>();
    book.horizontalPosition = kBookFromLeftEdge;
    GameObject& binding = book::AddBinding(book, "hub_cover");
    book.pickCursorPrefab = Templates::Get(kRulePickCursorTemplate);

    InventoryPage& rules = book::AddSheet(book, "Rules", PageTypes::RulePage);
    book::AddHeading(rules, "Book/Rules");
    GameObject& face = book::SheetCanvas(rules);
    AddPlate<PickableTableOfContents>(face, "Change Rules", "Book/Change the rules", {0, 3.2f}).targetPageType =
        PageTypes::TabletInterfaceMods;
    AddPlate<PickableTableOfContents>(face, "Choose Items", "Book/Choose the items", {0, 5.0f}).targetPageType =
        PageTypes::InventoryPage1;
    book::AddPresetForm(face);
    book::AddTurnArrow(rules, true);
    book::AddItemSheets(book, true);

    // Every sheet of the hub's book is turned by hand.
    const int sheets = static_cast<int>(book.pageHolder->Children().size());
    book.OptionPageNumber = sheets;
    book::AddPageTabs(book, binding, sheets);

    book.ScreenPage = AddRaisedScreen(book, "ComputerScreen", PageTypes::ComputerTerminal);
    book.SecondScreenPage = AddRaisedScreen(book, "SecondComputerScreen", PageTypes::SecondComputerTerminal);
    book.TabletPage = AddRaisedScreen(book, "Tablet", PageTypes::TabletInterface);
    FillScreen(*book.ScreenPage, "HubTerminal", "Book/Screen asleep");
    FillScreen(*book.SecondScreenPage, "SecondHubTerminal", "Book/Screen asleep");
    FillScreen(*book.TabletPage, "RuleTablet", "Book/Screen asleep");
    FinishBook(book);
}

void BuildMainMenuBook(GameObject& root) {
    auto& book = root.AddComponent<InventoryBook>();
    book.horizontalPosition = kBookFromLeftEdge;
    book.MainMenuBook = true;
    book::AddBinding(book, "menu_cover");
    book.pickCursorPrefab = Templates::Get(kRulePickCursorTemplate);

    // The title page is not counted, and shows no number. Back leads to the home page after it.
    book.startNumberingAt = 0;
    InventoryPage& title = book::AddSheet(book, "Title", PageTypes::TitlePage);
    title.pageNumberText->color = colors::kClear;
    book::AddHeading(title, "Book/Welcome");
    AddPlate<PickableInventoryButton>(book::SheetCanvas(title), "Open", "Book/Open the book", {0, 5.0f}).job =
        PickableInventoryButton::ButtonJobs::NEXTPAGE;

    InventoryPage& home = book::AddSheet(book, "Home", PageTypes::StartPage);
    book::AddHeading(home, "Book/Welcome");
    GameObject& face = book::SheetCanvas(home);
    AddPlate<PickableTableOfContents>(face, "Play", "Book/Play", {0, 3.2f}).targetPageType = PageTypes::TabletInterface;
    AddPlate<PickableTableOfContents>(face, "Credits", "Book/Credits", {0, 5.0f}).targetPageType = PageTypes::Credits;

    InventoryPage& credits = book::AddSheet(book, "Credits", PageTypes::Credits);
    book::AddHeading(credits, "Book/Credits");
    Text& thanks = kit::Label(book::SheetCanvas(credits), "Book/Credits text", kit::kBodyText,
                              Placement::At(align::kTop, {0, -200}, {420, 300}));
    thanks.color = kit::kPlum;
    book.OptionPageNumber = static_cast<int>(book.pageHolder->Children().size());

    book.ScreenPage = AddRaisedScreen(book, "ComputerScreen", PageTypes::ComputerTerminal);
    book.TabletPage = AddRaisedScreen(book, "Tablet", PageTypes::TabletInterface);
    FillScreen(*book.ScreenPage, "MenuTerminal", "Book/Screen asleep");
    FillScreen(*book.TabletPage, "MainMenuTablet", "Book/Screen asleep");
    FinishBook(book);
}

}  // namespace

void RegisterBooks() {
    Templates::Register("InventoryBook", BuildLevelBook);
    Templates::Register("RuleBook", BuildRuleBook);
    Templates::Register("MainMenuBook", BuildMainMenuBook);
}

}  // namespace tarnwick
