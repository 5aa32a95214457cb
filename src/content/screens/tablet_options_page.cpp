/*
 * Builds the options screen: a main page with volumes, language and general settings, and three
 * further pages for keys, display, and online and touch. The pages are siblings under one
 * subdialog controller, which starts on the main page; the screen component opens the others and
 * goes back. Most setting lines follow one pattern: the value's label is stored in screen.lines
 * beside its rule, and the line's key either opens the rule dialog or steps to the next value.
 * Lines that only lead to another page, the language buttons and the touch shield stay out of that
 * list.
 */
#include "content/screens/tablet_screens.h"

#include <utility>
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/input/input_key.h"
#include "game/input/key_table.h"
#include "game/input/ui_setting_panel_window.h"
#include "game/tablet/audio_group_touch.h"
#include "game/tablet/tablet_keyboard_config.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_options_screen.h"
#include "game/tablet/tablet_slider_button.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/ui_compatibility.h"

namespace tarnwick::tablet_screens {
namespace {

// One setting line as data: the name of its scene object, the text term of its caption, and the
// rule that its key edits.
struct OptionLine {
    const char* name;
    const char* term;
    TabletRule rule;
};

/// The keyboard's bindings, one key for each action that a player steers with.
void BuildKeysPage(GameObject& pages, TabletOptionsScreen& screen) {
    // The page is recorded on the screen because the screen, not the key that was pressed,
    // switches between pages.
    GameObject& page = AddRect(pages, "KeysPage");
    screen.keysPage = UiRect::Of(page);
    // Back is pressed here without passing a cursor on, so OnPressBack has to work with null.
    Key(page, "Back", "Tablet/BackToOptions", Placement::Corner(align::kTopLeft, {10, -2}, {260, 56}),
        ButtonType::Transparent, "ui/icons#back")
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    // The config component must exist before the reset key is connected, since the handler refers
    // to it directly.
    auto& config = page.AddComponent<TabletKeyboardConfig>();
    screen.keyboardConfig = config;
    Key(page, "Reset", "Tablet/ResetKeys", Placement::Corner(align::kTopRight, {-10, -2}, {220, 56}),
        ButtonType::Dangerous)
        .onClick.Connect(config, [&config](Ref<PickCursor>) { config.OnClickReset(); });
    GameObject& rows = AddRect(page, "Rows", Placement::Fill({20, 68, 20, 40}));
    AddGrid(rows, {460, 50}, {16, 6}, 2);
    // The table drives the page: an action added to kBindableKeys gets its line here with no other
    // change. The term serves both as the object's name and as the caption.
    for (const BindableKey& described : kBindableKeys) {
        Image& line = AddImage(rows, described.term, "ui/tablet#line", Placement::Sized(460, 50));
        Label(line.SceneObject(), "Name", described.term, tablet_kit::kTextSize - 2, Placement::Fill({18, 4, 290, 6}))
            .GetComponent<Text>()
            ->alignment = align::kLeft;
        // The key that works beside the bound one for good, as the arrows beside the letters.
        if (const auto also = KeyTable::FixedAlternate(described.action)) {
            // The alternate fits in the gap between name and binding. On a line of 460 the name
            // ends at 170, this label spans 174 to 270, and the binding's face starts at 274. It
            // shrinks to fit, but not below 12. An action without a fixed alternate leaves the gap
            // empty.
            Text& alternate = *Label(line.SceneObject(), "Also", fmt::format("Keys/{}", KeyName(*also)),
                                     tablet_kit::kSmallTextSize, Placement::Corner(align::kRight, {-190, 0}, {96, 44}))
                                   .GetComponent<Text>();
            alternate.bestFit = true;
            alternate.minFontSize = 12;
        }
        Image& face = AddImage(line.SceneObject(), "Binding", "ui/tablet#key",
                               Placement::Corner(align::kRight, {-6, 0}, {180, 44}));
        face.takesPointer = true;
        // The face itself becomes the button. The action in inputKey is what ties this button to
        // its binding, and the label starts blank because the bound key can change.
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
    // No alternate key stands on this line, so the name may run to 260 instead of 170.
    Label(zoom.SceneObject(), "Name", "Tablet/Key/Zoom", tablet_kit::kTextSize - 2, Placement::Fill({18, 4, 200, 6}))
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    // The term is left empty and the letters are set as plain text, so they are the same in every
    // language.
    Label(zoom.SceneObject(), "Keys", "", tablet_kit::kTextSize, Placement::Corner(align::kRight, {-6, 0}, {180, 44}))
        .SetText("N   M");
    Label(page, "Hint", "Tablet/KeysHint", tablet_kit::kSmallTextSize, Placement::Bottom(34, 4, 30),
          TabletTextLabel::LabelType::Subtitle);
}

/// Lines that the rule dialog edits. Answers the last line's key.
TabletButton* AddOptionLines(GameObject& parent, TabletOptionsScreen& screen,
                             std::initializer_list<OptionLine> options) {
    // SettingLine overwrites this pointer on each pass, so after the loop it holds the last line's
    // key. An empty list would return null.
    TabletButton* key = nullptr;
    for (const OptionLine& option : options) {
        // Storing the label beside its rule lets the screen find the text to refresh when that
        // rule's value changes. The same call fills key, so it has to come before the handler is
        // connected.
        screen.lines.emplace_back(option.rule, tablet_kit::SettingLine(parent, option.name, option.term, &key));
        // The rule is copied into the handler, because option refers to an element of a list that
        // does not outlive the call.
        key->onClick.Connect(screen, [&screen, rule = option.rule](Ref<PickCursor>) { screen.OpenModalOverlay(rule); });
    }
    return key;
}

/// The window and the picture: what this machine keeps in its stored settings rather than in the save.
void BuildDisplayPage(GameObject& pages, TabletOptionsScreen& screen) {
    GameObject& page = AddRect(pages, "DisplayPage");
    screen.displayPage = UiRect::Of(page);
    Key(page, "Back", "Tablet/BackToOptions", Placement::Corner(align::kTopLeft, {10, -2}, {260, 56}),
        ButtonType::Transparent, "ui/icons#back")
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    GameObject& body = AddRect(page, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -74}, {640, 420}});
    AddColumn(body, 8, align::kTop);
    // All four values are picked in the rule dialog; none is stepped by a press. The order of the
    // list is the order on the page.
    AddOptionLines(body, screen,
                   {OptionLine{"Resolution", "Options/Options/Resolution", TabletRule::OptionResolution},
                    OptionLine{"Windowed", "Options/Options/windowed", TabletRule::OptionWindowed},
                    OptionLine{"VSync", "Options/Options/vsync", TabletRule::OptionVsync},
                    OptionLine{"Quality", "Options/Options/Quality", TabletRule::OptionQuality}});
}

/// The touch stick's line, and beside it the key to the editor of where the other touch buttons sit.
void AddTouchControlsRow(GameObject& body, TabletOptionsScreen& screen) {
    // The stick's line is narrowed so that both parts fit one row: 392 for the line, 8 for the gap
    // and 180 for the layout key make 580, the width of a full line.
    GameObject& row = AddRect(body, "TouchControls", Placement::Sized(580, 52));
    AddRow(row, 8, align::kLeft);
    TabletButton* stickKey = nullptr;
    TabletTextLabel& stick = tablet_kit::SettingLine(row, "TouchStick", "Tablet/TouchStick", &stickKey);
    // This reaches the line by going two parents up from the value's label, and the name by its
    // object name below. Both depend on how SettingLine nests its objects, so a change there has
    // to be followed here.
    UiRect::Of(*stick.SceneObject().Parent()->Parent()).SetSize({392, 52});
    UiRect::Of(stick.SceneObject()).SetPlacement(Placement::Fill({168, 4, 44, 6}));
    UiRect::Of(*stickKey->SceneObject().FindChild("Name")).SetPlacement(Placement::Fill({20, 4, 220, 6}));
    // This line is entered by hand instead of through AddOptionLines, because its press steps the
    // value rather than opening the dialog.
    screen.lines.emplace_back(TabletRule::OptionControl, stick);
    stickKey->onClick.Connect(screen,
                              [&screen](Ref<PickCursor>) { screen.OnClickNextValue(TabletRule::OptionControl); });

    TabletButton& layoutKey =
        Key(row, "TouchLayout", "Tablet/TouchLayout", Placement::Sized(180, 52), ButtonType::Simple);
    layoutKey.SceneObject().AddComponent<UISettingButton>();
    // The press goes to a static function, so the handler captures nothing; the screen is given
    // only as the owner of the connection.
    layoutKey.onClick.Connect(screen, [](Ref<PickCursor>) { UISettingButton::UISettingButtonDown(); });
}

/// A line whose value is a word as short as "On" gives its name the room: a long name is then set in the size of the
/// others, not shrunk to fit.
void GiveNameTheRoom(TabletButton& key, TabletTextLabel& value) {
    // On a key 580 units wide the name then runs from 20 to 460 and the value from 470 to 536.
    // That leaves 66 units for the value, enough for a short word only.
    UiRect::Of(*key.SceneObject().FindChild("Name")).SetPlacement(Placement::Fill({20, 4, 120, 6}));
    UiRect::Of(value.SceneObject()).SetPlacement(Placement::Fill({470, 4, 44, 6}));
}

/// Other players and the touch controls. Each of these few values is stepped by a press, but the idle time, which the
/// rule dialog chooses.
void BuildOnlinePage(GameObject& pages, TabletOptionsScreen& screen) {
    GameObject& page = AddRect(pages, "OnlinePage");
    screen.onlinePage = UiRect::Of(page);
    Key(page, "Back", "Tablet/BackToOptions", Placement::Corner(align::kTopLeft, {10, -2}, {260, 56}),
        ButtonType::Transparent, "ui/icons#back")
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnPressBack(nullptr); });
    GameObject& body = AddRect(page, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -74}, {640, 420}});
    AddColumn(body, 8, align::kTop);
    // These lines are not made with AddOptionLines, since that would connect every key to the rule
    // dialog.
    for (const OptionLine& option :
         {OptionLine{"CameraFollows", "Network/CameraFollows", TabletRule::OnlineSettingsCameraFollows},
          OptionLine{"NameDisplay", "Network/NameDisplay", TabletRule::OnlineSettingsNameDisplay},
          OptionLine{"ChatAndEmotes", "Network/ChatAndEmotes", TabletRule::OnlineSettingsEmotes},
          OptionLine{"CrossPlatform", "Options/CrossPlatformPlay", TabletRule::CrossPlatformToggle}}) {
        TabletButton* key = nullptr;
        TabletTextLabel& value = tablet_kit::SettingLine(body, option.name, option.term, &key);
        screen.lines.emplace_back(option.rule, value);
        // Only this line of the four has its name widened; the others keep the split that
        // SettingLine gives them.
        if (option.rule == TabletRule::CrossPlatformToggle) GiveNameTheRoom(*key, value);
        key->onClick.Connect(screen, [&screen, rule = option.rule](Ref<PickCursor>) {
            // The stick's two ways are worth a choice with their names rather than a press that flips between them.
            if (rule == TabletRule::OptionControl) {
                screen.OpenModalOverlay(rule);
            } else {
                screen.OnClickNextValue(rule);
            }
        });
    }
    AddTouchControlsRow(body, screen);
    // The shield's value belongs to the UICompatibility component, which holds the label and does
    // the toggling. The line is therefore not in screen.lines, and refreshing the rules does not
    // touch it.
    TabletButton* shieldKey = nullptr;
    TabletTextLabel& shield = tablet_kit::SettingLine(body, "TouchShield", "Tablet/MenusShieldTouch", &shieldKey);
    GiveNameTheRoom(*shieldKey, shield);
    auto& compatibility = shield.SceneObject().AddComponent<UICompatibility>();
    compatibility.valueLabel = shield;
    shieldKey->onClick.Connect(compatibility, [&compatibility](Ref<PickCursor>) { compatibility.Toggle(); });
    // With a single option the returned key is that line's own. The screen keeps it so that it can
    // reach the key later, apart from the label that screen.lines holds.
    screen.idleTimeKey = AddOptionLines(
        body, screen, {OptionLine{"IdleTime", "Network/AFKKicker", TabletRule::OnlineSettingsAFKKickTime}});
}

/// Each language under its own name, so that a player who cannot read the current one still finds theirs.
void BuildLanguageRow(GameObject& body, TabletOptionsScreen& screen) {
    // The name ends 360 units before the right edge, just short of the buttons' area, which starts
    // at 356. Two buttons of 150 and a gap of 8 need 308 of its 350 units, so a third would not
    // fit at this width.
    Image& line = AddImage(body, "Language", "ui/tablet#line", Placement::Sized(580, 52));
    Label(line.SceneObject(), "Name", "Tablet/Language", tablet_kit::kTextSize, Placement::Fill({20, 4, 360, 4}))
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    GameObject& row = AddRect(line.SceneObject(), "Buttons", Placement::Corner(align::kRight, {-6, 0}, {350, 44}));
    AddRow(row, 8, align::kRight);
    for (const auto& [language, ownName] : {std::pair<std::string, const char*>{"English", "English"},
                                            {std::string(LocalizationManager::kSimplifiedChinese), "简体中文"}}) {
        TabletButton& button = Key(row, language, "", Placement::Sized(150, 44), ButtonType::Transparent);
        // The caption is set as plain text over an empty term, so changing the language does not
        // translate it.
        button.GetComponentInChildren<TabletTextLabel>()->SetText(ownName);
        // The string handed to OnClickLanguage is the language's identifier, not the caption. It
        // is copied because the list of pairs is gone when the loop ends.
        button.onClick.Connect(screen, [&screen, name = language](Ref<PickCursor>) { screen.OnClickLanguage(name); });
        screen.languageButtons.push_back(button);
    }
}

}  // namespace

void BuildOptionsScreen(Parts& parts, TabletModalOverlay& modal) {
    auto& screen = AddScreen<TabletOptionsScreen>(parts, "OptionsScreen");
    // The dialog gets a reference back to this screen, so the two can work together on a rule in
    // either direction.
    modal.optionsScreen = screen;
    tablet_kit::Header(screen, "Tablet/OptionsTitle");
    auto& dialogs = AddPages(screen.SceneObject(), Placement::Fill({20, 86, 20, 10}));
    GameObject& pages = dialogs.SceneObject();
    screen.subdialogController = dialogs;
    GameObject& main = AddRect(pages, "MainPage");
    // The controller needs to know its first page; the other three are shown only when the screen
    // opens them.
    dialogs.startingSubdialog = UiRect::Of(main);
    GameObject& body = AddRect(main, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -6}, {640, 500}});
    AddColumn(body, 8, align::kTop);

    // Makes one volume line and returns its two changing parts. On the 580 units the name ends at
    // 200, the slider spans 208 to 488 and the value 500 to 570. Pointers are returned because a
    // pair of references could not be stored as simply; both come from live objects and are not
    // null.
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
    // The screen keeps slider and label of each volume, so that it can match the number shown to
    // the slider's position.
    screen.musicSlider = *music;
    screen.soundSlider = *sound;
    screen.musicValue = *musicValue;
    screen.soundValue = *soundValue;

    BuildLanguageRow(body, screen);

    TabletButton* displayKey = nullptr;
    // This line opens a page and has no value of its own, so its value label gets a fixed term.
    tablet_kit::SettingLine(body, "Display", "Tablet/Display", &displayKey).SetTerm("Tablet/Change");
    displayKey->onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OpenDisplay(); });
    AddOptionLines(body, screen,
                   {OptionLine{"BackgroundAudio", "Options/Options/BackgroundAudio", TabletRule::OptionBackgroundAudio},
                    OptionLine{"ShowVersion", "Options/Options/ShowVersion", TabletRule::OptionShowVersion}});
    TabletButton* onlineKey = nullptr;
    tablet_kit::SettingLine(body, "Online", "Tablet/OnlineAndTouch", &onlineKey).SetTerm("Tablet/Change");
    onlineKey->onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OpenOnline(); });
    TabletButton* keysKey = nullptr;
    tablet_kit::SettingLine(body, "Keys", "Tablet/Keys", &keysKey).SetTerm("Tablet/Change");
    keysKey->onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OpenKeys(); });
    // The pages can be built after the keys that open them, because those handlers run only on a
    // press, when the screen's page references are set.
    BuildKeysPage(pages, screen);
    BuildDisplayPage(pages, screen);
    BuildOnlinePage(pages, screen);
}

}  // namespace tarnwick::tablet_screens
