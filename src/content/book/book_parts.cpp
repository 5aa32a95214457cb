/*
 * Builds the parts of the interface's book: a binding that rises into view, sheets that fold over
 * its rings, item slots, arrows, plates and tabs, and screens that rise on their own. AddBinding
 * has to come first, because AddSheet hangs its sheets on the pageHolder made there, and
 * AddItemSheets calls AddSheet. Animator parameters drive the movement: "PageState" turns a sheet,
 * "On" raises the binding and "Up" a screen; a sheet's clips call back into its InventoryPage to
 * show and hide paper and content. Sizes are in world units, and what lies on a canvas is
 * converted to pixels.
 */
#include "content/book/book_parts.h"

#include "content/items/item_table.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/crumbling_block.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/browser/pickable_network_button.h"
#include "game/core/layers.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/page_button_panel.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/cursors/pickable_button_languages.h"
#include "game/hub/pickable_customization_button.h"
#include "game/hub/pickable_main_menu_button.h"
#include "game/input/keyboard_only_input_module.h"
#include "game/match/freeplay_mode_switch_button.h"
#include "game/match/freeplay_play_level_button.h"
#include "game/tablet/pickable_keyboard_binding.h"
#include "game/tablet/pickable_option_button.h"
#include "game/tablet/pickable_stat_buttons.h"
#include "game/tablet/screen_fitters.h"

namespace tarnwick::book {
namespace {

// Used both for a canvas's size in pixels and for its scale, so a sheet's canvas covers exactly
// the sheet.
constexpr float kPixelsPerUnit = 48;
/// Below the bottom of the interface camera's view.
constexpr float kLowered = -16;
// The limit that ItemGrid keeps by adding rows, so the page types counted up from InventoryPage1
// never go past nine.
constexpr int kMostItemSheets = 9;
// The item grid: two columns between the heading and the arrows, three rows unless nine sheets need more.
constexpr float kItemColumn = 2.45f;
// Measured down from the sheet's top edge; At() makes it negative.
constexpr float kGridTop = 1.25f;
// Shared out among the rows: three rows are 3.2 apart, four rows 2.4.
constexpr float kGridHeight = 9.6f;
constexpr int kFewestRows = 3;

// Shares the items out over the sheets. All sheets use the same grid, so one item too many makes
// every slot lower.
struct ItemGrid {
    int rows = kFewestRows;

    // Three rows hold 6 items a sheet and 54 on nine sheets, so a 55th item makes it four rows,
    // with room for 72. With no items it stays at three.
    explicit ItemGrid(int items) {
        while (rows * 2 * kMostItemSheets < items) ++rows;
    }
    int PerSheet() const { return rows * 2; }
    float Step() const { return kGridHeight / static_cast<float>(rows); }
    // Slightly smaller than the distance between places, which leaves gaps: 0.2 between rows and
    // 0.4 between columns.
    Vec2 Slot() const { return {4.5f, Step() - 0.2f}; }
    // Counts left to right, then down; the integer division gives the row and the 0.5 its middle.
    // With three rows, place 3 is the right of the second row: x = 2.45, y = -1.25 - 3.2 * 1.5 =
    // -6.05.
    Vec2 At(int place) const {
        return {place % 2 == 0 ? -kItemColumn : kItemColumn,
                -kGridTop - Step() * (0.5f + static_cast<float>(place / 2))};
    }
};

// The order sorts within kUI1, from the cover at -400 through the tabs at -395 and the slots at 0
// to the rings at 100. A new part needs a number that fits between its neighbours.
SpriteRenderer& AddSliced(GameObject& parent, const std::string& symbol, Vec2 position, Vec2 size, int order = 0) {
    SpriteRenderer& sprite = AddSprite(parent, "book/book#" + symbol, position, sorting::kUI1, order);
    sprite.drawMode = SpriteRenderer::DrawMode::Sliced;
    sprite.size = size;
    return sprite;
}

/// A sheet folds up over the rings as it turns, and down again as it is turned back.
Ref<Animator> AnimateSheet(InventoryPage& page) {
    using enum InventoryPage::State;
    // Content comes and goes at half of this, 0.12 s, when the sheet is partly folded.
    constexpr float kTurn = 0.24f;
    // Compares the "PageState" parameter with a state. From "Ahead" a sheet can go straight to
    // "Turned" without folding, which suits a jump over several pages. "Turning" always runs to
    // its end, while "Opening" can be reversed midway.
    const auto state = [](InventoryPage::State wanted) { return when::Equal("PageState", wanted); };
    return AddAnimator(page.SceneObject(), Animator::Timing::Unscaled)
        .Clip("Ahead")
        .OnEnter(page, &InventoryPage::ShowPage)
        .OnEnter(page, &InventoryPage::HideContent)
        .To("Open", {state(Open)})
        .To("Turned", {state(Turned)})
        .Clip("Open")
        .OnEnter(page, &InventoryPage::ShowPage)
        .OnEnter(page, &InventoryPage::ShowContent)
        .To("Turning", {state(Turned)})
        .To("Ahead", {state(Ahead)})
        .Clip("Turning", kTurn)
        .ScaleY({{0, 1}, {kTurn, 0}}, Ease::In)
        .Event(kTurn / 2, page, &InventoryPage::HideContent)
        .Event(kTurn, page, &InventoryPage::HidePage)
        .Then("Turned")
        .Clip("Turned")
        // Hiding the content shows the paper, so the paper goes last.
        .OnEnter(page, &InventoryPage::HideContent)
        .OnEnter(page, &InventoryPage::HidePage)
        .To("Opening", {state(Open)})
        .To("Ahead", {state(Ahead)})
        .Clip("Opening", kTurn)
        .ScaleY({{0, 0}, {kTurn, 1}}, Ease::Out)
        .OnEnter(page, &InventoryPage::ShowPage)
        .Event(kTurn / 2, page, &InventoryPage::ShowContent)
        .Then("Open")
        .To("Turning", {state(Turned)})
        .To("Ahead", {state(Ahead)});
}

/// `On` raises what it moves, and its absence lowers it out of view.
Ref<Animator> AnimateRaise(GameObject& moved, const char* parameter) {
    // "Rising" leads only to "Up", so switching off during the rise takes effect once it is
    // finished. "Lowering" can be broken off: switching on again leads to "Rising" at once.
    return AddAnimator(moved, Animator::Timing::Unscaled)
        .Clip("Down")
        .Y({{0, kLowered}})
        .To("Rising", {when::On(parameter)})
        .Clip("Rising", 0.36f)
        .Y({{0, kLowered}, {0.36f, 0}}, Ease::Back)
        .Then("Up")
        .Clip("Up")
        .To("Lowering", {when::Off(parameter)})
        .Clip("Lowering", 0.24f)
        .Y({{0, 0}, {0.24f, kLowered}}, Ease::In)
        .Then("Down")
        .To("Rising", {when::On(parameter)});
}

// Keeps the order of AllItems(), which is thus the order on the sheets.
std::vector<Ref<Placeable>> BookItems() {
    std::vector<Ref<Placeable>> items;
    for (const auto& item : AllItems()) {
        // The test for pickableBlock is needed because AddItem dereferences it.
        if (!item->isSetPiece && item->filterOverride.empty() && item->pickableBlock) items.push_back(item);
    }
    return items;
}

/// Buttons down the right of a crumbling block's slot that offer it whole or cracked once or twice, each showing the
/// block as it would come.
void AddDamageButtons(InventoryPage& sheet, PickableBlock& block, Vec2 at, Vec2 slot) {
    const auto crumbling = block.placeablePrefab->GetComponent<CrumblingBlock>();
    // A block that does not crumble, or has no art for the setter to work on, keeps its slot to
    // itself.
    if (!crumbling || block.artSprites.empty()) return;
    auto& setter = block.artSprites.front()->SceneObject().AddComponent<CrumbleBlockDamageLevelSetter>();
    setter.pickableBlock = block;
    setter.spriteRenderer = block.artSprites.front();
    // The block steps aside for them.
    GameObject& picture = block.SceneObject();
    // Replaces the position that AddItem gave the picture, and below multiplies its scale: one
    // already shrunk to 0.8 ends at 0.68. It therefore has to run after AddItem has set both.
    picture.SetLocalPosition(at - Vec2(0.45f, 0));
    picture.SetLocalScale(picture.LocalScale().x * 0.85f);
    // Hangs on the sheet rather than on the picture, so the picture's scale does not shrink the
    // buttons.
    GameObject& column = sheet.SceneObject().AddChild("Damage Buttons", at + Vec2(slot.x / 2 - 0.6f, 0));
    auto& buttons = column.AddComponent<InventoryDamageButtons>();
    buttons.damageLevelSetters.emplace_back(setter);
    // Three buttons have to fit the slot's height. With three rows a slot is 3.0 high and the step
    // is 0.9; with four it is 2.2 high and the step drops to about 0.63.
    const float step = std::min(0.9f, (slot.y - 0.3f) / 3);
    for (int damage = 0; damage < 3; ++damage) {
        // Damage 0 stands at the top, 1 in the middle and 2 at the bottom.
        GameObject& spot =
            column.AddChild("Damage " + std::to_string(damage), {0, step * static_cast<float>(1 - damage)});
        auto& button = spot.AddComponent<GenericButton>();
        button.sprite = AddSprite(spot, "items/crumbling#damage_button", {}, sorting::kUI1, 2);
        button.sprite->SceneObject().SetLocalScale(step / 0.75f);
        GameObject& look =
            AddSprite(spot, crumbling->artReference.ForLevel(damage), {}, sorting::kUI1, 3).SceneObject();
        // Button and block shrink in proportion to the step: at 0.9 their scales are 1.2 and 0.36.
        look.SetLocalScale(0.3f * step / 0.75f);
        // As wide and high as the step, so neighbouring buttons touch but never overlap.
        button.pickColliders.emplace_back(AddBoxTrigger(spot, Vec2(step, step)));
        button.hoverSoundEvent = "UI_Notebook_DefaultHoverButton";
        button.clickSoundEvent = "UI_InGame_Inventory_Arrow";
        // `damage` is captured by value because the loop variable is gone by the time of a click;
        // `buttons` is a component that stays on the column.
        button.onClick.Connect(buttons, [&buttons, damage] { buttons.OnSetDamageLevel(damage); });
    }
}

void AddItem(InventoryPage& sheet, const Placeable& item, const ItemGrid& grid, int place, bool inHub) {
    const Vec2 at = grid.At(place);
    const Vec2 slot = grid.Slot();
    AddSliced(sheet.SceneObject(), "slot", at, slot);
    // The changes are made to the instance set up for this sheet, so each sheet can place and
    // scale its own picture.
    Instantiate(Template::Of(item.pickableBlock->SceneObject()), sheet.SceneObject(), [&](GameObject& picture) {
        picture.SetLocalPosition(at);
        auto& block = *picture.GetComponent<PickableBlock>();
        // The tallest pictures are shrunk into their slot; hovering grows them from there.
        const Vec2 room = (slot - Vec2(0.4f, 0.4f)) / block.pictureSize;
        // The 1.0 keeps small pictures from being enlarged. In a slot 3.0 high there is room for
        // 2.8, so a picture 4 high is scaled to 0.7.
        picture.SetLocalScale(std::min({1.0f, room.x, room.y}));
        block.spriteLayer = sorting::kUI1;
        block.inLobby = inHub;
        // Comes last, since it moves and shrinks the picture placed above. In the hub there is no
        // choice of damage.
        if (!inHub) AddDamageButtons(sheet, block, at, slot);
    });
}

}  // namespace

GameObject& AddBinding(InventoryBook& book, const std::string& cover) {
    GameObject& root = book.SceneObject();
    root.SetLayer(layers::kUI);
    GameObject& binding = root.AddChild("Binding");
    // Moves the binding and not the root, so the screens, which hang on the root, do not rise and
    // sink with the book.
    book.bookAnimator = AnimateRaise(binding, "On");
    SpriteRenderer& board = AddSliced(binding, cover, {0, -0.25f}, {kSheetSize.x + 1.3f, kSheetSize.y + 1.6f}, -400);
    board.shadowOffset = {0.12f, -0.16f};
    // Its origin is the line of the rings, and sheets hang down from it.
    book.pageHolder = binding.AddChild("Pages", {0, kRingLine});
    GameObject& rings = binding.AddChild("Rings", {0, kRingLine});
    AddSprite(rings, "book/book#rings", {0, 0.05f}, sorting::kUI1, 100);
    book.rings = rings;

    for (int i = 0; i < InventoryBook::kMaxCursors; ++i) {
        // Side by side, 1.5 apart: the first at x = -3, the second at -1.5.
        book.cursorSpawnLocation[i] = Vec3(-3 + 1.5f * static_cast<float>(i), -2.5f, 0);
    }
    // The same centre and size as the cover above; change the two together.
    book.boundingBox = Rect::FromCenter({0, -0.25f}, {kSheetSize.x + 1.3f, kSheetSize.y + 1.6f});
    book.pickCursorPrefab = Templates::Get(kPickCursorTemplate);
    return binding;
}

// Needs the pageHolder from AddBinding. Sheets made later are added after earlier ones under the
// same holder.
InventoryPage& AddSheet(InventoryBook& book, const std::string& name, PageTypes type) {
    GameObject& sheet = book.pageHolder->AddChild(name);
    auto& page = sheet.AddComponent<InventoryPage>();
    page.pageType = type;
    // The sheet's own origin stays at its top edge, on the rings, so scaling its height to 0 folds
    // it up towards them instead of into its middle.
    const Vec2 middle{0, -kSheetSize.y / 2};
    // Set off a little to the right and down, so that it shows from behind the paper.
    page.pageEdge = AddSliced(sheet, "edge", middle + Vec2(0.1f, -0.14f), kSheetSize);
    page.pagePaper = AddSliced(sheet, "paper", middle, kSheetSize);

    GameObject& face = sheet.AddChild("Face", middle);
    page.textCanvas = AddWorldCanvas(face, kSheetSize * kPixelsPerUnit, kPixelsPerUnit, sorting::kUI1);
    // The cursors work the book; the mouse reaches its fields only to place the caret in what is being typed.
    face.AddComponent<KeyboardOnlyInputModule>();
    face.AddComponent<CanvasScalerTweaks>().target = page.textCanvas;
    Text& number = kit::Value(face, "Page Number", kit::kSmallText, Placement::At(align::kBottom, {0, 24}, {160, 30}));
    number.color = kit::kMuted;
    page.pageNumberText = number;
    // Made after paper, canvas and number are in place, because its first clip already calls
    // ShowPage and HideContent on this page.
    page.animator = AnimateSheet(page);
    return page;
}

// Children of this canvas are measured in pixels, while children of the sheet itself are in world
// units.
GameObject& SheetCanvas(InventoryPage& sheet) { return sheet.textCanvas->SceneObject(); }

void AddHeading(InventoryPage& sheet, const std::string& term) {
    kit::Label(SheetCanvas(sheet), term, kit::kTitleText, Placement::At(align::kTop, {0, -34}, {400, 44}));
}

void AddItemSheets(InventoryBook& book, bool inHub) {
    const auto items = BookItems();
    const int count = static_cast<int>(items.size());
    const ItemGrid grid(count);
    const int perSheet = grid.PerSheet();
    // Rounds up: 13 items at 6 a sheet give (13 + 5) / 6 = 3 sheets. No items give no sheets, and
    // then no arrows either.
    const int sheets = (count + perSheet - 1) / perSheet;
    for (int s = 0; s < sheets; ++s) {
        // Relies on the item pages following one another without a gap in PageTypes.
        const auto type = static_cast<PageTypes>(static_cast<int>(PageTypes::InventoryPage1) + s);
        InventoryPage& sheet = AddSheet(book, "Items " + std::to_string(s + 1), type);
        AddHeading(sheet, inHub ? "Book/Items in play" : "Book/Items");
        // The second test ends the last sheet early: of 13 items, the third sheet gets only one.
        for (int k = 0; k < perSheet && s * perSheet + k < count; ++k) {
            AddItem(sheet, *items[s * perSheet + k], grid, k, inHub);
        }
        AddTurnArrow(sheet, false);
        AddTurnArrow(sheet, true);
    }
}

namespace {

/// A round arrow at the bottom corner of a sheet, pointing on or back.
template <class Kind>
Kind& AddArrow(InventoryPage& sheet, bool forward) {
    // Mirrors the place as well as the picture, so both arrows stand equally far from the middle.
    const float side = forward ? 1.0f : -1.0f;
    GameObject& arrow = sheet.SceneObject().AddChild(forward ? "Next Page" : "Previous Page",
                                                     {side * (kSheetSize.x / 2 - 1.1f), -kSheetSize.y + 0.75f});
    auto& button = arrow.AddComponent<Kind>();
    SpriteRenderer& art = AddSprite(arrow, "book/book#arrow", {}, sorting::kUI1, 2);
    // The art points forward and is flipped for the way back.
    art.flipX = !forward;
    button.sprite = art;
    button.pickColliders.emplace_back(AddBoxTrigger(arrow, {1.0f, 1.0f}));
    button.hoverSoundEvent = "UI_Notebook_DefaultHoverButton";
    button.clickSoundEvent = "UI_InGame_Inventory_Arrow";
    return button;
}

}  // namespace

PickableInventoryButton& AddTurnArrow(InventoryPage& sheet, bool forward) {
    auto& button = AddArrow<PickableInventoryButton>(sheet, forward);
    // Names only a direction; which page that leads to is not settled here.
    button.job =
        forward ? PickableInventoryButton::ButtonJobs::NEXTPAGE : PickableInventoryButton::ButtonJobs::PREVIOUSPAGE;
    return button;
}

// Unlike AddTurnArrow, this leads to a fixed page type, whatever sheets lie between; `forward`
// only decides the corner and the way it points.
PickableTableOfContents& AddArrowTo(InventoryPage& sheet, bool forward, PageTypes target) {
    auto& button = AddArrow<PickableTableOfContents>(sheet, forward);
    button.targetPageType = target;
    return button;
}

// Works for any Kind that has an image, buttonText, outlines and pickColliders.
template <class Kind>
Kind& AddPlate(GameObject& parent, const std::string& name, const std::string& term, Vec2 position, Vec2 size) {
    // Callers give units down from the top of the parent, so y is turned round: position (2, 3)
    // becomes (96, -144) pixels.
    GameObject& plate = AddRect(
        parent, name, Placement::At(align::kTop, position * Vec2(1, -1) * kPixelsPerUnit, size * kPixelsPerUnit));
    auto& button = plate.AddComponent<Kind>();
    Image& face = kit::ButtonFace(plate, kit::Tone::Cream);
    button.image = face;
    button.buttonText = kit::ButtonLabel(face, kit::Tone::Cream, term);
    button.outlines.emplace_back(face);
    // In pixels, like the plate, because it lies on a canvas: a plate of 3 by 1 units gets a box
    // of 144 by 48.
    button.pickColliders.emplace_back(AddBoxTrigger(plate, size * kPixelsPerUnit));
    return button;
}

// The template's body is in this source file, so other sources can link only the kinds
// instantiated here. A new kind of button needs its own line.
template GenericButton& AddPlate<GenericButton>(GameObject&, const std::string&, const std::string&, Vec2, Vec2);
template PickableTableOfContents& AddPlate<PickableTableOfContents>(GameObject&, const std::string&, const std::string&,
                                                                    Vec2, Vec2);
template PickableInventoryButton& AddPlate<PickableInventoryButton>(GameObject&, const std::string&, const std::string&,
                                                                    Vec2, Vec2);
template FreeplayModeSwitchButton& AddPlate<FreeplayModeSwitchButton>(GameObject&, const std::string&,
                                                                      const std::string&, Vec2, Vec2);
template FreeplayPlayLevelButton& AddPlate<FreeplayPlayLevelButton>(GameObject&, const std::string&, const std::string&,
                                                                    Vec2, Vec2);
template PickableMainMenuButton& AddPlate<PickableMainMenuButton>(GameObject&, const std::string&, const std::string&,
                                                                  Vec2, Vec2);
template PickableCustomizationButton& AddPlate<PickableCustomizationButton>(GameObject&, const std::string&,
                                                                            const std::string&, Vec2, Vec2);
template PickableOptionButton& AddPlate<PickableOptionButton>(GameObject&, const std::string&, const std::string&, Vec2,
                                                              Vec2);
template PickableKeyboardBinding& AddPlate<PickableKeyboardBinding>(GameObject&, const std::string&, const std::string&,
                                                                    Vec2, Vec2);
template PickableStatButton& AddPlate<PickableStatButton>(GameObject&, const std::string&, const std::string&, Vec2,
                                                          Vec2);
template PickableNetworkButton& AddPlate<PickableNetworkButton>(GameObject&, const std::string&, const std::string&,
                                                                Vec2, Vec2);
template PickableButtonLanguages& AddPlate<PickableButtonLanguages>(GameObject&, const std::string&, const std::string&,
                                                                    Vec2, Vec2);

// Reads horizontalPosition once, so it must be set before the call. Subtracting it cancels the
// book's own offset: for a book at 5 the child stands at 8.33, which is 13.33 in all.
InventoryPage& AddScreen(InventoryBook& book, const std::string& name, PageTypes type) {
    // A screen stands in the middle of the view, wherever the book stands.
    GameObject& screen = book.SceneObject().AddChild(name, {13.33f - book.horizontalPosition, 0});
    auto& page = screen.AddComponent<InventoryPage>();
    screen.AddComponent<AutoCenterComputerScreen>();
    page.pageType = type;
    // The raise moves this inner object, so the screen's own position is left alone.
    GameObject& lift = screen.AddChild("Lift");
    page.animator = AnimateRaise(lift, "Up");
    page.pagePaper = AddSliced(lift, "bezel", {}, {22.5f, 13.6f}, -300);
    page.pagePaper->shadowOffset = {0.12f, -0.16f};
    // An empty holder for the contents; being under the lift, it rises with the bezel.
    lift.AddChild("Screen");
    return page;
}

void AddPageTabs(InventoryBook& book, GameObject& binding, int tabs) {
    // Hangs on the binding, just past the sheets' right edge, so the tabs rise with the book and
    // stay put when a sheet turns.
    GameObject& strip = binding.AddChild("Tabs", {kSheetSize.x / 2 + 0.45f, kRingLine - 1.4f});
    auto& panel = strip.AddComponent<PageButtonPanel>();
    for (int i = 0; i < tabs; ++i) {
        GameObject& tab = strip.AddChild("Tab " + std::to_string(i + 1), {0, -1.25f * static_cast<float>(i)});
        auto& button = tab.AddComponent<PickableInventoryButton>();
        button.job = PickableInventoryButton::ButtonJobs::GOTOPAGE;
        // Pages count from 0 and labels from 1: the tab marked 1 goes to page 0.
        button.gotoPage = i;
        // No sheet shows the tabs: they stand on the binding.
        button.visible = true;
        // Over the cover at -400 but under whatever the sheets draw at 0; the label at -390 lies
        // on the tab.
        button.sprite = AddSprite(tab, "book/book#tab", {}, sorting::kUI1, -395);
        GameObject& label = tab.AddChild("Label", {0.45f, 0});
        AddWorldCanvas(label, {40, 40}, kPixelsPerUnit, sorting::kUI1, -390);
        button.buttonText = kit::Value(label, "Number", kit::kSmallText);
        button.buttonText->text = std::to_string(i + 1);
        // Shifted to the right, it spans -0.1 to 0.8 around the tab, which keeps it clear of the
        // sheet. At 0.85 high it does not reach the next tab, 1.25 further down.
        button.pickColliders.emplace_back(AddBoxTrigger(tab, {0.9f, 0.85f}, {0.35f, 0}));
        // Added in order, so a button's index in the panel equals its gotoPage.
        panel.pageButtons.emplace_back(button);
    }
    book.pageButtonPanel = panel;
}

}  // namespace tarnwick::book
