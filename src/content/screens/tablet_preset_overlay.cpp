/*
 * Builds the overlay in which a player picks, names, saves, deletes and loads presets. One panel
 * holds an empty page and four working ones: the list, a confirmation prompt, the name entry and
 * the choice of parts. A subdialog controller moves between them inside a clipped window. Each
 * builder stores its page and its changing widgets in the overlay component and connects the keys
 * to that component's methods, so the flow from page to page is decided there and not here.
 */
#include "content/screens/tablet_preset_overlay.h"

#include "content/screens/kit.h"
#include "content/screens/tablet_kit.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_preset_entry.h"
#include "game/tablet/tablet_preset_select_overlay.h"
#include "game/tablet/tablet_simple_animator.h"
#include "game/tablet/tablet_toggles.h"

namespace tarnwick {
namespace {

using tablet_kit::Key;
using tablet_kit::Label;
using ButtonType = TabletButton::ButtonType;
using Overlay = TabletPresetSelectOverlay;

// Five rows of 56 with four gaps of 8 take 312 units. The list has 316, the window's 400 less 84
// for the keys below, so a sixth row needs a smaller height.
constexpr int kRowsPerPage = 5;
constexpr Vec2 kPanelSize{780, 500};

/// Cancel at the left and the page's own action at the right, along the bottom.
TabletButton& Answers(GameObject& page, Overlay& overlay, void (Overlay::*cancel)(), const char* confirmTerm,
                      void (Overlay::*confirm)(), ButtonType confirmType = ButtonType::Simple) {
    // The actions arrive as pointers to members and are captured by value, so one helper serves
    // every page with its own pair of methods. The confirm key is returned because some pages
    // change or disable it later.
    Key(page, "Cancel", "Windows/Cancel", Placement::Corner(align::kBottomLeft, {40, 10}, {240, 60}),
        ButtonType::Transparent, "ui/icons#back")
        .onClick.Connect(overlay, [&overlay, cancel](Ref<PickCursor>) { (overlay.*cancel)(); });
    TabletButton& key =
        Key(page, "Confirm", confirmTerm, Placement::Corner(align::kBottomRight, {-40, 10}, {240, 60}), confirmType);
    key.onClick.Connect(overlay, [&overlay, confirm](Ref<PickCursor>) { (overlay.*confirm)(); });
    return key;
}

void BuildList(GameObject& pages, Overlay& overlay) {
    GameObject& page = AddRect(pages, "List");
    overlay.fileSubdialog = UiRect::Of(page);
    GameObject& rows = AddRect(page, "Rows", Placement::Fill({40, 0, 40, 84}));
    AddColumn(rows, 8, align::kTop);
    // The rows are fixed slots and not one per preset: turning the page puts other presets into
    // the same five entries.
    for (int index = 0; index < kRowsPerPage; ++index) {
        // No face of its own: the name's key is the row, and a saved preset's delete key stands in the gap after it.
        GameObject& row = AddRect(rows, "Row" + std::to_string(index), Placement::Sized(700, 56));
        auto& entry = row.AddComponent<TabletPresetEntry>();
        entry.overlay = overlay;
        // The pick key stops 64 units before the right edge. The delete key is 58 wide and stands
        // 2 from that edge, which leaves a gap of 4 between them.
        TabletButton& pick = Key(row, "Pick", "", Placement::Fill({0, 0, 64, 0}), ButtonType::Transparent);
        // The cursor is passed on here and for deleting, unlike in most handlers of this overlay,
        // so the entry knows who pressed.
        pick.onClick.Connect(entry, [&entry](Ref<PickCursor> cursor) { entry.OnClickPresetEntry(cursor); });
        entry.nameLabel = pick.GetComponentInChildren<TabletTextLabel>();
        entry.nameLabel->GetComponent<Text>()->alignment = align::kLeft;
        entry.deleteButton =
            tablet_kit::IconKey(row, "Delete", "ui/icons#close", Placement::Corner(align::kRight, {-2, 0}, {58, 52}),
                                ButtonType::Dangerous);
        entry.deleteButton->onClick.Connect(entry,
                                            [&entry](Ref<PickCursor> cursor) { entry.OnClickDeleteButton(cursor); });
        // Entries are stored from top to bottom, so an index in this list is also the row's place
        // on the page.
        overlay.presetEntries.push_back(entry);
    }
    GameObject& pager = AddRect(page, "Pager", Placement::Bottom(60, 10, 290));
    overlay.prevPageButton =
        tablet_kit::IconKey(pager, "Previous", "ui/icons#left", Placement::Corner(align::kLeft, {0, 0}, {60, 56}));
    overlay.prevPageButton->onClick.Connect(overlay, [&overlay](Ref<PickCursor>) { overlay.OnClickPreviousPage(); });
    overlay.nextPageButton =
        tablet_kit::IconKey(pager, "Next", "ui/icons#right", Placement::Corner(align::kRight, {0, 0}, {60, 56}));
    overlay.nextPageButton->onClick.Connect(overlay, [&overlay](Ref<PickCursor>) { overlay.OnClickNextPage(); });
    overlay.pageLabel = Label(pager, "Page", "", tablet_kit::kTextSize, Placement::Fill({64, 0, 64, 0}));
    // Answers is not used, because this page has no confirm key. Cancel is 200 wide instead of 240
    // and ends at 240, clear of the pager, which begins at 290.
    Key(page, "Cancel", "Windows/Cancel", Placement::Corner(align::kBottomLeft, {40, 10}, {200, 60}),
        ButtonType::Transparent, "ui/icons#back")
        .onClick.Connect(overlay, [&overlay](Ref<PickCursor> cursor) { overlay.OnPressBack(cursor); });
}

void BuildPrompt(GameObject& pages, Overlay& overlay) {
    GameObject& page = AddRect(pages, "Prompt");
    overlay.confirmSubdialog = UiRect::Of(page);
    kit::Icon(page, "warning", Placement::Centered({0, 110}, {64, 64}), kit::kOrange);
    // Message and confirm caption start empty: one prompt page serves different questions, and the
    // overlay fills in both labels. The text shrinks to fit its box if a message is long.
    TabletTextLabel& message =
        Label(page, "Message", "", tablet_kit::kTextSize + 2, Placement::Centered({0, 10}, {640, 120}));
    message.GetComponent<Text>()->bestFit = true;
    overlay.promptMessageLabel = message;
    overlay.promptConfirmButton = Answers(page, overlay, &Overlay::OnClickPromptCancel, "",
                                          &Overlay::OnClickPromptConfirm, ButtonType::Dangerous);
    // Looks for the label inside the confirm key, so the key has to be stored first.
    overlay.promptConfirmLabel = overlay.promptConfirmButton->GetComponentInChildren<TabletTextLabel>();
}

/// A field that the overlay starts editing when it is pressed, not the pointer.
InputField& Field(GameObject& page, Overlay& overlay, std::string name, const char* captionTerm, float top,
                  float height, void (Overlay::*onClick)(), Ref<Image>& background,
                  Ref<TabletSimpleAnimator>& animator) {
    // The value top counts downwards from the page's upper edge, hence the minus sign. With top 10
    // and height 60 the caption covers 10 to 40 and the well 44 to 104.
    Label(page, name + "Caption", captionTerm, tablet_kit::kSmallTextSize,
          Placement::Corner(align::kTopLeft, {60, -top}, {600, 30}), TabletTextLabel::LabelType::Subtitle)
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    Image& well = kit::Well(page, name, Placement::Corner(align::kTopLeft, {56, -top - 34}, {668, height}));
    well.takesPointer = true;
    // The button covers the well without being drawn, and its handler lets the overlay decide when
    // editing begins.
    auto& key = well.SceneObject().AddComponent<TabletButton>();
    key.buttonType = ButtonType::Invisible;
    key.onClick.Connect(overlay, [&overlay, onClick](Ref<PickCursor>) { (overlay.*onClick)(); });
    InputField& field = kit::ClippedField(well.SceneObject(), {14, 6, 14, 6}, tablet_kit::kTextSize);
    // Both background and animator are references to the overlay's own members, so these
    // assignments fill the overlay directly. The animator works on the well's image.
    background = well;
    auto& fader = well.SceneObject().AddComponent<TabletSimpleAnimator>();
    fader.targetImage = well;
    animator = fader;
    return field;
}

void BuildNameEntry(GameObject& pages, Overlay& overlay) {
    GameObject& page = AddRect(pages, "NameEntry");
    overlay.nameEntrySubdialog = UiRect::Of(page);
    overlay.rulesetNameInput =
        Field(page, overlay, "Name", "Tablet/PresetName", 10, 60, &Overlay::OnClickNameEntryNameField,
              overlay.rulesetNameBackground, overlay.rulesetNameInputAnimator);
    // Starting at 120, the well covers 154 to 284. The answer keys reach up to 330 on a page of
    // 400, so there is room left between them.
    InputField& description = Field(page, overlay, "Description", "Tablet/PresetDescription", 120, 130,
                                    &Overlay::OnClickNameEntryDescriptionField, overlay.rulesetDescriptionBackground,
                                    overlay.rulesetDescInputAnimator);
    // Only the description may have several lines; the name keeps the field's default. The limit
    // is 160 characters.
    description.multiline = true;
    description.characterLimit = 160;
    overlay.rulesetDescriptionInput = description;
    Answers(page, overlay, &Overlay::OnClickNameEntryCancel, "Tablet/SavePreset", &Overlay::OnClickNameEntryConfirm);
}

void BuildPartSelection(GameObject& pages, Overlay& overlay) {
    GameObject& page = AddRect(pages, "Parts");
    overlay.selectElementsSubdialog = UiRect::Of(page);
    overlay.selectElementsRulesetName = Label(page, "Name", "", tablet_kit::kTextSize + 6, Placement::Top(44, 4, 40));
    TabletTextLabel& description = Label(page, "Description", "", tablet_kit::kTextSize, Placement::Top(66, 52, 60),
                                         TabletTextLabel::LabelType::Subtitle);
    description.GetComponent<Text>()->bestFit = true;
    overlay.selectElementsRulesetDescription = description;
    Label(page, "Question", "Tablet/PresetParts", tablet_kit::kSmallTextSize, Placement::Top(30, 126, 40));
    GameObject& boxes = AddRect(page, "Boxes", Placement::Top(130, 160, 80));
    AddGrid(boxes, {300, 56}, {20, 12}, 2);
    // Makes one checkbox and connects it. All four call the same method without an argument, so
    // the overlay is not told which box changed and has to look at the boxes it holds.
    const auto box = [&](std::string name, const char* term) -> Ref<TabletCheckbox> {
        TabletCheckbox& made = tablet_kit::Checkbox(boxes, std::move(name), term, Placement::Sized(300, 56));
        made.onValueChange.Connect(overlay, [&overlay] { overlay.OnSelectElementCheckboxValueChange(); });
        return made;
    };
    overlay.selectElementsRulesCheckbox = box("Rules", "Tablet/Part/Rules");
    overlay.selectElementsPointsCheckbox = box("Points", "Tablet/Part/Points");
    // The part shown to the player as Items is the one the overlay calls blocks.
    overlay.selectElementsBlocksCheckbox = box("Items", "Tablet/Part/Items");
    overlay.selectElementsModifiersCheckbox = box("Modifiers", "Modifiers/ModifiersTitle");
    TabletButton& load = Answers(page, overlay, &Overlay::OnClickSelectElementCancel, "Tablet/LoadPreset",
                                 &Overlay::OnClickSelectElementConfirm);
    // The disable group sits on the load key alone, so loading can be blocked while cancel and the
    // boxes stay usable.
    overlay.selectElementsConfirmDisableGroup = load.SceneObject().AddComponent<TabletDisableGroup>();
}

}  // namespace

void BuildPresetOverlay(GameObject& layer, Tablet& tablet) {
    GameObject& root = AddRect(layer, "PresetOverlay");
    auto& overlay = root.AddComponent<Overlay>();
    tablet.presetOverlay = overlay;
    // Copied once at build time, so the tablet's rules screen must be set before this call.
    overlay.rulesScreen = tablet.rulesScreen;
    // The scrim's colour is read from the overlay component, which therefore has to be added
    // first.
    Image& scrim = AddImage(root, "Scrim", {}, Placement::Fill(), overlay.overlayBackgroundColor);
    scrim.takesPointer = true;
    overlay.backgroundImage = scrim;
    // The fade moves fast at first and then eases: at 0.6 of its course it has already reached
    // 0.85.
    overlay.fadeCurve = {{0, 0}, {0.6f, 0.85f}, {1, 1}};

    Image& panel = kit::Panel(root, "Panel", Placement::Sized(kPanelSize.x, kPanelSize.y));
    GameObject& body = panel.SceneObject();
    overlay.titleText = Label(body, "Title", "", tablet_kit::kTitleSize - 4, Placement::Top(54, 22, 40));
    GameObject& window = AddRect(body, "Window", Placement::Fill({10, 84, 10, 16}));
    // The mask is on the window and not on the panel, so moving pages are cut below the title
    // while the title stays whole.
    window.AddComponent<ClipMask>();
    GameObject& pages = AddRect(window, "Pages");
    auto& dialogs = pages.AddComponent<TabletSubdialogController>();
    dialogs.submenuAudio = false;
    overlay.subdialogController = dialogs;
    // The controller starts on a blank page, so no working page shows until the overlay opens one.
    GameObject& empty = AddRect(pages, "Empty");
    overlay.emptySubdialog = UiRect::Of(empty);
    dialogs.startingSubdialog = overlay.emptySubdialog;
    BuildList(pages, overlay);
    BuildPrompt(pages, overlay);
    BuildNameEntry(pages, overlay);
    BuildPartSelection(pages, overlay);
}

}  // namespace tarnwick
