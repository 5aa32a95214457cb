/*
 * Builds two tablet screens, one for saving the level that was built and one for the level that
 * was loaded. Both go through the same helpers: a registered screen with a header, a centred
 * column as its body, captioned lines, and the row of mode keys at the end. The builders only
 * create objects, connect presses to the screen's methods and store references in its fields. What
 * starts hidden or blank is left to those classes to show through these fields. Rows stack in the
 * order in which they are added, so the order of calls is the layout.
 */
#include "content/screens/tablet_share_pages.h"

#include "content/screens/chat.h"
#include "content/screens/kit.h"
#include "content/screens/tablet_kit.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "game/net/ugc_name_tag.h"
#include "game/snapshots/level_upload.h"
#include "game/snapshots/tablet_get_shareable_code_helper.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_loaded_level_screen.h"
#include "game/tablet/tablet_play_button_controller.h"
#include "game/tablet/tablet_save_and_share_screen.h"
#include "game/tablet/tablet_simple_animator.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_toggle_button_group.h"

namespace tarnwick {
namespace {

using tablet_kit::Key;
using tablet_kit::Label;
using ButtonType = TabletButton::ButtonType;

// Lines are laid out against this width from both sides: captions from the left, values from the
// right. Changing it moves the two towards or away from each other, so the fixed widths of the
// values must be worked out again.
constexpr float kLineWidth = 600;

// The screen type must have a canvasGroup field that can take the group added here, and must be
// accepted by both the tablet's list of screens and the header. The object goes under the tablet's
// transitionBottomLayer.
template <class Screen>
Screen& AddShareScreen(Tablet& tablet, std::string name, const char* titleTerm) {
    GameObject& object = AddRect(*tablet.transitionBottomLayer, std::move(name));
    object.AddComponent<CanvasGroup>();
    auto& screen = object.AddComponent<Screen>();
    // The group is added before the screen component and then looked up on the same object, so the
    // field is filled before the tablet's list receives the screen.
    screen.canvasGroup = object.GetComponent<CanvasGroup>();
    tablet.tabletScreens.push_back(screen);
    tablet_kit::Header(screen, titleTerm);
    return screen;
}

GameObject& ShareBody(GameObject& screen) {
    // Hangs from the middle of the screen's top edge, 96 down, which leaves that strip to the
    // header. It is 640 wide, 40 more than a line.
    GameObject& body = AddRect(screen, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -96}, {kLineWidth + 40, 480}});
    AddColumn(body, 10, align::kTop);
    return body;
}

/// A line with a caption at its left; what it holds goes at its right.
GameObject& Line(GameObject& parent, std::string name, const char* term, float height = 60) {
    Image& line = AddImage(parent, std::move(name), "ui/tablet#line", Placement::Sized(kLineWidth, height));
    // The caption's box runs from 18 to 168 across the line. A value 420 wide, set 10 in from the
    // right, starts at 600 - 10 - 420 = 170, so it just clears the caption; a wider one would run
    // into it.
    Label(line.SceneObject(), "Caption", term, tablet_kit::kSmallTextSize,
          Placement::Corner(align::kLeft, {18, 0}, {150, 40}), TabletTextLabel::LabelType::Subtitle)
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    return line.SceneObject();
}

/// The row of modes in which the host plays the level again.
TabletPlayButtonController& PlayButtons(GameObject& parent, std::function<void()> reload) {
    // Wider than the lines above, so that each mode's name fits on one line beside its icon in either language.
    constexpr float kRowWidth = 784;
    // The height holds the caption, the keys and the reason below them: 30 + 60 + 28 and two gaps
    // of 4 make 126 of the 136.
    GameObject& row = AddRect(parent, "PlayButtons", Placement::Sized(kRowWidth, 136));
    AddColumn(row, 4, align::kTop);
    Label(row, "Caption", "Snapshot/PlayItAgain", tablet_kit::kSmallTextSize, Placement::Sized(kLineWidth, 30),
          TabletTextLabel::LabelType::Subtitle);
    GameObject& keys = AddRect(row, "Keys", Placement::Sized(kRowWidth, 60));
    AddRow(keys, 8);
    auto& buttons = row.AddComponent<TabletPlayButtonController>();
    // The handler keeps its own copy of the method pointer, since press ends with this call, and
    // refers to the controller, which lives on the row. One helper can so serve four methods of
    // the same signature.
    const auto mode = [&](const char* name, const char* term, const char* icon, auto press) -> Ref<TabletButton> {
        // Four keys share the row exactly: 784 / 4 - 6 = 190 each, and 4 * 190 plus three gaps of
        // 8 is 784. Another mode, or a wider gap, needs a new sum here.
        TabletButton& key = Key(keys, name, term, Placement::Sized(kRowWidth / 4 - 6, 58), ButtonType::Simple, icon);
        key.onClick.Connect(buttons, [&buttons, press](Ref<PickCursor> cursor) { (buttons.*press)(cursor); });
        return key;
    };
    buttons.modePartyButton =
        mode("Party", "RuleBook/PartyModeText", "ui/tablet#dice", &TabletPlayButtonController::OnClickPlayInParty);
    buttons.modeCreativeButton = mode("Creative", "RuleBook/CreativeModeText", "ui/sharing#brush",
                                      &TabletPlayButtonController::OnClickPlayInCreative);
    buttons.modeFreeplayButton =
        mode("FreePlay", "RuleBook/FreePlayText", "ui/tablet#play", &TabletPlayButtonController::OnClickPlayInFreePlay);
    buttons.modeChallengeButton = mode("Challenge", "RuleBook/ChallengeModeText", "ui/tablet#flag",
                                       &TabletPlayButtonController::OnClickPlayInChallenge);
    // Starts blank and has a line of its own below the keys, so that a reason can be written there
    // without moving them.
    buttons.greyedReason = Label(row, "Why", "", tablet_kit::kSmallTextSize, Placement::Sized(kLineWidth, 28),
                                 TabletTextLabel::LabelType::Subtitle);
    buttons.reloadInNewModeCallback = std::move(reload);
    // The whole row starts hidden, caption and reason included, so a screen that takes it must
    // have it made active before the modes can be chosen.
    row.SetActive(false);
    return buttons;
}

// Save and share

void NameLine(GameObject& body, TabletSaveAndShareScreen& screen) {
    // The name's line is stored as a whole and its field separately, so the screen can act on the
    // caption and field together or on the field alone.
    GameObject& line = Line(body, "Name", "Snapshot/Name");
    screen.nameInputContainer = line;
    Image& well = kit::Well(line, "Field", Placement::Corner(align::kRight, {-10, 0}, {420, 46}));
    // The drawn well is also the press area: the image takes the pointer and the invisible button
    // sits on the same object. Without this flag the button would have no picture of its own to be
    // hit by.
    well.takesPointer = true;
    auto& key = well.SceneObject().AddComponent<TabletButton>();
    key.buttonType = ButtonType::Invisible;
    key.onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickNameEntryField(cursor); });
    screen.nameEntryFieldDisableGroup = well.SceneObject().AddComponent<TabletDisableGroup>();
    InputField& field = kit::ClippedField(well.SceneObject(), {14, 4, 14, 4}, tablet_kit::kTextSize, 40);
    // The field comes with a placeholder, which is blanked here so that an empty name shows as an
    // empty well.
    field.placeholder->text = "";
    screen.nameEntryField = field;
    screen.nameEntryFieldBackground = well;
    auto& fader = well.SceneObject().AddComponent<TabletSimpleAnimator>();
    // The animator works on the well's image, the same one that is stored as the field's
    // background, and not on the typed text.
    fader.targetImage = well;
    screen.nameEntryFieldAnimator = fader;
}

// The two keys fill their strip exactly, 206 + 8 + 206 = 420. The numbers given to the group, 0
// for challenge and 1 for versus, are what tells the types apart, so they must stay in step with
// whatever reads the group.
void TypeLine(GameObject& body, TabletSaveAndShareScreen& screen) {
    GameObject& line = Line(body, "LevelType", "Snapshot/LevelType");
    GameObject& keys = AddRect(line, "Keys", Placement::Corner(align::kRight, {-10, 0}, {420, 50}));
    AddRow(keys, 8);
    auto& group = keys.AddComponent<TabletToggleButtonGroup>();
    // The first is the challenge level.
    group.Add(Key(keys, "Challenge", "Snapshot/ChallengeLevel", Placement::Sized(206, 48), ButtonType::Transparent,
                  "ui/tablet#flag"),
              0);
    group.Add(Key(keys, "Versus", "Snapshot/VersusLevel", Placement::Sized(206, 48), ButtonType::Transparent,
                  "ui/tablet#dice"),
              1);
    // The handler is told nothing about which key was chosen; the screen has the group in
    // levelTypeToggleGroup to ask.
    group.onValueChanged.Connect(screen, [&screen] { screen.OnClickLevelTypeToggle(); });
    screen.levelTypeToggleGroup = group;
    screen.levelTypeDisableGroup = keys.AddComponent<TabletDisableGroup>();
}

// The bar is two pieces laid over each other. The track spans 170 to 450 of the line and the fill
// 176 to 444, which leaves a rim of 6 at both ends, and (26 - 14) / 2 = 6 above and below. Move or
// resize them together.
void FullnessLine(GameObject& body, TabletSaveAndShareScreen& screen) {
    GameObject& line = Line(body, "Fullness", "Snapshot/Fullness");
    kit::Well(line, "Track", Placement::Corner(align::kRight, {-150, 0}, {280, 26}));
    Image& fill =
        AddImage(line, "Fill", "ui/kit#rounded", Placement::Corner(align::kRight, {-156, 0}, {268, 14}), kit::kTeal);
    // Filling from the left with an amount of 0 starts the bar empty; the screen changes the
    // amount and never the width, so the rim stays even.
    fill.fill = Image::Fill::FromLeft;
    fill.fillAmount = 0;
    fill.artScale = 0.5f;
    screen.levelFullnessBar = fill;
    screen.levelFullnessText =
        Label(line, "Value", "", tablet_kit::kTextSize, Placement::Corner(align::kRight, {-10, 0}, {130, 40}));
    // Added to the body and not to the line, so the warning takes a row of its own below the bar.
    screen.levelFullnessWarningText = Label(body, "TooFull", "Snapshot/TooFullToShare", tablet_kit::kSmallTextSize,
                                            Placement::Sized(kLineWidth, 28), TabletTextLabel::LabelType::Subtitle);
    screen.levelFullnessWarningText->GetComponent<Text>()->color = kit::kOrange;
}

// The counting notice and the count lie in the same rectangle, so only one of them should have
// words showing at a time. The count starts blank, which lets the notice stand alone at first.
void StorageLine(GameObject& body, TabletSaveAndShareScreen& screen) {
    GameObject& line = Line(body, "Storage", "Snapshot/LocalSaves", 44);
    screen.localSaveStorageLine = line;
    screen.localSaveStorageCalculating = Label(line, "Counting", "Snapshot/Counting", tablet_kit::kSmallTextSize,
                                               Placement::Corner(align::kRight, {-10, 0}, {300, 36}));
    screen.localSaveStorageValue =
        Label(line, "Count", "", tablet_kit::kSmallTextSize, Placement::Corner(align::kRight, {-10, 0}, {300, 36}));
    // Hidden as a whole, caption included, through the object stored in localSaveStorageLine.
    line.SetActive(false);
}

// The two keys and their gap take 330 + 12 + 250 = 592 of the row's 600, which leaves no room for
// a third key.
void SaveRow(GameObject& body, TabletSaveAndShareScreen& screen) {
    GameObject& row = AddRect(body, "SaveRow", Placement::Sized(kLineWidth, 64));
    AddRow(row, 12);
    TabletButton& save =
        Key(row, "Save", "Snapshot/SaveLocal", Placement::Sized(330, 62), ButtonType::Simple, "ui/sharing#save");
    save.onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickSaveLocally(cursor); });
    // The container and the button are the same object here, so hiding the container hides the key
    // itself.
    screen.localSaveButtonContainer = save.SceneObject();
    screen.localSaveButton = save;

    TabletButton& modifiers = Key(row, "SaveModifiers", "Snapshot/SaveModifiers", Placement::Sized(250, 62),
                                  ButtonType::Transparent, "ui/tablet#dice");
    modifiers.onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickSaveModifiersButton(cursor); });
    // Laid over the key as its child and stored separately, so that the mark can be switched
    // without touching the key or its words.
    Image& cross = AddImage(modifiers.SceneObject(), "Cross", "ui/icons#close",
                            Placement::Corner(align::kLeft, {14, 0}, {34, 34}), kit::kPink);
    screen.saveModifiersXImage = cross.SceneObject();
    // The tip is a child of the key, so it moves and hides with it, yet it is wider, 360 against
    // 250. Its words shrink to fit its one height of 40.
    GameObject& tip = AddRect(modifiers.SceneObject(), "Tip", Placement::Corner(align::kTop, {0, 40}, {360, 40}));
    kit::Card(tip, "Card", Placement::Fill());
    Label(tip, "Text", "Snapshot/SaveModifiersTooltipOn", tablet_kit::kSmallTextSize, Placement::Fill({10, 2, 10, 2}))
        .GetComponent<Text>()
        ->bestFit = true;
    // Must start hidden: it is handed to the key as its tooltip, and would otherwise stand over
    // the row above from the start.
    tip.SetActive(false);
    modifiers.toolTip = tip;
    modifiers.tracksCursors = true;
    screen.saveModifiersButton = modifiers;
}

}  // namespace

// Adds the form's rows from top to bottom, then the offline message outside the form. The line
// helpers fill the fields of the screen as they go, so a row that is left out leaves its fields
// unset.
void BuildSaveAndShareScreen(Tablet& tablet) {
    auto& screen = AddShareScreen<TabletSaveAndShareScreen>(tablet, "SaveAndShareScreen", "Snapshot/SaveShareTitle");
    screen.SceneObject().AddComponent<TabletGetShareableCodeHelper>();
    GameObject& body = ShareBody(screen.SceneObject());
    // The body is stored as the form, so everything in the column can be hidden at once.
    screen.formSectionContainer = body;
    NameLine(body, screen);
    TypeLine(body, screen);
    FullnessLine(body, screen);
    StorageLine(body, screen);
    SaveRow(body, screen);
    TabletTextLabel& needs = Label(body, "SaveNeeds", "Snapshot/ChooseTypeToSave", tablet_kit::kSmallTextSize,
                                   Placement::Sized(kLineWidth, 30), TabletTextLabel::LabelType::Subtitle);
    needs.GetComponent<Text>()->color = kit::kOrange;
    screen.saveNeedsText = needs.SceneObject();
    TabletTextLabel& warning = Label(body, "KeptHere", "Snapshot/KeptOnThisDevice", tablet_kit::kSmallTextSize,
                                     Placement::Sized(kLineWidth, 46), TabletTextLabel::LabelType::Subtitle);
    warning.GetComponent<Text>()->bestFit = true;
    screen.localScoreSaveWarning = warning.SceneObject();
    // The row knows nothing of the screen it is on; it gets the reload as a callback. The callback
    // refers to the screen, so it must not be called after the screen is gone.
    screen.playButtons = PlayButtons(body, [&screen] { screen.ReloadLevelInNewMode(); });

    // A child of the screen and not of the body, so that it can still show when the form is
    // hidden. It starts hidden itself.
    TabletTextLabel& offline =
        Label(screen.SceneObject(), "Offline", "Snapshot/SharingUnavailable", tablet_kit::kTextSize,
              Placement::Centered({0, -40}, {600, 80}), TabletTextLabel::LabelType::Subtitle);
    screen.restrictUGCOfflineMessage = offline.SceneObject();
    offline.SceneObject().SetActive(false);
}

// Fills the body with the level's name and author, the sharing area, the keys for keeping it, the
// posting keys and the modes. The sharing area is a small set of pages with its own controller,
// apart from the tablet's screens.
void BuildLoadedLevelScreen(Tablet& tablet) {
    auto& screen = AddShareScreen<TabletLoadedLevelScreen>(tablet, "LoadedLevelScreen", "Snapshot/LoadedLevelTitle");
    GameObject& body = ShareBody(screen.SceneObject());

    GameObject& name = Line(body, "Name", "Snapshot/Name", 60);
    screen.levelNameText =
        Label(name, "Value", "", tablet_kit::kTextSize, Placement::Corner(align::kRight, {-14, 0}, {410, 44}));
    screen.levelNameText->GetComponent<Text>()->alignment = align::kRight;
    GameObject& author = Line(body, "Author", "Snapshot/Author", 60);
    UGCNameTag& tag = AddNameTag(author, tablet_kit::kTextSize, 400);
    // The tag is placed again after it is made, to sit at the right of its line. Its left edge is
    // then 600 - 14 - 400 = 186, clear of the caption's end at 168.
    UiRect::Of(tag.SceneObject()).SetPlacement(Placement::Corner(align::kRight, {-14, 0}, {400, 44}));
    screen.authorNametag = tag;
    screen.authorLine = author;

    // What sharing shows: nothing, the spinner, the share key, or the code with its copy key.
    GameObject& window = AddRect(body, "Publish", Placement::Sized(kLineWidth, 92));
    window.AddComponent<ClipMask>();
    // The pages lie inside the clipping window, one level down, so a page that is moved aside is
    // cut at the window's edge and does not draw over the rows around it.
    GameObject& pages = AddRect(window, "Pages");
    auto& area = pages.AddComponent<TabletSubdialogController>();
    area.submenuAudio = false;
    screen.publishAreaController = area;
    // An empty page is a real page, so that showing nothing is a choice like the other three and
    // the row keeps its height.
    screen.publishAreaEmptyRect = UiRect::Of(AddRect(pages, "Empty"));

    GameObject& spinner = AddRect(pages, "Spinner");
    screen.publishAreaSpinnerRect = UiRect::Of(spinner);
    Image& wheel = AddImage(spinner, "Wheel", "ui/kit#spinner", Placement::Corner(align::kLeft, {150, 0}, {56, 56}));
    // Unscaled time keeps the wheel turning even if game time is slowed or stopped. One loop turns
    // it by a full 360 in 1.2 seconds, so its end matches its start and no jump shows.
    AddAnimator(wheel.SceneObject(), Animator::Timing::Unscaled)
        .Clip("Spin", 1.2f)
        .Loop()
        .Rotation({{0, 0}, {1.2f, -360}});
    Label(spinner, "Uploading", "Snapshot/Uploading", tablet_kit::kTextSize,
          Placement::Corner(align::kLeft, {220, 0}, {300, 44}))
        .GetComponent<Text>()
        ->alignment = align::kLeft;

    GameObject& share = AddRect(pages, "Share");
    screen.publishAreaPublishButtonRect = UiRect::Of(share);
    Key(share, "GetCode", "Snapshot/GetShareableCode", Placement::Centered({0, 0}, {360, 62}), ButtonType::Simple,
        "ui/sharing#share")
        .onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickGetCurrentSnapshotCode(cursor); });

    GameObject& code = AddRect(pages, "Code");
    screen.publishAreaCodeRect = UiRect::Of(code);
    Image& codeLine = AddImage(code, "Line", "ui/tablet#line", Placement::Fill({0, 4, 0, 4}));
    Label(codeLine.SceneObject(), "Caption", "Snapshot/Code", tablet_kit::kSmallTextSize,
          Placement::Corner(align::kLeft, {18, 0}, {150, 40}), TabletTextLabel::LabelType::Subtitle)
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    // The code is what a player reads out to friends: it stands large, in a window of its own.
    kit::Well(codeLine.SceneObject(), "Window", Placement::Corner(align::kLeft, {150, 0}, {250, 70}));
    // The code's text lies 6 inside its window, 156 to 394 against 150 to 400, and the copy key
    // starts at 600 - 10 - 180 = 410. A larger window would reach that key.
    screen.snapshotCodeText = Label(codeLine.SceneObject(), "CodeText", "", tablet_kit::kTitleSize + 10,
                                    Placement::Corner(align::kLeft, {156, 0}, {238, 64}));
    Key(codeLine.SceneObject(), "Copy", "Snapshot/CopyCode", Placement::Corner(align::kRight, {-10, 0}, {180, 58}),
        ButtonType::Simple)
        .onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickCopyToClipboard(cursor); });
    // Set only once the empty page exists, and it makes sharing start with nothing shown.
    area.startingSubdialog = screen.publishAreaEmptyRect;

    GameObject& row = AddRect(body, "Keep", Placement::Sized(kLineWidth, 64));
    AddRow(row, 12);
    // Made without an icon, because the star is added by hand below and kept in favStar, where the
    // screen can change it. The two keys of 294 and the gap of 12 fill the 600 exactly.
    TabletButton& favourite =
        Key(row, "Favorite", "Snapshot/AddToFavorites", Placement::Sized(294, 62), ButtonType::Transparent);
    favourite.onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickToggleFavorite(cursor); });
    screen.toggleFavoriteButton = favourite;
    screen.toggleFavoriteButtonText = favourite.GetComponentInChildren<TabletTextLabel>();
    // Moves the words that the key made for itself out of the star's way: the star covers 14 to 54
    // from the left, and the words start at 62.
    UiRect::Of(screen.toggleFavoriteButtonText->SceneObject()).SetPlacement(Placement::Fill({62, 4, 12, 4}));
    screen.favStar = AddImage(favourite.SceneObject(), "Star", "ui/sharing#star-empty",
                              Placement::Corner(align::kLeft, {14, 0}, {40, 40}));
    TabletButton& copy =
        Key(row, "SaveCopy", "Snapshot/SaveACopy", Placement::Sized(294, 62), ButtonType::Simple, "ui/sharing#save");
    copy.onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickSaveLocally(cursor); });
    screen.saveLocalCopyButton = copy;

    GameObject& posts = AddRect(body, "Posts", Placement::Sized(kLineWidth, 64));
    AddRow(posts, 12);
    screen.forumButton =
        Key(posts, "Forum", "Snapshot/PostOnForum", Placement::Sized(294, 62), ButtonType::Simple, "ui/sharing#share");
    screen.forumButton->onClick.Connect(screen,
                                        [&screen](Ref<PickCursor> cursor) { screen.OnClickPostOnForum(cursor); });
    screen.postPageButton = Key(posts, "PostPage", "Snapshot/PostOnPage", Placement::Sized(294, 62), ButtonType::Simple,
                                "ui/sharing#share");
    screen.postPageButton->onClick.Connect(screen,
                                           [&screen](Ref<PickCursor> cursor) { screen.OnClickPostPage(cursor); });
    // The row is stored and hidden as one, so neither posting key can be seen until it is made
    // active, whatever the state of the keys themselves.
    screen.postRow = posts;
    posts.SetActive(false);

    screen.playButtons = PlayButtons(body, [&screen] { screen.ReloadLevelInNewMode(); });
    // The upload is a component of the screen's own object, so the two share one lifetime.
    screen.upload = screen.SceneObject().AddComponent<LevelUpload>();
}

}  // namespace tarnwick
