/*
 * Builds the level terminal of the tree house in code, along with the desk prop that leads to it.
 * The helpers in terminal_layout make a widget, fill in its component's references to graphics and
 * colliders, and return it; BuildHubTerminal places the widgets on one canvas and stores the ones
 * used later in LevelTerminal or FeaturedQuickInfoPane. Buttons made as PickableBuildButton carry
 * a job and a screen instead of a callback, while a few plain buttons connect theirs here.
 * Creation order matters: later siblings draw over earlier ones, and the moderators' part is
 * handed the info pane, which must exist by then.
 */
#include "content/browser/hub_terminal.h"
#include "content/browser/admin_panel.h"
#include "content/browser/terminal_dialogs.h"

#include <fmt/format.h>
#include <utility>

#include "content/screens/chat.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/featured_quick_filter.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/core/layers.h"
#include "game/cursors/page_types.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/hub/game_rule_prop.h"
#include "game/hub/level_picture.h"
#include "game/input/keyboard_only_input_module.h"
#include "game/net/ugc_name_tag.h"
#include "game/party/highscore_display_entry.h"
#include "game/snapshots/level_upload.h"
#include "game/tablet/dropdown_menu.h"
#include "game/tablet/screen_fitters.h"
#include "game/tablet/tip_info_line.h"

namespace tarnwick {
namespace {

/// The screen of the book, in pixels of its canvas.
constexpr Vec2 kTerminalPixels{1008, 585};
// One button for each slot, lettered A to D. They start at y 80 and stand 104 apart, so the fourth
// ends at 80 + 3 * 104 + 96 = 488, just above the clear button at 500; a fifth would cover that
// button.
constexpr int kTerminalSlots = 4;
// Both layouts build this many entries. The grid sets them out in three columns and two rows; a
// seventh would open a third row at 4 + 2 * 176 = 356, which with its 168 pixels of height runs
// past the container's 420.
constexpr int kEntriesOnPage = 6;
/// Where the lists and the pane stand, right of the slot buttons.
constexpr float kMainLeft = 262;

using Job = BuildButtonJobs;
using Screen = BuildScreenStates;
using Tone = kit::Tone;
using Filter = SortingFilter;

}  // namespace

namespace terminal_layout {

// Turns a top left corner with y counted downwards into an anchored placement. The pivot is the
// rectangle's middle, so the offset is the corner plus half the size, with y negated: Box(14, 12,
// 900, 52) gives the offset (464, -38). Negative corners are allowed and reach outside the parent.
Placement Box(float x, float y, float w, float h) {
    return {align::kTopLeft, align::kTopLeft, align::kCenter, {x + w / 2, -(y + h / 2)}, {w, h}};
}

// Hands back the same text, so that the call can wrap a freshly made one within an assignment.
Text& Left(Text& text) {
    text.alignment = align::kLeft;
    return text;
}

/// A creator's name tag that starts at the left edge of its line.
UGCNameTag& AddAuthor(GameObject& parent, const Placement& line, float fontSize) {
    // The line's rectangle is made first and the tag inside it, with the line's width as the limit
    // that AddNameTag gets.
    UGCNameTag& tag = AddNameTag(AddRect(parent, "Author", line), fontSize, line.size.x);
    // Replaces the placement that the tag came with: it hangs from the middle of the line's left
    // edge, as wide as the line and as tall as the font.
    UiRect::Of(tag.SceneObject()).SetPlacement(Placement::Corner(align::kLeft, {0, 0}, {line.size.x, fontSize}));
    return tag;
}

// Builds face, label and trigger and registers them with the button component, which reaches its
// parts through these references. The job and the screen stand in for a callback, so two buttons
// may share a job, as the grid and list toggles do.
PickableBuildButton& AddButton(GameObject& parent, const std::string& name, Job job, Screen page,
                               const Placement& where, const std::string& term, Tone tone, bool highlights) {
    GameObject& object = AddRect(parent, name, where);
    auto& button = object.AddComponent<PickableBuildButton>();
    button.job = job;
    button.buildPage = page;
    Image& face = kit::ButtonFace(object, tone);
    button.image = face;
    button.outlines.emplace_back(face);
    // The teal face lies over the normal one and is registered as the highlight. It has to be made
    // before the label, or it would cover the words.
    if (highlights) button.highlightedGraphics.emplace_back(kit::ButtonFace(face.SceneObject(), Tone::Teal));
    // A highlighting button has its label in the cream tone whatever tone was asked for.
    button.buttonText = kit::ButtonLabel(face, highlights ? Tone::Cream : tone, term);
    // The trigger takes its size from the placement, so callers must pass one with a real width
    // and height, as Box gives, and not one that fills its parent.
    button.pickColliders.emplace_back(AddBoxTrigger(object, where.size));
    return button;
}

// Builds the closed box, the popup with its rows, and then the DropdownMenu that ties them
// together. An entry pairs a term, which also names its row object, with a function that attaches
// the data which the choice stands for. The order of the entries matters, since a row's value is
// its index.
DropdownMenu& AddDropdown(GameObject& parent, const std::string& name, const Placement& where,
                          const std::vector<std::pair<std::string, std::function<void(GameObject&)>>>& entries) {
    GameObject& object = AddRect(parent, name, where);
    auto& group = object.AddComponent<CanvasGroup>();
    auto& box = object.AddComponent<GenericButton>();
    Image& face = kit::ButtonFace(object, Tone::Cream);
    box.image = face;
    box.outlines.emplace_back(face);
    Text& label = kit::Value(face.SceneObject(), "Label", kit::kSmallText, Placement::Fill({12, 4, 34, 4}));
    kit::Icon(face.SceneObject(), "down", Placement::Corner(align::kRight, {-8, 0}, {22, 22}));
    box.pickColliders.emplace_back(AddBoxTrigger(object, where.size));

    // The popup starts at the box's own top left corner and so covers the box when open. It is 40
    // pixels tall per entry: four entries make 160, the main filter's seven make 280.
    GameObject& popup =
        AddRect(object, "Popup", Placement::Corner(align::kTopLeft, {0, 0}, {where.size.x, 40.0f * entries.size()}));
    kit::Card(popup, "Back", Placement::Fill({-4, -4, -4, -4}));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        GameObject& row = AddRect(popup, entries[i].first, Box(0, 40.0f * static_cast<float>(i), where.size.x, 40));
        auto& entry = row.AddComponent<DropdownEntry>();
        Image& rowFace = kit::ButtonFace(row, Tone::Cream, Placement::Fill({2, 2, 2, 2}));
        entry.image = rowFace;
        entry.outlines.emplace_back(rowFace);
        entry.labelText =
            kit::Label(rowFace.SceneObject(), entries[i].first, kit::kSmallText, Placement::Fill({10, 2, 10, 2}));
        // The row is a button as well as an entry, so the same text is registered under both
        // roles.
        entry.buttonText = entry.labelText;
        entry.pickColliders.emplace_back(AddBoxTrigger(row, {where.size.x, 40}));
        // The value is the position in the list, counted from 0. Inserting an entry in the middle
        // shifts the values of those after it.
        entry.entryValue = static_cast<int>(i);
        // An empty function is allowed and leaves the row with no data of its own; calling it
        // without this test would throw std::bad_function_call.
        if (entries[i].second) entries[i].second(row);
    }
    // Added last because it takes references to the label, the popup and the canvas group made
    // above.
    auto& dropdown = object.AddComponent<DropdownMenu>();
    dropdown.mainLabel = label;
    dropdown.mainBox = UiRect::Of(object);
    dropdown.popupBox = UiRect::Of(popup);
    dropdown.canvasGroup = group;
    // The lambda keeps a plain reference to the dropdown, so the connection must not outlive it;
    // the dropdown is also the object that the connection is made for.
    box.onClick.Connect(dropdown, [&dropdown] { dropdown.OnClickMainBox(); });
    return dropdown;
}

/// A round button with an icon.
PickableBuildButton& AddIconButton(GameObject& parent, const std::string& name, Job job, Screen page, Vec2 corner,
                                   const std::string& icon, float size) {
    // The corner is the top left one in the parent's pixels, and a single size serves for width,
    // height and trigger.
    GameObject& object = AddRect(parent, name, Box(corner.x, corner.y, size, size));
    auto& button = object.AddComponent<PickableBuildButton>();
    button.job = job;
    button.buildPage = page;
    Image& face = kit::ButtonFace(object, Tone::Cream);
    button.image = face;
    button.outlines.emplace_back(face);
    // The highlight is a frame that reaches 3 pixels outside the face on each side, so it shows
    // around the button and leaves the icon visible. AddFeedbackButton adds a second graphic to
    // this list.
    button.highlightedGraphics.emplace_back(
        AddImage(face.SceneObject(), "Chosen", "ui/kit#frame", Placement::Fill({-3, -3, -3, -3}), kit::kTeal));
    button.additionalGraphics.emplace_back(kit::Icon(face.SceneObject(), icon, Placement::Fill({10, 10, 10, 10})));
    button.pickColliders.emplace_back(AddBoxTrigger(object, {size, size}));
    return button;
}

/// A field that a cursor's press starts typing into.
PickableBuildButton& AddFieldButton(GameObject& parent, const std::string& name, Job job, Screen page,
                                    const Placement& where, const std::string& hintTerm, int limit) {
    GameObject& object = AddRect(parent, name, where);
    auto& button = object.AddComponent<PickableBuildButton>();
    button.job = job;
    button.buildPage = page;
    Image& well = kit::Well(object, "Well", Placement::Fill());
    button.image = well;
    button.outlines.emplace_back(well);
    // The limit goes to the input field; callers pass 16 for a code, 40 for a search and 60 for a
    // level's name.
    InputField& field = kit::ClippedField(well.SceneObject(), {16, 4, 16, 4}, kit::kBodyText, limit);
    // The hint is set as a term on the placeholder, not as plain text, so that it goes through
    // localization.
    Localize::Set(field.placeholder->SceneObject(), hintTerm);
    // The button keeps both the field and its placeholder, since a press lands on the button's
    // trigger and not on the field itself.
    button.inputField = field;
    button.placeholder = field.placeholder;
    button.pickColliders.emplace_back(AddBoxTrigger(object, where.size));
    return button;
}

}  // namespace terminal_layout

namespace {

using terminal_layout::AddAuthor;
using terminal_layout::AddButton;
using terminal_layout::AddDropdown;
using terminal_layout::AddFieldButton;
using terminal_layout::AddIconButton;
using terminal_layout::Box;
using terminal_layout::Left;

/// A line that shows on its page and follows the host test, but is not pressed.
PickableBuildButton& AddNotice(GameObject& parent, const std::string& name, Job job, Screen page,
                               const Placement& where, const std::string& term, float size = kit::kBodyText) {
    // Uses the button component for the sake of its job and screen. No trigger is added and clicks
    // are switched off, so a cursor has nothing to press here.
    GameObject& object = AddRect(parent, name, where);
    auto& button = object.AddComponent<PickableBuildButton>();
    button.job = job;
    button.buildPage = page;
    button.cantClick = true;
    // An empty term means that the text is written while the terminal runs, as with the page
    // number or the code's status, so a plain value is made. Any other term makes a localized
    // label.
    button.buttonText = term.empty() ? kit::Value(object, "Text", size) : kit::Label(object, term, size);
    return button;
}

// Makes a dropdown entry's setup function: it adds a Data component to the row and sets one
// member. With(&FeaturedDateCutoffDropdownData::days, 7) gives a row whose component has days at
// 7. Value is deduced from both arguments, so the literal must have exactly the member's type:
// 1.0f for a float, since a plain 1 would not compile.
template <class Data, class Value>
std::function<void(GameObject&)> With(Value Data::*field, Value value) {
    // Both captures are copies, because the function runs inside AddDropdown, after this call has
    // returned.
    return [field, value](GameObject& row) { row.AddComponent<Data>().*field = value; };
}

// Makes the setup function of a row that sorts shared levels. The row gets a FeaturedQuickFilter,
// whose filter is changed in place through the reference; the entries found this way show author
// and age on their two lines. Without a second argument the filter is not narrowed by ugc type.
std::function<void(GameObject&)> Listing(Filter::FilterTypes type, Filter::UgcTypes ugc = Filter::UgcTypes::None) {
    return [type, ugc](GameObject& row) {
        Filter& filter = row.AddComponent<FeaturedQuickFilter>().sortingFilter;
        filter.filterType = type;
        filter.ugcType = ugc;
        filter.infoLine1 = Filter::InfoLineTypes::Author;
        filter.infoLine2 = Filter::InfoLineTypes::TimeSinceCreation;
    };
}

// Entries

SnapshotEntry& AddEntryWidget(GameObject& slot, const std::string& name, bool grid) {
    // Must equal the slot size in AddEntryGrid. The widget fills its slot, so its placement holds
    // no size to take the trigger from, and this value supplies it.
    const Vec2 size = grid ? Vec2{232, 168} : Vec2{720, 52};
    GameObject& object = AddRect(slot, name, Placement::Fill());
    auto& button = object.AddComponent<PickableBuildButton>();
    // Every entry has the same job and screen, whichever layout it is in; the SnapshotEntry beside
    // the button holds what sets them apart.
    button.job = Job::FeaturedLevelSave;
    button.buildPage = Screen::FeaturedLevelTab;
    auto& entry = object.AddComponent<SnapshotEntry>();
    Image& card = kit::Card(object, "Card", Placement::Fill());
    entry.backgroundImage = card;
    button.image = card;
    button.outlines.emplace_back(card);
    button.highlightedGraphics.emplace_back(
        AddImage(card.SceneObject(), "Chosen", "ui/kit#frame", Placement::Fill({-4, -4, -4, -4}), kit::kTeal));
    button.pickColliders.emplace_back(AddBoxTrigger(object, size));
    GameObject& face = card.SceneObject();
    // In the grid the lines under the picture end 10 pixels above the card's foot, clear of its outline and corners.
    const Placement picture = grid ? Box(10, 8, 212, 80) : Box(6, 4, 78, 44);
    // The well frames the thumbnail and is made first so as to lie behind it. Both use the same
    // rectangle, and the picture keeps its proportions within it.
    Image& well = kit::Well(face, "Frame", picture);
    // Starts with an empty sprite; the entry keeps the image so that a picture can be put in
    // later.
    Image& thumb = AddImage(face, "Thumbnail", Sprite(), picture);
    thumb.preserveAspect = true;
    entry.thumbnailImage = thumb;
    // Sits over the middle of the picture: in the grid the picture's centre is (10 + 106, 8 + 40)
    // = (116, 48), which is also that of a 40 pixel square at (96, 28).
    GameObject& spinner =
        AddImage(face, "Spinner", "ui/kit#spinner", grid ? Box(96, 28, 40, 40) : Box(30, 10, 30, 30), kit::kTeal)
            .SceneObject();
    // A full turn ends at the angle where it began, so the loop has no visible jump.
    AddAnimator(spinner, Animator::Timing::Unscaled).Clip("Spin", 1).Loop().Rotation({{0, 0}, {1, -360}});
    entry.spinnyLoadingThing = spinner;
    (void)well;
    const auto text = [&](const std::string& textName, float fontSize, const Placement& where) -> Text& {
        return Left(kit::Value(face, textName, fontSize, where));
    };
    if (grid) {
        entry.levelNameText = text("Name", kit::kBodyText, Box(10, 90, 212, 26));
        entry.codeText = text("Code", kit::kSmallText, Box(10, 116, 100, 21));
        entry.infoLine1 = text("Line 1", kit::kSmallText, Box(112, 116, 110, 21));
        entry.infoLine2 = text("Line 2", kit::kSmallText, Box(10, 137, 212, 21));
        // Takes the same rectangle as the first info line, in the grid as in the list, so an
        // author's tag can stand where that line's plain text would. Showing both at once would
        // print one over the other.
        entry.nameTag1 = AddAuthor(face, Box(112, 116, 110, 21), kit::kSmallText);
    } else {
        entry.levelNameText = text("Name", kit::kBodyText, Box(96, 4, 300, 44));
        entry.codeText = text("Code", kit::kSmallText, Box(404, 4, 110, 44));
        entry.infoLine1 = text("Line 1", kit::kSmallText, Box(520, 4, 190, 22));
        entry.infoLine2 = text("Line 2", kit::kSmallText, Box(520, 26, 190, 22));
        entry.nameTag1 = AddAuthor(face, Box(520, 4, 190, 22), kit::kSmallText);
    }
    entry.codeText->color = kit::kMuted;
    entry.infoLine1->color = entry.infoLine2->color = kit::kMuted;
    // The three marks run leftwards from here in steps of 30: in the grid the star stands at 186,
    // the modifiers' plus at 156 and the globe at 126. Being made last, they lie over the picture.
    const Vec2 marks = grid ? Vec2{186, 12} : Vec2{660, 12};
    entry.faveStar = kit::Icon(face, "star", Box(marks.x, marks.y, 28, 28), kit::kYellow);
    entry.hasModsMark = kit::Icon(face, "plus", Box(marks.x - 30, marks.y, 28, 28), kit::kPink);
    entry.publicMark = kit::Icon(face, "globe", Box(marks.x - 60, marks.y, 28, 28), kit::kTeal);
    return entry;
}

/// Where an entry's tip goes: the entry, and the tip's top left corner in the content's pixels.
using TipPlaces = std::vector<std::pair<Ref<SnapshotEntry>, Vec2>>;

// Builds one layout of the page, a container with six slots and an entry in each. For the grid it
// also notes where each entry's tip belongs; the tips are made much later, so that they draw over
// everything built in between. The list leaves the vector as it is.
LevelTerminal::DisplaySlotDef AddEntryGrid(GameObject& parent, bool grid, TipPlaces& tips) {
    LevelTerminal::DisplaySlotDef def;
    GameObject& container = AddRect(parent, grid ? "Grid" : "List", Box(0, 104, 730, 420));
    def.slotContainer = container;
    for (int i = 0; i < kEntriesOnPage; ++i) {
        // Grid slots fill row by row. Entry 4 is column 4 % 3 = 1 and row 4 / 3 = 1, so it stands
        // at (6 + 242, 4 + 176) = (248, 180). The last column ends at 6 + 484 + 232 = 722, inside
        // the container's 730.
        const Placement where =
            grid ? Box(6 + 242.0f * static_cast<float>(i % 3), 4 + 176.0f * static_cast<float>(i / 3), 232, 168)
                 : Box(4, 4 + 60.0f * static_cast<float>(i), 720, 52);
        GameObject& slot = AddRect(container, fmt::format("Slot {}", i), where);
        SnapshotEntry& entry = AddEntryWidget(slot, "Entry", grid);
        // Beside its card, towards the middle of the screen.
        if (grid) {
            // Offsets for the 290 pixel wide tip, by column. Column 0 has its card at 268 to 500
            // and its tip from 504, on the right. Columns 1 and 2 have theirs on the left: the tip
            // spans 216 to 506 before a card at 510, and 458 to 748 before a card at 752. Each
            // leaves a gap of 4.
            constexpr float kBeside[] = {242, -46, 196};
            const float x = kMainLeft + kBeside[i % 3];
            // Tips hang in a layer over the whole content, so the offsets of the parents are added
            // up by hand: 70 for the lists, 104 for the container, 4 for the first slot, then 20
            // to start below the card's top edge. Moving any of these parents means changing this
            // sum too.
            tips.emplace_back(entry, Vec2{x, 70 + 104 + 4 + 176.0f * static_cast<float>(i / 3) + 20});
        }
    }
    return def;
}

// Builds the tip outside the entry's own card and links the two by reference. In the card it would
// be covered by cards created later; in the shared layer it lies over them.
void AddEntryTip(GameObject& layer, SnapshotEntry& entry, Vec2 corner, int number) {
    // Its last line ends 12 pixels above the card's foot.
    GameObject& tip = AddRect(layer, fmt::format("Tip {}", number), Box(corner.x, corner.y, 290, 158));
    kit::Card(tip, "Back", Placement::Fill());
    entry.tipLevelNameText = Left(kit::Value(tip, "Name", kit::kBodyText, Box(12, 8, 266, 30)));
    // The author's line is an object of its own and the entry keeps it besides the tag, so that
    // the whole line can be switched.
    GameObject& author = AddRect(tip, "Author Line", Box(12, 38, 266, 22));
    entry.tipNameTagLine = author;
    entry.tipNameTag = AddAuthor(author, Box(0, 0, 266, 22), kit::kSmallText);
    // Four rows of key and value follow the author, pushed in order from the top. The last starts
    // at 62 + 3 * 21 = 125 and ends at 146.
    for (int line = 0; line < 4; ++line) {
        GameObject& row =
            AddRect(tip, fmt::format("Line {}", line), Box(12, 62 + 21.0f * static_cast<float>(line), 266, 21));
        auto& info = row.AddComponent<TipInfoLine>();
        info.keyText = Left(kit::Value(row, "Key", kit::kSmallText, Box(0, 0, 150, 21)));
        info.keyText->color = kit::kMuted;
        info.valueText = Left(kit::Value(row, "Value", kit::kSmallText, Box(150, 0, 116, 21)));
        entry.tipInfoLines.emplace_back(info);
    }
    // Relies on AddEntryWidget having put the button and the entry on the same object.
    const auto button = entry.GetComponent<PickableBuildButton>();
    button->tipContainer = tip;
    // The button announces when the tip is to show or hide and passes that on to the entry. The
    // lambda holds the entry by plain reference, so the connection must not outlive it.
    button->onShowTip.Connect(entry, [&entry](bool show) { entry.OnShowTip(show); });
}

// Slot buttons

PickableBuildButton& AddSlotButton(GameObject& parent, int slot) {
    // The letter in the object's name comes from the index, 0 being A, and so does the one on the
    // badge below.
    GameObject& object = AddRect(parent, fmt::format("Slot {}", static_cast<char>('A' + slot)),
                                 Box(14, 80 + 104.0f * static_cast<float>(slot), 230, 96));
    auto& button = object.AddComponent<PickableBuildButton>();
    button.job = Job::LevelSlot;
    // A plain cast, so the slot enum's values have to run from 0 in the same order as the buttons.
    button.controlsLevelSlot = static_cast<LevelSlotEnum>(slot);
    button.buildPage = Screen::AlwaysOn;
    // Added without any of its widgets: the button's picture and text are held by the button
    // itself.
    object.AddComponent<SnapshotEntry>();
    Image& card = kit::Card(object, "Card", Placement::Fill());
    button.image = card;
    button.outlines.emplace_back(card);
    button.highlightedGraphics.emplace_back(
        AddImage(card.SceneObject(), "Chosen", "ui/kit#frame", Placement::Fill({-4, -4, -4, -4}), kit::kTeal));
    Image& badge = kit::ButtonFace(card.SceneObject(), Tone::Yellow, Box(8, 8, 40, 40));
    Text& letter = kit::Outlined(kit::Value(badge.SceneObject(), "Letter", kit::kBodyText));
    letter.text = std::string(1, static_cast<char>('A' + slot));
    // Badge and letter are registered as further graphics of the button, besides its card.
    button.additionalGraphics = {badge, letter};
    Image& picture = AddImage(card.SceneObject(), "Picture", Sprite("hub/treehouse#level_any"), Box(178, 6, 46, 66));
    // The name's box is 118 by 80 pixels, between the badge and the picture; a long name wraps
    // there.
    picture.preserveAspect = true;
    button.levelImage = picture;
    Text& name = Left(kit::Value(card.SceneObject(), "Name", kit::kSmallText, Box(56, 8, 118, 80)));
    name.wrap = true;
    button.slotText = name;
    button.pickColliders.emplace_back(AddBoxTrigger(object, {230, 96}));
    return button;
}

// The pane

Text& PaneLine(GameObject& column, const std::string& name, float y, float width = 330) {
    // Lines start at the pane's left margin of 14 and are 24 tall, so callers that step y by 24
    // stack them without gaps or overlap.
    return Left(kit::Value(column, name, kit::kSmallText, Box(14, y, width, 24)));
}

// Builds a high score board: a title, the ranked rows, and a last row kept apart for the player's
// own result. The rows come from the template HighscoreDisplayEntry, which must be registered by
// the time this runs.
FeaturedQuickInfoPane::Board AddBoard(GameObject& parent, const std::string& name, const std::string& term, float y) {
    FeaturedQuickInfoPane::Board board;
    GameObject& section = AddRect(parent, name, Box(0, y, 360, 196));
    board.section = section;
    Left(kit::Label(section, term, kit::kSmallText, Box(6, 0, 300, 24))).color = kit::kMuted;
    // The bound is inclusive on purpose: it makes one row more than kBoardRows, and that extra one
    // becomes ownRow. Rows are 27 apart below a 26 pixel title, so the section's 196 pixels have
    // room for six: 26 + 6 * 27 = 188.
    for (int row = 0; row <= FeaturedQuickInfoPane::kBoardRows; ++row) {
        GameObject& entry = Instantiate(Templates::Get("HighscoreDisplayEntry"), section, [&](GameObject& made) {
            UiRect::Of(made).SetPlacement(Box(0, 26 + 27.0f * static_cast<float>(row), 360, 27));
        });
        const auto display = entry.GetComponent<HighscoreDisplayEntry>();
        if (row < FeaturedQuickInfoPane::kBoardRows) {
            board.rows.push_back(display);
        } else {
            board.ownRow = display;
        }
    }
    return board;
}

/// A round button over the level's picture whose icon fills with colour while it is on: a like given, a favourite kept.
void AddFeedbackButton(GameObject& parent, const std::string& name, Job job, Vec2 corner, const std::string& icon) {
    // On a 42 pixel button the plain icon is inset by 10 and is 22 across. The coloured one is
    // inset by 8 and is 26 across, so it covers the plain one while it is highlighted.
    PickableBuildButton& button = AddIconButton(parent, name, job, Screen::FeaturedLevelTab, corner, icon, 42);
    // The coloured icon must be a child of the same face as the plain one, hence the way through
    // the button's image.
    GameObject& face = button.image->SceneObject();
    button.highlightedGraphics.push_back(
        kit::Icon(face, icon + "_on", Placement::Fill({8, 8, 8, 8}), icon == "fave" ? kit::kYellow : kit::kPink));
}

// Builds the pane with two alternative contents over the same card: one for a shared level, with
// its boards, and one for a level of this device, with its actions. Both fill the root and their
// parts overlap, so the two are not meant to show together. The terminal is needed for the back
// button alone.
FeaturedQuickInfoPane& AddInfoPane(GameObject& parent, LevelTerminal& terminal) {
    GameObject& root = AddRect(parent, "Info", Box(kMainLeft, 70, 728, 452));
    auto& pane = root.AddComponent<FeaturedQuickInfoPane>();
    kit::Card(root, "Back", Placement::Fill());
    // The picture well belongs to the root, not to either column, so both columns' pictures lie in
    // the same frame at the same rectangle.
    Image& frame = kit::Well(root, "Frame", Box(14, 14, 330, 186));
    (void)frame;

    // A shared level
    GameObject& online = AddRect(root, "Online", Placement::Fill());
    pane.levelInfoColumn = online;
    Image& onlinePicture = AddImage(online, "Picture", Sprite(), Box(14, 14, 330, 186));
    onlinePicture.preserveAspect = true;
    pane.onlineLevelImage = onlinePicture;
    pane.levelNameText = Left(kit::Value(online, "Name", kit::kTitleText, Box(14, 206, 330, 38)));
    // Two columns of lines, 24 apart, that end above the card's foot.
    GameObject& details = AddRect(online, "Details", Box(0, 244, 344, 200));
    // Makes a line of the right column at x 184. It returns the address so that the result can go
    // straight into a reference held by the pane.
    const auto right = [&details](const char* name, float y) {
        return &Left(kit::Value(details, name, kit::kSmallText, Box(184, y, 160, 24)));
    };
    pane.authorNameTag = AddAuthor(details, Box(14, 0, 166, 24), kit::kSmallText);
    pane.levelTypeText = right("Type", 0);
    // The code is what a player reads out to friends: it stands large, as it does for a level of this device.
    pane.levelCodeText = Left(kit::Value(details, "Code", kit::kTitleText + 4, Box(14, 24, 180, 44)));
    pane.levelCodeText->color = kit::kTeal;
    pane.levelModsText = PaneLine(details, "Modifiers", 72, 160);
    pane.publishedText = PaneLine(details, "Published", 96, 160);
    pane.difficultyText = PaneLine(details, "Difficulty", 120, 160);
    pane.attemptsText = PaneLine(details, "Attempts", 144, 160);
    pane.successesText = PaneLine(details, "Successes", 168, 160);
    pane.shareText = right("Shares", 72);
    pane.playCountText = right("Plays", 96);
    pane.likesText = right("Likes", 120);
    pane.favouritesText = right("Favourites", 144);
    pane.completedText = right("Completed", 168);
    // Over the picture's top corners: passing the level on, and taking down one of the player's own.
    AddButton(online, "Share", Job::FeaturedShareButton, Screen::FeaturedLevelTab, Box(20, 20, 120, 40),
              "LevelTerminal/Share");
    AddButton(online, "Delete Shared", Job::DeleteLevelButton, Screen::FeaturedLevelTab, Box(218, 20, 120, 40),
              "LevelTerminal/Delete", Tone::Pink);
    // Another player's level is reported where an own one is deleted.
    AddButton(online, "Report", Job::FeaturedReportButton, Screen::FeaturedLevelTab, Box(218, 20, 120, 40),
              "LevelTerminal/ReportLevel", Tone::Pink);
    // Under it, once the service has taken a report: the player who sent one sees that it went.
    Text& sent = kit::Outlined(kit::Label(online, "LevelTerminal/ReportSent", kit::kSmallText, Box(158, 64, 180, 28)));
    sent.alignment = align::kRight;
    // Switched off until a report has gone through; the pane keeps the text so that it can be
    // turned on.
    sent.SetEnabled(false);
    pane.reportSentText = sent;
    // Along the picture's foot: the like, taking it back, and the star.
    AddFeedbackButton(online, "Like", Job::FeaturedUpvoteButton, {20, 154}, "like");
    AddFeedbackButton(online, "Unlike", Job::FeaturedDownvoteButton, {68, 154}, "unlike");
    AddFeedbackButton(online, "Favourite", Job::ToggleFavorite, {292, 154}, "fave");

    // Boards are a child of the root beside the two columns, so they can be hidden separately. The
    // local column's actions use the same space on the right.
    GameObject& boards = AddRect(root, "Boards", Box(356, 10, 360, 380));
    pane.highScoreColumn = boards;
    pane.noCoinsBoard = AddBoard(boards, "Times", "LevelTerminal/Board/Fastest", 0);
    // Starts at 196, exactly where the first board's section ends.
    pane.allCoinsBoard = AddBoard(boards, "Coins", "LevelTerminal/Board/MostCoins", 196);
    // How many ran together: one to four, beside the first board's title.
    for (int count = 1; count <= 4; ++count) {
        // The four buttons stand at x 226, 260, 294 and 328, so the last ends at 358, within the
        // column's 360.
        GameObject& object = AddRect(boards, fmt::format("Players {}", count),
                                     Box(226 + 34.0f * static_cast<float>(count - 1), -2, 30, 28));
        auto& button = object.AddComponent<GenericButton>();
        Image& face = kit::ButtonFace(object, Tone::Cream);
        button.image = face;
        button.outlines.emplace_back(face);
        button.pickColliders.emplace_back(AddBoxTrigger(object, {30, 28}));
        // The count is captured by value, so each button keeps its own number after the loop has
        // moved on. The pane is held by a Ref that is tested before use, so a press with no pane
        // does nothing. The cursor that pressed is ignored.
        button.onClickWithCursor.Connect(object, [shown = Ref<FeaturedQuickInfoPane>(pane), count](Ref<PickCursor>) {
            if (shown) shown->OnClickNumPlayersButton(count);
        });
        Text& label = kit::Value(face.SceneObject(), "Count", kit::kSmallText);
        label.text = std::to_string(count);
        // Buttons and labels are pushed together, so index i in both lists stands for i + 1
        // players.
        pane.numPlayersButtons.emplace_back(button);
        pane.numPlayersLabels.emplace_back(label);
    }
    GameObject& spinner =
        AddImage(boards, "Spinner", "ui/kit#spinner", Box(156, 170, 48, 48), kit::kTeal).SceneObject();
    AddAnimator(spinner, Animator::Timing::Unscaled).Clip("Spin", 1).Loop().Rotation({{0, 0}, {1, -360}});
    pane.scoreLoadingSpinner = spinner;
    pane.boardNoticeText =
        kit::Paragraph(kit::Label(boards, "LevelTerminal/Board/Offline", kit::kSmallText, Box(10, 380, 340, 28)));
    pane.boardNoticeText->color = kit::kMuted;

    // A level of this device
    GameObject& local = AddRect(root, "Local", Placement::Fill());
    pane.localLevelInfoColumn = local;
    Image& localPicture = AddImage(local, "Picture", Sprite(), Box(14, 14, 330, 186));
    localPicture.preserveAspect = true;
    pane.localLevelImage = localPicture;
    pane.localLevelNameField = AddFieldButton(local, "Name", Job::FeaturedAdminRenameField, Screen::FeaturedLevelTab,
                                              Box(14, 208, 330, 46), "Snapshot/SpecifyFilename", 60);
    // Uses the field widget to show the name, but starts with clicks off, so pressing the name
    // does not begin typing.
    pane.localLevelNameField->cantClick = true;
    pane.localLevelTypeText = PaneLine(local, "Type", 262);
    pane.localLevelModsText = PaneLine(local, "Modifiers", 288);
    // Once given, the code is what a player reads out to friends: it stands large.
    pane.localLevelCodeText = Left(kit::Value(local, "Code", kit::kTitleText + 4, Box(14, 308, 180, 44)));
    pane.localLevelCodeText->color = kit::kTeal;
    GameObject& actions = AddRect(local, "Actions", Box(356, 14, 360, 420));
    AddButton(actions, "Rename", Job::Rename, Screen::FeaturedLevelTab, Box(0, 0, 175, 52), "LevelTerminal/Rename");
    AddButton(actions, "Delete", Job::Delete, Screen::FeaturedLevelTab, Box(185, 0, 175, 52), "LevelTerminal/Delete");
    // The question and its yes and no lie over the place of Rename and Delete: those span y 0 to
    // 52, the question 0 to 30 and the answers 32 to 80. Only one of the two sets should show at a
    // time. Get Code starts at 90, clear of both.
    AddNotice(actions, "Sure", Job::DeleteSlash, Screen::FeaturedLevelTab, Box(0, 0, 360, 30),
              "LevelTerminal/DeleteSure", kit::kSmallText);
    AddButton(actions, "Yes", Job::DeleteYes, Screen::FeaturedLevelTab, Box(0, 32, 175, 48), "LevelTerminal/DeleteYes",
              Tone::Pink);
    AddButton(actions, "No", Job::DeleteNo, Screen::FeaturedLevelTab, Box(185, 32, 175, 48), "LevelTerminal/DeleteNo");
    AddButton(actions, "Get Code", Job::GetCode, Screen::FeaturedLevelTab, Box(0, 90, 360, 52), "LevelTerminal/GetCode",
              Tone::Yellow);
    // Opens the dialog with the code, its copy and the links out, which the button above does not.
    AddButton(actions, "Share", Job::Share, Screen::FeaturedLevelTab, Box(0, 152, 360, 52),
              "LevelTerminal/MoreWaysToShare");
    AddFeedbackButton(local, "Favourite", Job::ToggleFavorite, {292, 154}, "fave");
    // Beside the code, wherever the layout shows it.
    for (const auto& [column, y] : {std::pair<GameObject*, float>{&online, 274}, {&local, 314}}) {
        AddButton(*column, "Copy Code", Job::CopyCodeToClipboard, Screen::FeaturedLevelTab, Box(196, y - 4, 148, 40),
                  "LevelTerminal/CopyCode");
    }

    // The mode that playing at once switches the tree house to, suggested by the level's type.
    AddIconButton(root, "Previous Mode", Job::FeaturedPrevMode, Screen::FeaturedLevelTab, {356, 396}, "left", 42);
    // Made with an empty term, so the mode's name has to be written in while the terminal runs. It
    // stands between the two arrows: 356 + 42 = 398 on the left and 528 on the right, with a gap
    // of 2 on each side.
    PickableBuildButton& mode = AddNotice(root, "Mode", Job::FeaturedQuickPlayModeIndicator, Screen::FeaturedLevelTab,
                                          Box(400, 396, 126, 42), "", kit::kSmallText);
    mode.buttonText->color = kit::kPlum;
    AddIconButton(root, "Next Mode", Job::FeaturedNextMode, Screen::FeaturedLevelTab, {528, 396}, "right", 42);
    AddButton(root, "Play Now", Job::FeaturedPlayNowSuggested, Screen::FeaturedLevelTab, Box(580, 392, 136, 50),
              "LevelTerminal/PlayNow", Tone::Teal);

    // Back to the list, as the back key does.
    GameObject& back = AddRect(root, "Back To List", Box(-18, -18, 44, 44));
    auto& backButton = back.AddComponent<GenericButton>();
    Image& face = kit::ButtonFace(back, Tone::Cream);
    backButton.image = face;
    backButton.outlines.emplace_back(face);
    kit::Icon(face.SceneObject(), "back", Placement::Fill({9, 9, 9, 9}));
    backButton.pickColliders.emplace_back(AddBoxTrigger(back, {44, 44}));
    // A plain button with a direct callback, and therefore without a job or a screen test. The
    // terminal is captured by reference and is also the object that the connection is made for.
    backButton.onClick.Connect(terminal, [&terminal] { terminal.BackOutOfSubmenu(false); });
    return pane;
}

// The screen

void BuildHubTerminal(GameObject& root) {
    Canvas& canvas = AddWorldCanvas(root, kTerminalPixels, 48, sorting::kUI1, -290);
    // The cursors work the terminal; the mouse reaches its fields only to place the caret in what is being typed.
    root.AddComponent<KeyboardOnlyInputModule>();
    root.AddComponent<CanvasScalerTweaks>().target = canvas;
    auto& terminal = root.AddComponent<LevelTerminal>();
    // The uploader sits on the same object as the terminal that refers to it, so the two are
    // created and destroyed together.
    terminal.uploader = root.AddComponent<LevelUpload>();
    // The background is made first, so that everything after it draws on top.
    kit::Panel(root, "Glass", Placement::Fill({6, 6, 6, 6}));

    // Holds the whole browser. The offline message and the locked notice hang from the root
    // instead, so they can still show while this is hidden.
    GameObject& content = AddRect(root, "Content", Placement::Fill());
    terminal.featuredContentRect = content;

    // Tabs along the top
    GameObject& tabs = AddRect(content, "Tabs", Box(14, 12, 900, 52));
    terminal.tabContainer = tabs;
    // The order here is the order on the screen, from the left. With a step of 178 and a width of
    // 170 the fifth tab ends at 4 * 178 + 170 = 882, short of the spinner at 942.
    const std::pair<Job, const char*> tabList[] = {{Job::LevelCodes, "LevelTerminal/Tab/Codes"},
                                                   {Job::FeaturedLevels, "LevelTerminal/Tab/Shared"},
                                                   {Job::LocalSaves, "LevelTerminal/Tab/Local"},
                                                   {Job::RecentTab, "LevelTerminal/Tab/Recent"},
                                                   {Job::FavoritesTab, "LevelTerminal/Tab/Favourites"}};
    for (std::size_t i = 0; i < std::size(tabList); ++i) {
        // The term serves as the object's name as well as its label, and the last argument gives
        // the tab the teal face for when it is chosen.
        AddButton(tabs, tabList[i].second, tabList[i].first, Screen::AlwaysOn,
                  Box(178.0f * static_cast<float>(i), 0, 170, 50), tabList[i].second, Tone::Cream, true);
    }
    GameObject& spinner =
        AddImage(content, "Spinner", "ui/kit#spinner", Box(942, 14, 46, 46), kit::kTeal).SceneObject();
    AddAnimator(spinner, Animator::Timing::Unscaled).Clip("Spin", 1).Loop().Rotation({{0, 0}, {1, -360}});
    terminal.spinnyLoadingThing = spinner;

    // The doors' slots down the left
    for (int slot = 0; slot < kTerminalSlots; ++slot) terminal.doors.slots.push_back(AddSlotButton(content, slot));
    AddButton(content, "Clear", Job::ClearCode, Screen::AlwaysOn, Box(14, 500, 230, 48), "LevelTerminal/ClearSlots");
    // Pairs each level with its picture by counting through the enum, which needs its values to
    // run from 0 without gaps. METRO is included as the upper end; a level placed after it would
    // get no sign.
    for (int level = 0; level <= static_cast<int>(LevelName::METRO); ++level) {
        terminal.doors.signs.push_back({static_cast<LevelName>(level), LevelPicture(static_cast<LevelName>(level))});
    }

    // The code screen
    GameObject& codes = AddRect(content, "Codes", Box(kMainLeft, 70, 736, 500));
    terminal.codeScreen = codes;
    Left(kit::Paragraph(kit::Label(codes, "LevelTerminal/CodesHint", kit::kBodyText, Box(20, 10, 700, 64)))).color =
        kit::kMuted;
    terminal.codes.field = AddFieldButton(codes, "Code Field", Job::CodeInputField, Screen::LevelCodesTab,
                                          Box(20, 96, 420, 60), "LevelTerminal/CodeHint", 16);
    AddButton(codes, "Paste", Job::PasteCode, Screen::LevelCodesTab, Box(452, 96, 150, 60), "LevelTerminal/Paste");
    // The tick and the status beside it are notices with empty terms, since their text depends on
    // the code that has been typed.
    terminal.codes.statusCheckmark = AddNotice(codes, "Tick", Job::CodeStatusCheckmark, Screen::LevelCodesTab,
                                               Box(612, 96, 60, 60), "", kit::kTitleText);
    // The tick's text is allowed to carry markup, which the status line is not given here.
    terminal.codes.statusCheckmark->buttonText->markup = true;
    terminal.codes.statusText = AddNotice(codes, "Status", Job::CodeStatusText, Screen::LevelCodesTab,
                                          Box(20, 168, 700, 36), "", kit::kBodyText);
    Left(*terminal.codes.statusText->buttonText);
    Left(kit::Paragraph(kit::Label(codes, "LevelTerminal/SlotsHint", kit::kSmallText, Box(20, 220, 700, 60)))).color =
        kit::kMuted;

    // The lists
    GameObject& lists = AddRect(content, "Lists", Box(kMainLeft, 70, 736, 500));
    // One page with two layouts of the same six entries. It is filled in completely before it is
    // pushed, because the terminal's list receives a copy.
    LevelTerminal::DisplaySlotPageDef page;
    page.screen = Screen::FeaturedLevelTab;
    // Collected here and used near the end, once everything that the tips must cover has been
    // made.
    TipPlaces tips;
    page.grid = AddEntryGrid(lists, true, tips);
    page.list = AddEntryGrid(lists, false, tips);
    terminal.displaySlotDefs.push_back(page);
    // Tall enough for the two lines that say a service is missing.
    kit::Paragraph(*AddNotice(lists, "Empty", Job::EmptyPage, Screen::FeaturedLevelTab, Box(20, 220, 700, 90),
                              "LevelTerminal/EmptyPage")
                        .buttonText);
    terminal.mainRowContainer = lists;

    // Made after the lists, over whose place it opens, and stored at once, because the moderators'
    // part further down needs it.
    terminal.quickInfoPane = AddInfoPane(content, terminal);
    AddButton(content, "Play Now Here", Job::FeaturedPlayNow, Screen::LevelCodesTab, Box(kMainLeft + 20, 300, 220, 56),
              "LevelTerminal/PlayNow", Tone::Teal);

    // Paging along the bottom
    terminal.prevButton =
        AddIconButton(content, "Prev", Job::Prev, Screen::FeaturedLevelTab, {kMainLeft + 250, 530}, "left", 46);
    terminal.nextButton =
        AddIconButton(content, "Next", Job::Next, Screen::FeaturedLevelTab, {kMainLeft + 440, 530}, "right", 46);
    PickableBuildButton& indicator = AddNotice(content, "Page", Job::PageIndicator, Screen::FeaturedLevelTab,
                                               Box(kMainLeft + 300, 530, 136, 46), "", kit::kBodyText);
    // The terminal keeps just the text, not the notice around it, to write the page number into.
    terminal.pageIndicator = indicator.buttonText;

    // The filters, last so that their lists open over the entries
    GameObject& filters = AddRect(content, "Filters", Box(kMainLeft, 70, 736, 100));
    terminal.mainFilterContainer = filters;
    GameObject& types = AddRect(filters, "Types", Box(208, 0, 282, 44));
    // "Challenge" is the long word of the three, and gets the room that it needs to stay legible.
    float typeX = 0;
    // The widths with their gaps add up to the container's: 80 + 4 + 114 + 4 + 80 = 282. All three
    // buttons have the same job and differ in name, label and width. A change to one width has to
    // be matched in the container, or the search field next to it at 498 gets covered.
    for (const auto& [term, width] :
         {std::pair{"InLobby/PartyText", 80.0f}, std::pair{"InLobby/ChallengeModeButtonText", 114.0f},
          std::pair{"LevelTerminal/Filter/AnyType", 80.0f}}) {
        AddButton(types, term, Job::FeaturedModeToggle, Screen::FeaturedLevelTab, Box(typeX, 0, width, 44), term,
                  Tone::Cream, true)
            .buttonText->fontSize = kit::kSmallText;
        typeX += width + 4;
    }
    terminal.advancedSearchBox = AddFieldButton(filters, "Search", Job::FeaturedSearchField, Screen::FeaturedLevelTab,
                                                Box(498, 0, 188, 44), "LevelTerminal/SearchHint", 40);
    terminal.advancedSearchButton =
        AddIconButton(filters, "Erase", Job::FeaturedSearchErase, Screen::FeaturedLevelTab, {692, 0}, "close", 44);
    // This layout has no dropdown for the level type; the three toggles above do that work. Code
    // that reads this reference must expect null.
    terminal.levelTypeDropdown = nullptr;
    // Each row carries its age limit as a number of days; 0 belongs to the entry for any age.
    terminal.dateCutoffDropdown =
        AddDropdown(filters, "Age", Box(0, 52, 200, 44),
                    {{"LevelTerminal/Age/Any", With(&FeaturedDateCutoffDropdownData::days, 0)},
                     {"LevelTerminal/Age/Day", With(&FeaturedDateCutoffDropdownData::days, 1)},
                     {"LevelTerminal/Age/Week", With(&FeaturedDateCutoffDropdownData::days, 7)},
                     {"LevelTerminal/Age/Month", With(&FeaturedDateCutoffDropdownData::days, 30)}});
    terminal.difficultyDropdown =
        AddDropdown(filters, "Difficulty", Box(208, 52, 200, 44),
                    {{"LevelTerminal/Difficulty/Any", With(&FeaturedDifficultyDropdownData::upperLimit, 1.0f)},
                     {"LevelTerminal/Difficulty/Easy", With(&FeaturedDifficultyDropdownData::upperLimit, 1.0f)},
                     {"LevelTerminal/Difficulty/Medium", With(&FeaturedDifficultyDropdownData::upperLimit, 1.0f)},
                     {"LevelTerminal/Difficulty/Hard", With(&FeaturedDifficultyDropdownData::upperLimit, 1.0f)}});
    // Has no term, since its text changes while the terminal runs; the terminal reaches it through
    // showModsTipText.
    PickableBuildButton& mods =
        AddButton(filters, "Modifiers", Job::FeaturedShowMods, Screen::FeaturedLevelTab, Box(416, 52, 200, 44), "");
    mods.buttonText->fontSize = kit::kSmallText;
    terminal.showModsTipText = mods.buttonText;
    GameObject& views = AddRect(filters, "Views", Box(624, 52, 112, 44));
    AddIconButton(views, "Grid", Job::FeaturedViewToggle, Screen::FeaturedLevelTab, {0, 0}, "grid", 44);
    AddIconButton(views, "List", Job::FeaturedViewToggle, Screen::FeaturedLevelTab, {52, 0}, "list", 44);

    // Last of the row, so that its list opens over the others.
    terminal.mainFilterDropdown = AddDropdown(
        filters, "Main Filter", Box(0, 0, 200, 44),
        {{"LevelTerminal/Filter/Newest", Listing(Filter::FilterTypes::Sorted, Filter::UgcTypes::New)},
         {"LevelTerminal/Filter/MostLiked", Listing(Filter::FilterTypes::Trending)},
         {"LevelTerminal/Filter/MostFavourited", Listing(Filter::FilterTypes::Featured)},
         {"LevelTerminal/Filter/Mine", Listing(Filter::FilterTypes::Sorted, Filter::UgcTypes::MyLevel)},
         {"LevelTerminal/Tab/Local", With(&FeaturedSpecialFilter::type, SpecialFilterType::Local)},
         {"LevelTerminal/Tab/Recent", With(&FeaturedSpecialFilter::type, SpecialFilterType::Recent)},
         {"LevelTerminal/Tab/Favourites", With(&FeaturedSpecialFilter::type, SpecialFilterType::Favourites)}});

    // One player's levels, in the filters' place
    GameObject& byPlayer = AddRect(content, "Player Levels", Box(kMainLeft, 70, 736, 52));
    terminal.playerLevelsHeader = byPlayer;
    AddButton(byPlayer, "Back", Job::FeaturedPlayerLevelsBack, Screen::FeaturedLevelTab, Box(0, 0, 150, 48),
              "LevelTerminal/PlayerLevelsBack");
    Left(kit::Label(byPlayer, "LevelTerminal/PlayerLevelsTitle", kit::kBodyText, Box(170, 0, 170, 48))).color =
        kit::kMuted;
    // Built shown, as the dialogs are, so that the book takes its button in; the terminal hides it until it is used.
    terminal.playerLevelsName = AddAuthor(byPlayer, Box(340, 6, 396, 36), kit::kBodyText);

    // The entries' tips, over everything
    GameObject& tipLayer = AddRect(content, "Tips", Placement::Fill());
    for (std::size_t i = 0; i < tips.size(); ++i)
        AddEntryTip(tipLayer, *tips[i].first, tips[i].second, static_cast<int>(i));

    // The dialogs stand in the middle, over everything of the browser, which they hide; low enough that their close
    // buttons stay clear of the notices in the screen's corner.
    AddTerminalDialogs(content, terminal, Box((kTerminalPixels.x - 728) / 2, 100, 728, 452));
    // Comes after the pane was stored, since the pane is dereferenced here. Being later than the
    // dialogs, this part draws over them.
    AddTerminalAdmin(content, terminal, *terminal.quickInfoPane);

    // Without a connection only this device's levels can be listed
    GameObject& restricted = AddRect(root, "Restricted", Box(kMainLeft, 170, 736, 200));
    terminal.featuredRestrictedMessageRect = restricted;
    GameObject& offline = AddRect(restricted, "Offline", Placement::Fill());
    kit::Icon(offline, "globe", Box(334, 0, 68, 68), kit::kMuted);
    kit::Paragraph(kit::Label(offline, "LevelTerminal/NotConnected", kit::kBodyText, Box(40, 80, 656, 80)));
    terminal.featuredNotConnectedMessage = offline;

    // Everywhere but on the host's view
    GameObject& locked = AddRect(root, "Locked", Placement::Fill({40, 96, 40, 30}));
    terminal.lockedNotice = locked;
    kit::Icon(locked, "lock", Placement::Centered({0, 60}, {96, 96}));
    AddNotice(locked, "Notice", Job::TerminalLocked, Screen::AlwaysOn, Placement::Centered({0, -50}, {700, 60}),
              "LevelTerminal/Locked");
}

}  // namespace

// Places the prop in the world, in world units and not canvas pixels. A player who uses it is
// taken to the terminal's page through GameRuleProp, so the desk needs no reference to the
// terminal built above.
void AddTerminalDesk(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Terminal Desk", position);
    root.SetLayer(layers::kDefault);
    auto& prop = root.AddComponent<GameRuleProp>();
    prop.targetPage = PageTypes::SecondComputerTerminal;
    prop.audioString = "UI_Terminal_Open";
    prop.hintTerm = "InLobby/Terminal/HowToUse";
    prop.spriteRenderer = AddSprite(root, "hub/terminal#desk", {0, 1.3f}, sorting::kBackground1, 1);
    // The box is centred 0.9 above the root and is 1.8 tall, so it starts exactly at the given
    // position, which is therefore the foot of the desk.
    AddBoxTrigger(root, {2.4f, 1.8f}, {0, 0.9f});
}

// Has to be called before anything asks for the template SecondHubTerminal, because the name is
// the sole link to the builder, which is private to this file.
void RegisterHubTerminal() { Templates::Register("SecondHubTerminal", BuildHubTerminal); }

}  // namespace tarnwick
