/*
 * Builds the widgets that the tablet's screens are put together from. Each builder creates its
 * images and texts under the given parent, adds the tablet component and hands it references to
 * those parts. Larger widgets reuse smaller ones: the texts go through Label, SettingLine
 * rearranges a Key, and Header adds a title to MenuKey. Several sizes are worked out from the
 * height in the caller's placement, so Key with an icon and Checkbox need a placement with a real
 * height.
 */
#include "content/screens/tablet_kit.h"

#include "content/screens/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localize.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_screen.h"
#include "game/tablet/tablet_slider_button.h"
#include "game/tablet/tablet_toggles.h"

namespace tarnwick::tablet_kit {
namespace {

constexpr Color kTealHover = Color::Hex(0x46cdb9);
// Shared by disabled buttons, disabled dangerous buttons and disabled subtitles, so a change shows
// in all three.
constexpr Color kDisabled = Color::Hex(0xd8cfc4);

}  // namespace

TabletColorScheme& AddScheme(GameObject& object) {
    auto& scheme = object.AddComponent<TabletColorScheme>();
    scheme.bgColor = kit::kCream;
    scheme.groupBgColor = kit::kSand;
    scheme.buttonBgColor = kit::kTeal;
    scheme.buttonBgColorDisabled = kDisabled;
    scheme.buttonBgColorHover = kTealHover;
    scheme.buttonBgColorTransparentHighlight = kit::kSand;
    scheme.buttonBgColorDangerous = kit::kOrange;
    scheme.buttonBgColorDangerousDisabled = kDisabled;
    scheme.buttonBgColorDangerousHover = Color::Hex(0xffa463);
    scheme.mainTextColor = kit::kPlum;
    scheme.mainTextColorDisabled = kit::kMuted;
    scheme.mainTextColorModified = Color::Hex(0xc7561a);
    scheme.mainTextColorModifiedDisabled = Color::Hex(0xb98f79);
    scheme.subtitleColor = kit::kMuted;
    scheme.subtitleColorDisabled = kDisabled;
    // The scheme takes whole numbers here. The constants 25, 20 and 36 convert without loss; a
    // fraction would be cut off.
    scheme.mainTextSize = static_cast<int>(kTextSize);
    scheme.mainTextTinySize = 17;
    scheme.mainTextSmallSize = static_cast<int>(kSmallTextSize);
    scheme.mainTextLargeSize = 32;
    scheme.titleTextSize = static_cast<int>(kTitleSize);
    scheme.subtitleTextSize = 22;
    return scheme;
}

TabletTextLabel& Label(GameObject& parent, std::string name, const std::string& term, float fontSize,
                       const Placement& placement, TabletTextLabel::LabelType type) {
    Text& text = kit::Value(parent, std::move(name), fontSize, placement);
    // With an empty term no Localize is attached, which leaves the text free for values set from
    // code, as SettingLine needs.
    if (!term.empty()) Localize::Set(text.SceneObject(), term);
    auto& label = text.SceneObject().AddComponent<TabletTextLabel>();
    label.labelType = type;
    return label;
}

TabletButton& Key(GameObject& parent, std::string name, const std::string& term, const Placement& placement,
                  TabletButton::ButtonType type, const std::string& icon) {
    Image& face = AddImage(parent, std::move(name), "ui/tablet#key", placement);
    face.takesPointer = true;
    GameObject& object = face.SceneObject();
    auto& button = object.AddComponent<TabletButton>();
    button.background = face;
    button.buttonType = type;
    const float height = placement.size.y;
    // The text grows with the key within limits: a height of 60 gives 24, a height of 40 would
    // give 16 and is raised to 20, and from 75 upwards it stays at 30.
    const float fontSize = std::clamp(height * 0.4f, kSmallTextSize, 30.0f);
    Margins margins{16, 4, 16, 10};
    if (!icon.empty()) {
        // The icon is a square 22 smaller than the key, and the label's left margin follows from
        // it. In a key 64 high the side is 42, the icon runs from 16 to 58 and the label starts at
        // 42 + 26 = 68, a gap of 10. The height must be more than 22.
        const float side = height - 22;
        Image& image =
            AddImage(object, "Icon", icon, Placement::Corner(align::kLeft, {16, 3}, {side, side}), kit::kPlum);
        image.preserveAspect = true;
        button.labelImage = image;
        margins.low.x = side + 26;
    }
    TabletTextLabel& label = Label(object, "Label", term, fontSize, Placement::Fill(margins));
    if (!icon.empty()) label.GetComponent<Text>()->alignment = align::kLeft;
    return button;
}

TabletButton& IconKey(GameObject& parent, std::string name, const std::string& icon, const Placement& placement,
                      TabletButton::ButtonType type) {
    Image& face = AddImage(parent, std::move(name), "ui/tablet#key", placement);
    face.takesPointer = true;
    auto& button = face.SceneObject().AddComponent<TabletButton>();
    button.background = face;
    button.buttonType = type;
    // An empty name gives a bare key, whose labelImage stays unset.
    if (icon.empty()) return button;
    Image& image = AddImage(face.SceneObject(), "Icon", icon, Placement::Fill({12, 8, 14, 16}), kit::kPlum);
    image.preserveAspect = true;
    button.labelImage = image;
    return button;
}

TabletTextLabel& SettingLine(GameObject& parent, std::string name, const std::string& term, TabletButton** key) {
    Image& line = AddImage(parent, std::move(name), "ui/tablet#line", Placement::Sized(580, 52));
    GameObject& row = line.SceneObject();
    // The whole line is the key, so that a press anywhere on it edits the value.
    TabletButton& button = Key(row, "Edit", "", Placement::Fill(), TabletButton::ButtonType::Transparent);
    GameObject& face = button.SceneObject();
    // Looked up before the "Name" label is added, while the key has just this one label, so the
    // search cannot return the wrong one. Key got an empty term, so no translation is tied to this
    // text.
    TabletTextLabel& value = *button.GetComponentInChildren<TabletTextLabel>();
    value.SceneObject().SetName("Value");
    // In the line's width of 580 the name runs from 20 to 290 and the value from 300 to 536. The
    // 44 at the right hold the arrow, 24 wide and 12 from the edge.
    UiRect::Of(value.SceneObject()).SetPlacement(Placement::Fill({300, 4, 44, 6}));
    value.GetComponent<Text>()->alignment = align::kRight;
    Label(face, "Name", term, kTextSize, Placement::Fill({20, 4, 290, 6})).GetComponent<Text>()->alignment =
        align::kLeft;
    AddImage(face, "More", "ui/icons#right", Placement::Corner(align::kRight, {-12, 2}, {24, 24}), kit::kMuted)
        .preserveAspect = true;
    // Callers that don't need the button may pass null.
    if (key) *key = &button;
    return value;
}

TabletSliderButton& Slider(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& object = AddRect(parent, std::move(name), placement);
    // An invisible image over the whole placement takes the pointer, so a press above or below the
    // thin bar still reaches the slider.
    Image& hit = AddImage(object, "Hit", {}, Placement::Fill(), colors::kClear);
    hit.takesPointer = true;
    auto& slider = object.AddComponent<TabletSliderButton>();
    slider.tracksCursors = true;
    slider.buttonType = TabletButton::ButtonType::Invisible;
    slider.clickAnimation = TabletButton::ClickAnimation::None;
    // The bar is 22 shorter at each end than the slider, which leaves room for the knob: 40 wide
    // and placed at -20, it is centred on the bar's left end and stops 2 short of the slider's
    // edge. The groove reaches 10 past the bar on both sides.
    GameObject& bar = AddRect(object, "Bar", {{0, 0.5f}, {1, 0.5f}, align::kLeft, {22, 0}, {-44, 18}});
    Image& groove = kit::Well(bar, "Groove", Placement::Fill({-10, 0, -10, 0}));
    groove.artScale = 0.7f;
    slider.barArea = UiRect::Of(bar);
    Image& knob = AddImage(bar, "Knob", "ui/kit#knob", Placement::Corner(align::kLeft, {-20, 0}, {40, 40}));
    slider.sliderImage = knob;
    return slider;
}

TabletCheckbox& Checkbox(GameObject& parent, std::string name, const std::string& term, const Placement& placement) {
    // The clear image spans the box and its label, so a press on either one counts.
    Image& hit = AddImage(parent, std::move(name), {}, placement, colors::kClear);
    hit.takesPointer = true;
    GameObject& object = hit.SceneObject();
    auto& box = object.AddComponent<TabletCheckbox>();
    // The box is 8 lower than the widget but at most 44: a height of 48 gives 40, and from 52
    // upwards it stays at 44. With a side of 40 the box ends at 46 and the label starts at 40 + 18
    // = 58.
    const float side = std::min(placement.size.y - 8, 44.0f);
    Image& frame =
        AddImage(object, "Box", "ui/kit#frame", Placement::Corner(align::kLeft, {6, 0}, {side, side}), kit::kPlum);
    frame.artScale = 0.6f;
    box.boxImage = frame;
    box.checkImage = kit::Icon(frame.SceneObject(), "check", Placement::Fill({6, 6, 6, 6}));
    TabletTextLabel& label = Label(object, "Label", term, kTextSize - 2, Placement::Fill({side + 18, 2, 4, 2}));
    label.GetComponent<Text>()->alignment = align::kLeft;
    box.textLabel = label;
    return box;
}

// The row is named "Title", and BuildLoadingScreen finds it by that name, so the two have to
// change together.
void TitleLetters(GameObject& parent, const Placement& placement, float letterHeight) {
    GameObject& title = AddRect(parent, "Title", placement);
    // Negative spacing makes neighbours overlap by 5% of their height. At a height of 110 the
    // eight letters take 8 x 66 - 7 x 5.5 = 489.5, which the placement has to be wide enough for.
    AddRow(title, -letterHeight * 0.05f);
    for (const char* letter : {"t", "a", "r", "n", "w", "i", "c", "k"}) {
        Image& image = AddImage(title, letter, std::string("screens/title#") + letter,
                                Placement::Sized(letterHeight * 0.6f, letterHeight));
        image.preserveAspect = true;
        // Only the "i" goes on to get a flame, a child of the letter sized from the same height,
        // so it keeps its proportion at every size.
        if (letter[0] != 'i') continue;
        AddImage(image.SceneObject(), "Flame", "screens/title#flame",
                 Placement::At(align::kTop, {letterHeight * 0.02f, letterHeight * 0.2f},
                               {letterHeight * 0.36f, letterHeight * 0.48f}))
            .preserveAspect = true;
    }
}

void MenuKey(TabletScreen& screen) {
    TabletButton& menu = IconKey(screen.SceneObject(), "Menu", "ui/tablet#burger",
                                 Placement::Corner(align::kTopLeft, {24, -20}, {64, 60}));
    // The cursor that pressed the key is passed on to the screen. The handler refers to the screen
    // itself, so it is valid only while the screen lives.
    menu.onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickBurger(cursor); });
}

void Header(TabletScreen& screen, const std::string& titleTerm) {
    MenuKey(screen);
    // The side margins of 110 keep the title clear of the menu key, which ends at 24 + 64 = 88.
    Label(screen.SceneObject(), "Title", titleTerm, kTitleSize, Placement::Top(60, 20, 110));
}

}  // namespace tarnwick::tablet_kit
