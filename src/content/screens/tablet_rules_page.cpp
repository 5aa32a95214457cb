/*
 * Builds the tablet's rules screen: a main page with the preset and the match rules, and pages for
 * points, modifiers and blocks, held together by one subdialog controller. Presses go from the
 * keys to the screen, the block list or a point widget, which keep references to the parts made
 * here. Many controls that change rules are gathered in the screen's clientDisableGroups, while
 * keys that only lead to a page stay out. The modifier list is built once and shared with a second
 * screen, so its scroller must be filled in before that screen is built.
 */
#include "content/screens/tablet_screens.h"

#include <functional>
#include <map>
#include "content/items/item_table.h"
#include "content/screens/kit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_order_for_tablet_ui.h"
#include "game/core/enum_names.h"
#include "game/rules/rule_rows.h"
#include "game/tablet/mobile_block_controls.h"
#include "game/tablet/modifier_rows.h"
#include "game/tablet/tablet_block_list.h"
#include "game/tablet/tablet_in_game_mods_screen.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_point_widget.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_simple_scroll.h"
#include "game/tablet/tablet_styled_object.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_toggles.h"

namespace tarnwick::tablet_screens {
namespace {

struct PointLine {
    PointBlockType type;
    const char* term;
};

/// A page with a back key, for the screen's subdialogs.
GameObject& SubPage(GameObject& pages, TabletRulesScreen& screen, std::string name) {
    // The back key reaches 60 down from the page's top, 2 of offset and 58 of height, which is why
    // the pages made with this start their own content at 66. OnPressBack gets no cursor from
    // here.
    GameObject& page = AddRect(pages, std::move(name));
    Key(page, "Back", "Tablet/BackToRules", Placement::Corner(align::kTopLeft, {10, -2}, {240, 58}),
        ButtonType::Transparent, "ui/icons#back")
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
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
    // Places along the 455 wide row: the name ends at 130 (455 - 325), minus covers 134 to 178,
    // the bar 182 to 292, plus 296 to 340 and the tick box 371 to 415. The gaps between the keys
    // are just 4, so a wider key runs into its neighbour.
    widget.blockName = Label(row, "Name", described.term, tablet_kit::kTextSize - 4, Placement::Fill({14, 4, 325, 6}));
    widget.blockName->GetComponent<Text>()->alignment = align::kLeft;
    widget.blockName->GetComponent<Text>()->bestFit = true;
    tablet_kit::IconKey(row, "Minus", "ui/icons#minus", Placement::Corner(align::kLeft, {134, 0}, {44, 42}))
        .onClick.Connect(widget, [&widget](Ref<PickCursor>) { widget.OnPlusButtonClicked(false); });
    TabletButton& bar =
        Key(row, "Bar", "", Placement::Corner(align::kLeft, {182, 0}, {110, 42}), ButtonType::Transparent);
    bar.onClick.Connect(widget, [&widget](Ref<PickCursor>) { widget.OnClickButton(); });
    widget.pointBarButton = bar;
    GameObject& face = bar.SceneObject();
    kit::Well(face, "Frame", Placement::Fill({2, 4, 2, 4}));
    Image& fill = AddImage(face, "Fill", "ui/kit#rounded", Placement::Fill({7, 9, 7, 9}), kit::kTeal.WithAlpha(0.6f));
    fill.fill = Image::Fill::FromLeft;
    fill.artScale = 0.4f;
    widget.blockImage = fill;
    widget.crossedOutImage = kit::Icon(face, "close", Placement::Centered({0, 0}, {34, 34}), kit::kPlum).SceneObject();
    // The key's own label was made before the frame, the fill and the cross, and would be drawn
    // beneath them. Moving it to the last index puts it on top: with four children that is index
    // 3.
    widget.pointValText = bar.GetComponentInChildren<TabletTextLabel>();
    // The worth is written over the bar.
    widget.pointValText->SceneObject().SetSiblingIndex(static_cast<int>(face.Children().size()) - 1);
    tablet_kit::IconKey(row, "Plus", "ui/icons#plus", Placement::Corner(align::kLeft, {296, 0}, {44, 42}))
        .onClick.Connect(widget, [&widget](Ref<PickCursor>) { widget.OnPlusButtonClicked(true); });
    GameObject& always = AddRect(row, "Always", Placement::Corner(align::kRight, {-40, 0}, {44, 42}));
    // This group holds just the tick box, so the box can be switched off while minus, bar and plus
    // still work. The grid as a whole has another group, made in BuildPointPage.
    widget.alwaysAwardCheckboxDisableGroup = always.AddComponent<TabletDisableGroup>();
    TabletCheckbox& checkbox = Checkbox(always, "Box", Placement::Fill());
    checkbox.onValueChange.Connect(widget, [&widget] { widget.OnAlwaysAwardValueChange(); });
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
        .onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickAlwaysAwardHint(cursor); });
    TabletButton& reset = Key(keys, "Reset", "Tablet/ResetPage", Placement::Sized(200, 56), ButtonType::Dangerous);
    reset.onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickResetPointsPage(cursor); });
    // Reset and the grid get a group each instead of one on the page, so the back key and the hint
    // stay usable when these are switched off.
    screen.clientDisableGroups.push_back(reset.SceneObject().AddComponent<TabletDisableGroup>());
    GameObject& rows = AddRect(page, "Rows", Placement::Fill({30, 66, 30, 0}));
    AddGrid(rows, {455, 52}, {14, 6}, 2);
    screen.clientDisableGroups.push_back(rows.AddComponent<TabletDisableGroup>());
    using enum PointBlockType;
    const PointLine kRows[] = {
        {Win, "Scoreboard/pointType/goal"},           {SoloWin, "Scoreboard/pointType/solo"},
        {WinDead, "Scoreboard/pointType/postmortem"}, {First, "Scoreboard/pointType/first"},
        {Second, "Scoreboard/pointType/second"},      {Third, "Scoreboard/pointType/third"},
        {Fourth, "Scoreboard/pointType/fourth"},      {Trap, "Scoreboard/pointType/trap"},
        {Comeback, "Scoreboard/pointType/comeback"},  {Coin, "Scoreboard/pointType/coin"},
    };
    for (const PointLine& described : kRows) BuildPointRow(rows, screen, described);
}

// Gives the first sprite that is set, passing over null entries and art without a sprite, or an
// empty Sprite when there is none. The item must have a pickableBlock, which the listed check in
// BuildBlockPage sees to.
Sprite FirstArt(const Placeable& item) {
    for (const auto& art : item.pickableBlock->artSprites) {
        if (art && art->sprite) return art->sprite;
    }
    return {};
}

/// The block's picture, from the art that the book shows: its first, unless other items start with the same mount or
/// rail, when its largest (the blade, the ball) tells it apart.
Sprite PictureOf(const Placeable& item, const std::map<std::string, int>& firstArtUses) {
    // The map must hold the first art of each item passed here, since at() throws on a missing
    // name; an item without art returns before the lookup. A count of 1 means that the first art
    // is this item's alone.
    const Sprite first = FirstArt(item);
    if (!first || firstArtUses.at(first.Name()) < 2) return first;
    Sprite largest;
    float largestArea = 0;
    for (const auto& art : item.pickableBlock->artSprites) {
        if (!art || !art->sprite) continue;
        // The scale's x is used for both sides. Art of 2 by 1 at scale 0.5 counts as 1 by 0.5,
        // area 0.5, and loses to art of 1 by 1 at scale 1. On a tie the earlier art stays, because
        // the comparison is strict.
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
    // The 1.0 keeps small art from being enlarged. A picture of 1 by 1 gives 46 by 46 with fit 1
    // and stands at (36, -18); one of 3 by 1 gives 138 by 46, fit 90 / 138, and becomes 90 by 30
    // at (14, -26). Without a picture the natural size is the box, so the fit is 1.
    const float fit = std::min({1.0f, kBox.x / natural.x, kBox.y / natural.y});
    const Vec2 size = natural * fit;
    return Placement::Corner(align::kTopLeft, kCorner + Vec2{(kBox.x - size.x) / 2, -(kBox.y - size.y) / 2}, size);
}

// Makes one card and hands it to the list. Later children lie over earlier ones, so the outlines
// come before the picture, the cross after it, and the tooltip last. firstArtUses must already be
// complete, as it decides which picture is taken.
void BuildBlockEntry(GameObject& grid, TabletBlockList& list, Placeable& item,
                     const std::map<std::string, int>& firstArtUses) {
    PickableBlock& pickable = *item.pickableBlock;
    // The index has to be ensured before it is copied into blockIndex below.
    pickable.EnsureSerializeIndex();
    Image& card = AddImage(grid, item.name, "ui/tablet#line", Placement::Sized(222, 110));
    GameObject& object = card.SceneObject();
    auto& entry = object.AddComponent<TabletBlock>();
    entry.block = item;
    entry.blockIndex = pickable.blockSerializeIndex;
    TabletButton& button = Key(object, "Pick", "", Placement::Fill(), ButtonType::Transparent);
    button.onClick.Connect(list, [&list, self = Ref<TabletBlock>(entry)](Ref<PickCursor>) { list.Select(self); });
    entry.button = button;
    // Both outlines reach past the card, by 3 here and by 5 for the chosen one, so on a card that
    // is changed and chosen at once a rim of 2 shows the chosen colour alone.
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
    // At 28 from the left and 62 wide, the cross has its middle at 59, which is also the middle of
    // the 90 wide picture box starting at 14. It therefore suits pictures of different widths.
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
    kit::Label(tip.SceneObject(), "Items/" + item.name, tablet_kit::kSmallTextSize, Placement::Fill({8, 2, 8, 2}))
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
    // One group covers the whole row of keys. Back, the pager, the hide key and the shares box are
    // outside it, so looking through the blocks goes on working when the row is switched off.
    screen.clientDisableGroups.push_back(keys.AddComponent<TabletDisableGroup>());
    const auto key = [&](std::string name, const char* term, const std::string& icon, float width,
                         std::function<void()> action) -> TabletButton& {
        // An icon is used only along with a term; both calls below give an empty icon and take the
        // plain branch. Just one branch runs, so name is moved from once.
        TabletButton& made = icon.empty() || !term[0] ? Key(keys, std::move(name), term, Placement::Sized(width, 56))
                                                      : Key(keys, std::move(name), term, Placement::Sized(width, 56),
                                                            ButtonType::Simple, icon);
        made.onClick.Connect(list, [action](Ref<PickCursor>) { action(); });
        return made;
    };
    key("AllOn", "Tablet/AllOn", "", 150, [&list] { list.OnClickFilterAll(); });
    list.disabledButtonText = key("AllOff", "RuleBook/Presets/DisableAll", "", 150, [&list] {
                                  list.OnClickFilterNone();
                              }).GetComponentInChildren<TabletTextLabel>();
    tablet_kit::IconKey(keys, "Less", "ui/icons#minus", Placement::Sized(60, 56))
        .onClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickEverythingMinus(); });
    tablet_kit::IconKey(keys, "More", "ui/icons#plus", Placement::Sized(60, 56))
        .onClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickEverythingPlus(); });
    tablet_kit::IconKey(keys, "Dice", "ui/tablet#dice", Placement::Sized(60, 56))
        .onClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickRandomize(); });

    // The 66 at the top clears the back key and the row of keys, and the 60 at the bottom clears
    // the pager, which reaches up to 58. Four cards of 222 with gaps of 12 are 924 wide.
    GameObject& grid = AddRect(page, "Grid", Placement::Fill({20, 66, 20, 60}));
    AddGrid(grid, {222, 110}, {12, 8}, 4);
    grid.AddComponent<MobileBlockControls>().tabletBlockList = list;
    // Set pieces, items with a filter override and items without a pickable block get no card. The
    // code that follows relies on the last test: FirstArt, PictureOf and BuildBlockEntry all
    // dereference pickableBlock.
    const auto listed = [](const Placeable& item) {
        return !item.isSetPiece && item.filterOverride.empty() && item.pickableBlock;
    };
    auto& order = page.AddComponent<PlaceableOrderForTabletUi>();
    // The items are gone through twice: first to choose them and count how often each first sprite
    // occurs, then to build the cards. The counts must be final before the first card is made, or
    // the first item with a shared mount would still look like the only one and show the mount.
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
    list.prevButton->onClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickPreviousPage(); });
    list.nextButton =
        tablet_kit::IconKey(pager, "Next", "ui/icons#right", Placement::Corner(align::kRight, {0, 0}, {60, 54}));
    list.nextButton->onClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickNextPage(); });
    list.pageLabel = Label(pager, "Page", "", tablet_kit::kTextSize, Placement::Fill({70, 0, 70, 0}));

    list.hideDisabledButton = Key(page, "HideOff", "RuleBook/Presets/HideDisabled",
                                  Placement::Corner(align::kBottomLeft, {20, 2}, {250, 54}), ButtonType::Transparent);
    list.hideDisabledButton->clickSound = "UI_Tablet_PointsSettings_Disabled_Hide";
    list.hideDisabledButton->onClick.Connect(list, [&list](Ref<PickCursor>) { list.OnClickToggleHideDisabled(); });
    list.hideDisabledButtonText = list.hideDisabledButton->GetComponentInChildren<TabletTextLabel>();
    TabletCheckbox& shares = tablet_kit::Checkbox(page, "Shares", "Tablet/ShowShares",
                                                  Placement::Corner(align::kBottomRight, {-20, 2}, {190, 54}));
    shares.onValueChange.Connect(list, [&list, &shares] { list.ShowAdvancedProbabilities(shares.Value()); });
}

/// In a level the modifier list moves here, to a screen of its own.
void BuildInGameModsScreen(Parts& parts, const TabletSimpleScroll& rulesScroller) {
    auto& screen = AddScreen<TabletInGameModsScreen>(parts, "InGameModsScreen");
    parts.tablet.inGameModsScreen = screen;
    tablet_kit::Header(screen, "Modifiers/ModifiersTitle");
    // The list keeps the place below its page's top row, which here lies under the title.
    GameObject& holder = AddRect(screen.SceneObject(), "Modifiers", Placement::Fill({20, 16, 20, 16}));
    // The holder starts 16 below the screen's top and the list keeps its own 70, so the list
    // begins at 86, the height at which the rules screen's pages begin.
    parts.tablet.inGameModifiersContainer = holder;
    auto& scroller = holder.AddComponent<TabletSimpleScroll>();
    // Both scrollers point to the same contents and container, so this one works on the list once
    // it has moved here. The values are taken over at build time; a later change to the other
    // scroller's amount does not reach this one.
    scroller.scrollContents = rulesScroller.scrollContents;
    scroller.scrollContainer = rulesScroller.scrollContainer;
    scroller.scrollAmount = rulesScroller.scrollAmount;
    scroller.scrollSpeed = rulesScroller.scrollSpeed;
    screen.settingsScroller = scroller;
}

}  // namespace

// The modal overlay must exist already, since it and the screen are given references to each
// other. The subdialog controller is made before the pages, because its object is their parent.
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
    // Two keys of 146 and a gap of 10 are 302 wide, exactly the 350 wide card less 24 on each
    // side. Four lines of 58 with gaps of 10 are 262 high, exactly the height of this box. The
    // eight keys below fill it, so a ninth needs a new layout.
    AddGrid(presetKeys, {146, 58}, {10, 10}, 2);
    // Whoever may not change the rules can still look at every page.
    const auto presetKey = [&](std::string name, const char* term, ButtonType type, std::string icon,
                               std::function<void()> action) {
        TabletButton& key = Key(presetKeys, std::move(name), term, Placement::Sized(146, 58), type, icon);
        key.onClick.Connect(screen, [action](Ref<PickCursor>) { action(); });
        // Each of these keys has its own group because they share the grid with the page keys; one
        // group on the grid would switch those off too.
        screen.clientDisableGroups.push_back(key.SceneObject().AddComponent<TabletDisableGroup>());
    };
    const auto pageKey = [&](std::string name, const char* term, std::function<void()> action) {
        Key(presetKeys, std::move(name), term, Placement::Sized(146, 58), ButtonType::Simple)
            .onClick.Connect(screen, [action](Ref<PickCursor>) { action(); });
    };
    presetKey("Previous", "Tablet/PreviousPreset", ButtonType::Transparent, "ui/icons#left",
              [&screen] { screen.OnClickNextPreset(-1); });
    presetKey("Next", "Tablet/NextPreset", ButtonType::Transparent, "ui/icons#right",
              [&screen] { screen.OnClickNextPreset(1); });
    presetKey("Load", "Tablet/LoadPreset", ButtonType::Transparent, "ui/icons#search",
              [&screen] { screen.OnClickLoadRuleset(); });
    presetKey("Save", "Tablet/SavePreset", ButtonType::Transparent, "ui/icons#star",
              [&screen] { screen.OnClickSaveRuleset(); });
    // The subdialog is read when the key is pressed. At this point it is not yet set, as
    // BuildPointPage runs further down; the same holds for the Items key and BuildBlockPage.
    pageKey("Points", "Tablet/Points", [&screen] { screen.EnterSubdialog(screen.pointSettingsSubdialog); });
    // This goes through the tablet, which holds both containers the modifier list can stand in.
    // The handler captures the tablet itself, so it does not depend on parts after the build.
    pageKey("Modifiers", "Modifiers/ModifiersTitle", [&tablet = parts.tablet] { tablet.GotoModifiers(); });
    pageKey("Items", "Tablet/Items", [&screen] { screen.EnterSubdialog(screen.blockSettingsSubdialog); });
    presetKey("Reset", "Tablet/ResetRules", ButtonType::Dangerous, "", [&screen] { screen.OnClickResetRuleset(); });

    GameObject& ruleLines = AddRect(main, "Lines", Placement::Corner(align::kTopRight, {-6, -4}, {590, 470}));
    // The group takes in the rule lines and the reset row, a child of the same column, so that
    // reset key needs no group of its own.
    auto& lineGroup = ruleLines.AddComponent<TabletDisableGroup>();
    screen.clientDisableGroups.push_back(lineGroup);
    AddColumn(ruleLines, 3, align::kTop);
    for (const RuleRow& row : RuleRow::All()) {
        TabletButton* key = nullptr;
        // SettingLine hands back the line's key through the pointer and must set it, as it is
        // dereferenced right after. The match rules are added to screen.lines here and the
        // modifiers further down, so both kinds share one list.
        screen.lines.emplace_back(row.rule, tablet_kit::SettingLine(ruleLines, row.name, row.titleTerm, &key));
        // The key's parent is the line, which gets its size here. Eight lines of 50 with gaps of 3
        // and the reset row of 42 take 8 * 53 + 42 = 466 of the 470 there are.
        UiRect::Of(*key->SceneObject().Parent()).SetPlacement(Placement::Sized(584, 50));
        key->onClick.Connect(screen, [&screen, rule = row.rule](Ref<PickCursor>) { screen.OpenModalOverlay(rule); });
    }
    GameObject& resetRow = AddRect(ruleLines, "ResetRow", Placement::Sized(584, 42));
    Key(resetRow, "Reset", "Tablet/ResetPage", Placement::Corner(align::kRight, {0, 0}, {190, 42}),
        ButtonType::Dangerous)
        .onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickResetGameRulesPage(cursor); });

    // The modifiers, in a list that scrolls.
    GameObject& mods = AddRect(pages, "ModifierPage");
    screen.modifierSettingsSubdialog = UiRect::Of(mods);
    GameObject& top = AddRect(mods, "Top", Placement::Top(62, 0, 10));
    Key(top, "Back", "Tablet/BackToRules", Placement::Corner(align::kLeft, {10, 0}, {240, 58}), ButtonType::Transparent,
        "ui/icons#back")
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    TabletButton& randomize =
        Key(top, "Randomize", "Tablet/Randomize", Placement::Corner(align::kRight, {-10, 0}, {260, 58}),
            ButtonType::Simple, "ui/tablet#dice");
    randomize.onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickRandomizeModifiers(); });
    screen.clientDisableGroups.push_back(randomize.SceneObject().AddComponent<TabletDisableGroup>());
    TabletButton& resetMods = Key(top, "Reset", "Tablet/ResetPage",
                                  Placement::Corner(align::kRight, {-280, 0}, {200, 58}), ButtonType::Dangerous);
    resetMods.onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickResetModifiersPage(); });
    screen.clientDisableGroups.push_back(resetMods.SceneObject().AddComponent<TabletDisableGroup>());
    GameObject& list = AddRect(mods, "List", Placement::Fill({0, 70, 0, 0}));
    list.AddComponent<ClipMask>();
    parts.tablet.modifiersContainer = list;
    // The list is the window that clips; the contents hang from its top edge, span its width and
    // grow in height with their lines, so the 100 is only a first value.
    GameObject& contents = AddRect(list, "Contents", {{0, 1}, {1, 1}, align::kTop, {0, 0}, {0, 100}});
    AddColumn(contents, 5, align::kTop);
    AddSizeToFit(contents, false, true);
    // The group sits on the list and not on the page, so it goes along when the list moves to the
    // other screen. Randomize and Reset stay behind on the page and have groups of their own. The
    // screen holds this one twice, by name and among the client groups.
    auto& modGroup = list.AddComponent<TabletDisableGroup>();
    screen.modifierDisableGroup = modGroup;
    screen.clientDisableGroups.push_back(modGroup);
    for (const ModifierRow& row : ModifierRow::All()) {
        TabletButton* key = nullptr;
        screen.lines.emplace_back(row.rule, tablet_kit::SettingLine(contents, row.key, row.titleTerm, &key));
        UiRect::Of(*key->SceneObject().Parent()).SetPlacement(Placement::Sized(900, 52));
        key->onClick.Connect(screen, [&screen, rule = row.rule](Ref<PickCursor>) { screen.OpenModalOverlay(rule); });
    }
    // What the tree house does with them.
    const auto treehouseLine = [&](std::string name, const char* term) -> TabletCheckbox& {
        // The box is returned, not the line, so a caller that adds to the line reaches it as the
        // box's parent, as the hint key does below.
        Image& line = AddImage(contents, std::move(name), "ui/tablet#line", Placement::Sized(900, 52));
        Label(line.SceneObject(), "Name", term, tablet_kit::kTextSize, Placement::Fill({20, 4, 300, 6}))
            .GetComponent<Text>()
            ->alignment = align::kLeft;
        return Checkbox(line.SceneObject(), "Box", Placement::Corner(align::kRight, {-20, 0}, {44, 42}));
    };
    TabletCheckbox& preview = treehouseLine("PreviewInTreehouse", "Modifiers/PreviewInTreehouse");
    preview.onValueChange.Connect(screen, [&screen] { screen.OnTogglePreviewModsInTreehouse(); });
    screen.previewModifiersToggle = preview;
    TabletCheckbox& force = treehouseLine("KeepRoomModifiers", "Modifiers/DoNotLoadLevelSpecificModifiers");
    force.onValueChange.Connect(screen, [&screen] { screen.OnToggleForceLobbyModifiers(); });
    screen.forceLobbyModifiersToggle = force;
    tablet_kit::IconKey(*force.SceneObject().Parent(), "Hint", "ui/tablet#question",
                        Placement::Corner(align::kRight, {-80, 0}, {48, 44}), ButtonType::Transparent)
        .onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickLobbyModifiersHint(cursor); });

    auto& scroller = mods.AddComponent<TabletSimpleScroll>();
    scroller.scrollContents = UiRect::Of(contents);
    scroller.scrollContainer = UiRect::Of(list);
    // One line of 52 and the column's spacing of 5 make 57, so the amount matches the distance
    // from one line to the next; a change to either should be carried over here.
    scroller.scrollAmount = 57;
    scroller.scrollSpeed = {{0, 0}, {1, 10}, {100, 1000}};
    screen.modifierSettingsScroller = scroller;

    BuildPointPage(pages, screen);
    BuildBlockPage(pages, screen);
    // This comes after the scroller has been filled in, because the other screen takes over its
    // references and values on the spot.
    BuildInGameModsScreen(parts, scroller);

    // The message hangs on the screen and not on a page, so it keeps its place while the pages
    // change.
    screen.hostControlMessage =
        Label(object, "HostControls", "Tablet/HostControls", tablet_kit::kSmallTextSize,
              Placement::Corner(align::kTopRight, {-30, -34}, {360, 34}), TabletTextLabel::LabelType::Subtitle)
            .SceneObject();
}

}  // namespace tarnwick::tablet_screens
