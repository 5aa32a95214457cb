/*
 * Builds the windows for finding, creating and joining rooms, and registers each under the path
 * that belongs to its window id. A builder adds the window's class first, then lays out the
 * controls, stores those that the window reads or rewrites in its fields, and connects the presses
 * to its methods. The room list gets its rows from a template handed to a recycling list; the
 * smaller dialogs share the helpers for form rows, choosers and answer buttons. The key menu comes
 * last in each window, because it takes pointers to controls that must exist by then.
 */
#include "content/screens/room_windows.h"

#include "content/screens/kit.h"
#include "content/screens/online_players_screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "game/core/resource_path.h"
#include "game/cursors/inventory_book.h"
#include "game/startup/room_dialogs.h"
#include "game/startup/ui_room_list_item.h"
#include "game/startup/ui_room_list_window.h"

namespace tarnwick {
namespace {

// Both the window that sets a password and the one that asks for it use this limit, so a password
// that could be set can also be typed in.
constexpr int kLongestPassword = 32;
constexpr int kLongestCode = 16;

/// Positions are from the middle of a row.
struct RoomColumn {
    const char* term;
    float x;
    float width;
    // Tells which text of a row the column fills. BuildRoomRow applies it to its own item, so a
    // new column needs a line in the table and a field in UIRoomListItem, but no further code
    // here.
    Ref<Text> UIRoomListItem::*text;
};

// The heads and the cells are both made from this table, which keeps them in line. A column
// reaches half its width to either side: the owner's runs from -362 to -182, and the mode's starts
// at -176. The lock, from -448 to -420, and the star, from 414 to 442, take the ends, so a wider
// column means moving its neighbours.
constexpr RoomColumn kRoomColumns[] = {
    {"Rooms/Number", -392, 50, &UIRoomListItem::numberText},  {"Rooms/Owner", -272, 180, &UIRoomListItem::ownerText},
    {"Rooms/Mode", -118, 116, &UIRoomListItem::modeText},     {"Rooms/Tag", 10, 128, &UIRoomListItem::tagText},
    {"Rooms/Points", 112, 66, &UIRoomListItem::winScoreText}, {"Rooms/Rounds", 186, 72, &UIRoomListItem::roundsText},
    {"Rooms/Players", 266, 76, &UIRoomListItem::playersText}, {"Rooms/State", 356, 96, &UIRoomListItem::stateText},
};

void BuildRoomRow(GameObject& root, UIRoomListWindow& window) {
    auto& item = root.AddComponent<UIRoomListItem>();
    UiRect::Of(root);
    Button& button = kit::TextButton(root, "Room", "", kit::Tone::Cream, Placement::Fill({6, 0, 6, 0}));
    // The room is asked for at the press and not when the row is built, since a recycled row shows
    // one room after another.
    button.onClick.Connect(window, [&window, &item] { window.OnRoomItemClick(item.Room()); });
    item.background = button.GetComponentInChildren<Image>();
    item.highlightColor = Color::Hex(0xd9f5df);
    item.normalColor = Color::Hex(0xdcd3cc);

    GameObject& face = item.background->SceneObject();
    for (const RoomColumn& column : kRoomColumns) {
        item.*column.text = kit::Value(face, column.term, 23, Placement::Centered({column.x, 4}, {column.width, 34}));
    }
    item.lockImage = kit::Icon(face, "lock", Placement::Centered({-434, 4}, {28, 28}));
    item.modifierIcon = kit::Icon(face, "star", Placement::Centered({428, 4}, {28, 28}), kit::kOrange);
}

void AddRoomTable(GameObject& panel, UIRoomListWindow& window) {
    GameObject& heads = AddRect(panel, "Heads", Placement::Top(28, 98, 36));
    for (const RoomColumn& column : kRoomColumns) {
        // Heads are placed from the middle of the panel, cells from the middle of a row, and the
        // list's side margins differ, 28 against 34. The shift of 8 makes up for such differences,
        // so look at it again when the margins change.
        kit::Label(heads, column.term, kit::kSmallText, Placement::Centered({column.x - 8, 0}, {column.width, 28}))
            .color = kit::kMuted;
    }
    window.serviceControls.emplace_back(heads);

    // The list starts 126 down, exactly where the heads end: 98 + 28.
    ScrollView& view = kit::ScrollBox(panel, "Rooms", Placement::Fill({28, 126, 34, 116}));
    auto& list = view.SceneObject().AddComponent<RecyclingList>();
    list.cellHeight = 68;
    list.spacing = 2;
    // The builder keeps a reference to the window, so rows may be built only as long as this
    // window exists.
    list.cellTemplate = Template("Room Row", [&window](GameObject& root) { BuildRoomRow(root, window); });
    window.listView = list;
    window.emptyText = kit::Value(panel, "Empty", 27, Placement::Centered({0, 0}, {760, 220}));
    window.emptyText->color = kit::kMuted;
}

void AddRoomListButtons(GameObject& panel, UIRoomListWindow& window, Button* back) {
    GameObject& pages = AddRect(panel, "Pages", Placement::Corner(align::kTopRight, {-34, -26}, {290, 62}));
    AddRow(pages, 6, align::kRight);
    Button& previous = kit::IconButton(pages, "PreviousPage", "left");
    // The window is a reference parameter, so capturing it this way refers to the window itself
    // and stays valid after this function returns; a captured local would not. The key is
    // connected whatever the page, which leaves the first and last page for OnPageChangeClick to
    // handle.
    previous.onClick.Connect(window, [&] { window.OnPageChangeClick(-1); });
    window.pageText = kit::Value(pages, "Page", kit::kBodyText, Placement::Sized(70, 40));
    Button& next = kit::IconButton(pages, "NextPage", "right");
    next.onClick.Connect(window, [&] { window.OnPageChangeClick(1); });
    Button& refresh = kit::IconButton(pages, "Refresh", "refresh");
    refresh.onClick.Connect(window, &UIRoomListWindow::OnBtnRefreshClick);

    GameObject& actions = AddRect(panel, "Actions", Placement::Bottom(70, 34, 30));
    AddRow(actions, 20);
    const Placement size = Placement::Sized(232, 68);
    Button& byCode = kit::TextButton(actions, "JoinByCode", "Rooms/JoinByCode", kit::Tone::Cream, size);
    byCode.onClick.Connect(window, &UIRoomListWindow::OnBtnLobbyCodeJoinClick);
    Button& quickJoin = kit::TextButton(actions, "QuickJoin", "Rooms/QuickJoin", kit::Tone::Yellow, size);
    quickJoin.onClick.Connect(window, &UIRoomListWindow::OnBtnQuickJoin);
    Button& create = kit::TextButton(actions, "CreateRoom", "RoomListCreateButton", kit::Tone::Teal, size);
    create.onClick.Connect(window, &UIRoomListWindow::OnBtnCreateClick);
    // The main menu book's online sheet: connecting by address, the region, the tag, the streaming channel, help.
    Button& more = kit::TextButton(actions, "MoreWays", "Rooms/MoreWays", kit::Tone::Cream, size);
    // Leaves the window as the back key does, then turns the main menu's book to its online page.
    // The books are looked up at each press; where none is the main menu's, the window is simply
    // left. The window is not touched again after the first call.
    more.onClick.Connect(window, [&window] {
        window.OnBtnBackClick();
        for (const auto& book : GameObject::FindAllOfType<InventoryBook>()) {
            if (book->mainMenuBook) book->GotoPage(PageTypes::PlayOnlinePage, true, true);
        }
    });
    // Added to the list, not assigned, because AddRoomTable has already put the heads in it.
    window.serviceControls.insert(window.serviceControls.end(), {pages, actions});
    // The rows of rooms are the pointer's; the keys join the quickest way, by code or in a room of their own.
    kit::KeyMenu(window.SceneObject(), {{back, &previous, &next, &refresh}, {&byCode, &quickJoin, &create, &more}},
                 quickJoin, back);
}

void BuildRoomListWindow(GameObject& root) {
    auto& window = kit::AddWindow<UIRoomListWindow>(root);
    kit::Scrim(root);
    // Wide and tall enough to hide the tablet that it opens from, whose frame would stand as a second border.
    GameObject& panel = kit::Panel(root, "Panel", Placement::Sized(1100, 684)).SceneObject();
    kit::PopsIn(panel, "UI_Window_Open");
    kit::Label(panel, "Rooms/Title", 38, Placement::At(align::kTop, {0, -54}, {380, 50}));
    Button& back = kit::IconButton(panel, "RoomsBack", "back", kit::Tone::Cream,
                                   Placement::Corner(align::kTopLeft, {28, -26}, {64, 62}));
    back.onClick.Connect(window, &UIRoomListWindow::OnBtnBackClick);
    AddRoomTable(panel, window);
    AddRoomListButtons(panel, window, &back);
}

/// A caption with room for a control to its right.
GameObject& AddFormRow(GameObject& body, const std::string& term) {
    // The caption ends at 170 and the control's area begins at 180. That area is what the caller
    // gets back, not the row.
    GameObject& row = AddRect(body, "Row", Placement::Sized(0, 64));
    kit::Label(row, term, kit::kBodyText, Placement::Corner(align::kLeft, {0, 2}, {170, 40})).alignment = align::kLeft;
    return AddRect(row, "Control", Placement::Fill({180, 0, 0, 0}));
}

struct Chooser {
    Text& value;
    // Left to right as on the screen, since the pair is passed on as one row of the key menu.
    std::vector<Control*> buttons;  // previous, next
};

Chooser AddChooser(GameObject& parent, const std::string& name, Object& owner, const std::function<void(int)>& step) {
    Button& previous = kit::IconButton(parent, "Previous" + name, "left", kit::Tone::Cream,
                                       Placement::Corner(align::kLeft, {0, 0}, {60, 58}));
    // The function is captured by copy: the parameter refers to a temporary made from the caller's
    // lambda, which is gone when AddChooser returns, long before a press.
    previous.onClick.Connect(owner, [step] { step(-1); });
    Button& next = kit::IconButton(parent, "Next" + name, "right", kit::Tone::Cream,
                                   Placement::Corner(align::kRight, {0, 0}, {60, 58}));
    next.onClick.Connect(owner, [step] { step(1); });
    return {kit::Value(parent, name, 28, Placement::Fill({68, 8, 68, 12})), {&previous, &next}};
}

struct Answers {
    Button& cancel;
    Button& ok;
};

template <class Window>
Answers AddAnswerButtons(const kit::DialogParts& dialog, Window& window, InputField& field) {
    Button& cancel = kit::TextButton(dialog.buttons, "Cancel", "Windows/Cancel");
    cancel.onClick.Connect(window, &Window::OnCancel);
    Button& ok = kit::TextButton(dialog.buttons, "OK", "Windows/OK", kit::Tone::Teal);
    ok.onClick.Connect(window, &Window::OnOk);
    // Submitting the field takes the same way as the OK button, so whatever OnOk checks holds for
    // both.
    field.onSubmit.Connect(window, &Window::OnOk);
    return {cancel, ok};
}

/// A text field over Cancel and OK. The field is typed into as the window opens, and a pad starts on OK.
void AddTextQuestionMenu(TextQuestionWindow& window, const Answers& answers) {
    kit::KeyMenu(window.SceneObject(), {{window.field.Get()}, {&answers.cancel, &answers.ok}}, answers.ok,
                 &answers.cancel);
}

void BuildCreateRoomWindow(GameObject& root) {
    auto& window = kit::AddWindow<UICreateRoomWindow>(root);
    const kit::DialogParts dialog = kit::Dialog(root, "RoomListCreateButton", 660);
    const Chooser mode = AddChooser(AddFormRow(dialog.body, "Network/Data/GameMode"), "Mode", window,
                                    [&window](int step) { window.StepMode(step); });
    window.modeLabel = mode.value;
    const Chooser tag = AddChooser(AddFormRow(dialog.body, "NewAdd/RoomTag"), "Tag", window,
                                   [&window](int step) { window.StepTag(step); });
    window.tagLabel = tag.value;
    window.passwordField = kit::TextField(AddFormRow(dialog.body, "NewAdd/RoomPassword"), "Password",
                                          "NewAdd/ClickSetPassword", Placement::Fill({0, 4, 0, 4}), kLongestPassword);
    const Answers answers = AddAnswerButtons(dialog, window, *window.passwordField);
    // The rows go from top to bottom as they stand in the dialog: mode, tag, password, answers.
    kit::KeyMenu(root, {mode.buttons, tag.buttons, {window.passwordField.Get()}, {&answers.cancel, &answers.ok}},
                 answers.ok, &answers.cancel);
}

void BuildJoinRoomWindow(GameObject& root) {
    auto& window = kit::AddWindow<UIJoinRoomWindow>(root);
    const kit::DialogParts dialog = kit::Dialog(root, "NewAdd/JoinRoom");
    window.field = kit::TextField(AddFormRow(dialog.body, "NewAdd/RoomPassword"), "Password",
                                  "NewAdd/ClickInputPassword", Placement::Fill({0, 4, 0, 4}), kLongestPassword);
    window.field->secret = true;
    // The inner call runs first and makes the buttons that the menu needs. The field must be set
    // before this line, as both calls use it, and the window has to be a TextQuestionWindow, whose
    // field the menu reads.
    AddTextQuestionMenu(window, AddAnswerButtons(dialog, window, *window.field));
}

void BuildLobbyCodeWindow(GameObject& root) {
    auto& window = kit::AddWindow<UILobbyCodeWindow>(root);
    const kit::DialogParts dialog = kit::Dialog(root, "Rooms/JoinByCode");
    // With one question only, the field goes straight into the body without a caption beside it;
    // the title and the hint say what to type.
    window.field = kit::TextField(dialog.body, "Code", "Rooms/CodeHint", Placement::Sized(0, 58), kLongestCode);
    AddTextQuestionMenu(window, AddAnswerButtons(dialog, window, *window.field));
}

}  // namespace

void RegisterRoomWindows() {
    Templates::Register(ResourcePath::GetUIPrefabPath(UIWindowId::UIRoomListWindow), BuildRoomListWindow);
    Templates::Register(ResourcePath::GetUIPrefabPath(UIWindowId::UICreateRoomWindow), BuildCreateRoomWindow);
    Templates::Register(ResourcePath::GetUIPrefabPath(UIWindowId::UIJoinRoomWindow), BuildJoinRoomWindow);
    Templates::Register(ResourcePath::GetUIPrefabPath(UIWindowId::UILobbyCodeWindow), BuildLobbyCodeWindow);
    RegisterOnlinePlayersScreen();
}

}  // namespace tarnwick
