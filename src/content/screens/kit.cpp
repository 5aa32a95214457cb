/*
 * Builds the shared pieces of the windows: most functions add a child to the given parent and
 * return the component that the caller fills in or connects. Buttons, check boxes and sliders are
 * an outer object that takes the placement and the pointer, with a face inside it that is free to
 * move; AddControl joins the two. Text made from a term is handed to Localize, while an empty term
 * leaves it to the caller. KeyMenu comes last, once a window's controls exist, and links them into
 * a grid for the keys.
 */
#include "content/screens/kit.h"

#include "content/screens/kit_effects.h"
#include "engine/audio/audio.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localize.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/tablet/ui_button_control.h"
#include "game/tablet/ui_window_menu.h"

namespace tarnwick::kit {
namespace {

// `lightInk` picks the light look for what stands on the button, an outlined label or a cream
// icon; otherwise both are plum.
struct ToneLook {
    const char* sprite;
    bool lightInk;
};

// In the order of Tone's values, which LookOf uses as the index. A new tone needs its row at the
// matching place.
constexpr ToneLook kToneLooks[] = {
    {"ui/kit#button_cream", false}, {"ui/kit#button_teal", true}, {"ui/kit#button_yellow", false},
    {"ui/kit#button_blue", true},   {"ui/kit#button_pink", true},
};

const ToneLook& LookOf(Tone tone) { return kToneLooks[static_cast<int>(tone)]; }

/// The top of a button, without its foot and shadow.
const Placement kButtonTop = Placement::Fill({14, 5, 19, 13});

// An empty term skips Localize, which suits text that the caller sets at run time.
Text& LabelOrValue(GameObject& parent, std::string name, const std::string& term, float fontSize,
                   const Placement& placement) {
    Text& text = Value(parent, std::move(name), fontSize, placement);
    if (!term.empty()) Localize::Set(text.SceneObject(), term);
    return text;
}

/// The hit area keeps still while the face moves, or a pointer at its edge would flicker in and out.
template <class Widget>
Widget& AddControl(GameObject& object, GameObject& face) {
    AddHitArea(object);
    auto& control = object.AddComponent<Widget>();
    auto& feel = object.AddComponent<ControlFeel>();
    feel.control = control;
    feel.face = face;
    // The group sits on the outer object, so it takes in the face and everything else inside the
    // control.
    feel.group = object.AddComponent<CanvasGroup>();
    return control;
}

// The control goes on the face's parent, so the face must already lie in an object of its own.
// TextButton and IconButton make one with AddRect.
Button& AddButton(Image& face) {
    auto& button = AddControl<Button>(*face.SceneObject().Parent(), face.SceneObject());
    button.onClick.Connect(button, [] { Audio::PostEvent("UI_Click"); });
    return button;
}

}  // namespace

Text& Label(GameObject& parent, const std::string& term, float fontSize, const Placement& placement) {
    // The object is named after the last part of the term: "Windows/ChatHint" gives "ChatHint".
    // Without a slash `rfind` returns npos, and adding 1 wraps it to 0, so the whole term is the
    // name.
    return LabelOrValue(parent, term.substr(term.rfind('/') + 1), term, fontSize, placement);
}

Text& Value(GameObject& parent, std::string name, float fontSize, const Placement& placement) {
    Text& text = AddText(parent, std::move(name), "", fontSize, placement, kPlum);
    // Text too long for its box shrinks, but to no less than 45% of its size: 40 goes down to 18.
    text.bestFit = true;
    text.minFontSize = fontSize * 0.45f;
    return text;
}

Text& Outlined(Text& text, Color ink, Color rim) {
    text.color = ink;
    text.outlineColor = rim;
    // Taken from the font size at this moment, so set the size before the outline. A size of 30
    // gives a rim of 3.
    text.outlineWidth = text.fontSize * 0.1f;
    return text;
}

Text& Paragraph(Text& text) {
    // Turns off the shrinking that Value turns on. The font keeps its size and the box grows
    // downwards, while the width stays as placed.
    text.bestFit = false;
    text.lineSpacing = 1.1f;
    AddSizeToFit(text.SceneObject(), false, true);
    return text;
}

Image& Panel(GameObject& parent, std::string name, const Placement& placement) {
    Image& panel = AddImage(parent, std::move(name), "ui/kit#panel", placement);
    // Takes presses between the panel's controls, which would otherwise reach what lies behind it.
    panel.takesPointer = true;
    return panel;
}

Image& Card(GameObject& parent, std::string name, const Placement& placement) {
    return AddImage(parent, std::move(name), "ui/kit#card", placement);
}

Image& Well(GameObject& parent, std::string name, const Placement& placement) {
    return AddImage(parent, std::move(name), "ui/kit#well", placement);
}

Image& Icon(GameObject& parent, const std::string& icon, const Placement& placement, Color color) {
    Image& image = AddImage(parent, "Icon", "ui/icons#" + icon, placement, color);
    image.preserveAspect = true;
    return image;
}

Image& Scrim(GameObject& parent) {
    Image& scrim = AddImage(parent, "Scrim", {}, Placement::Fill(), kPlum.WithAlpha(0.5f));
    scrim.takesPointer = true;
    return scrim;
}

BannerParts Banner(GameObject& parent, std::string name, Vec2 corner, Vec2 offset, float fontSize, float maxWidth) {
    Image& background = Card(parent, std::move(name), Placement::Corner(corner, offset, {maxWidth, 60}));
    GameObject& banner = background.SceneObject();
    AddColumn(banner, 0, align::kCenter, {24, 13, 27, 16});
    AddSizeToFit(banner, true, true);

    Text& text = AddText(banner, "Text", "", fontSize, Placement::Sized(maxWidth, fontSize), kPlum);
    // The limit applies to the text, and the card adds its padding of 24 and 27 around it: with a
    // `maxWidth` of 400 the banner can become 451 wide.
    AddSizeToFit(text.SceneObject(), true, true).maxSize.x = maxWidth;
    auto& contrast = banner.AddComponent<BannerContrast>();
    contrast.background = background;
    contrast.text = text;
    return {background, text};
}

DialogParts Dialog(GameObject& parent, const std::string& titleTerm, float width) {
    // Added before the panel, so that it lies behind the panel and over the rest of the parent.
    Scrim(parent);
    GameObject& panel = Panel(parent, "Panel", Placement::Sized(width, 300)).SceneObject();
    AddColumn(panel, 22, align::kTop, {40, 62, 45, 36}).stretch = true;
    // The height follows the content, so the 300 above is just a starting value; what the caller
    // puts into the body makes the panel grow.
    AddSizeToFit(panel, false, true);
    PopsIn(panel, "UI_Window_Open");

    // Leaves 100 units of the panel uncovered, up to a limit: a panel 500 wide gets a ribbon of
    // 400, one 600 wide gets 440.
    const Placement across = Placement::At(align::kTop, {-3, -4}, {std::min(width - 100, 440.0f), 72});
    GameObject& ribbon = AddImage(panel, "Ribbon", "ui/kit#ribbon", across).SceneObject();
    // Without this the column would stack the ribbon above the body as one more row. The column's
    // top padding of 62 keeps room for it instead.
    ribbon.AddComponent<LayoutItem>().ignored = true;
    Text& title = LabelOrValue(ribbon, "Title", titleTerm, kTitleText, Placement::Fill({34, 7, 34, 16}));

    GameObject& body = AddRect(panel, "Body");
    AddColumn(body, 14, align::kCenter).stretch = true;
    // The minimum of 70 keeps a dialog with little or nothing in its body from collapsing.
    AddSizeToFit(body, false, true).minSize.y = 70;

    GameObject& buttons = AddRect(panel, "Buttons");
    AddRow(buttons, 20);
    AddSizeToFit(buttons, false, true);
    return {panel, title, body, buttons};
}

Image& ButtonFace(GameObject& parent, Tone tone, const Placement& placement) {
    return AddImage(parent, "Face", LookOf(tone).sprite, placement);
}

Text& ButtonLabel(Image& face, Tone tone, const std::string& term) {
    // The label follows the height of the face, which must therefore have its size by now. A face
    // 100 high would give 42 and is held at 40.
    const float fontSize = Clamp(face.Area().Height() * 0.42f, kSmallText, 40);
    Text& label = LabelOrValue(face.SceneObject(), "Label", term, fontSize, kButtonTop);
    return LookOf(tone).lightInk ? Outlined(label) : label;
}

Button& TextButton(GameObject& parent, std::string name, const std::string& term, Tone tone,
                   const Placement& placement) {
    Image& face = ButtonFace(AddRect(parent, std::move(name), placement), tone);
    ButtonLabel(face, tone, term);
    return AddButton(face);
}

Button& IconButton(GameObject& parent, std::string name, const std::string& icon, Tone tone,
                   const Placement& placement) {
    Image& face = ButtonFace(AddRect(parent, std::move(name), placement), tone);
    // An icon gets its contrast from its colour alone, whereas ButtonLabel gives light text a rim
    // as well.
    Icon(face.SceneObject(), icon, kButtonTop, LookOf(tone).lightInk ? kCream : kPlum);
    return AddButton(face);
}

Toggle& CheckBox(GameObject& parent, std::string name, const std::string& term, const Placement& placement) {
    GameObject& object = AddRect(parent, std::move(name), placement);
    GameObject& box = Well(object, "Box", Placement::At(align::kLeft, {18, 0}, {36, 36})).SceneObject();
    Image& mark = Icon(box, "check", Placement::Centered({3, 3}, {36, 36}), kTeal);
    mark.outlineColor = kPlum;
    mark.outlineWidth = 2;
    // Hidden from the start; the toggle receives this object below as its check mark.
    mark.SceneObject().SetActive(false);
    PopsIn(mark.SceneObject());
    LabelOrValue(object, "Label", term, kSmallText + 2, Placement::Fill({48, 0, 0, 0})).alignment = align::kLeft;

    // The whole row takes the press, label included, while the box alone is the face.
    auto& toggle = AddControl<Toggle>(object, box);
    toggle.checkMark = mark.SceneObject();
    // The state is read when the click is reported, so the sound matches what the box shows then.
    toggle.onClick.Connect(toggle, [&toggle] { Audio::PostEvent(toggle.IsOn() ? "UI_Check" : "UI_Uncheck"); });
    return toggle;
}

Slider& SliderBar(GameObject& parent, std::string name, const Placement& placement, bool vertical) {
    constexpr float kKnob = 40;
    constexpr float kBar = 20;
    // One set of formulas serves both directions: `along` is the unit vector of travel, `across`
    // the other axis, and `start` the middle of the edge where the travel begins.
    const Vec2 along = vertical ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 across = Vec2(1, 1) - along;
    const Vec2 start = across * 0.5f;
    // Stretches from one end of the parent to the other, made longer or shorter by `extraLength`.
    const auto bar = [&](float extraLength, float thickness) {
        return Placement{start, start + along, align::kCenter, {0, 0}, along * extraLength + across * thickness};
    };

    GameObject& object = AddRect(parent, std::move(name), placement);
    // Shorter than the control by one knob, so that the knob's centre can reach both ends of the
    // track without the knob leaving the control. A slider 300 long has a track of 260, and the
    // knob's centre runs from 20 to 280.
    GameObject& track = AddRect(object, "Track", bar(-kKnob, kBar));
    Well(track, "Groove", bar(kBar, kBar)).artScale = 0.7f;
    // 5 units less than the groove in both directions, which leaves a rim of 2.5 around a full
    // bar.
    Image& fill = AddImage(track, "Fill", "ui/kit#rounded", bar(kBar - 5, kBar - 5), kTeal);
    fill.artScale = 0.5f;
    Image& knob = AddImage(track, "Knob", "ui/kit#knob", Placement::At(start, {0, 0}, {kKnob, kKnob}));

    auto& slider = AddControl<Slider>(object, knob.SceneObject());
    slider.vertical = vertical;
    slider.fill = fill.Area();
    slider.handle = knob.Area();
    return slider;
}

InputField& TextField(GameObject& parent, std::string name, const std::string& hintTerm, const Placement& placement,
                      int characterLimit) {
    InputField& field =
        AddInputField(Well(parent, std::move(name), placement).SceneObject(), kBodyText, {14, 6, 14, 4});
    field.characterLimit = characterLimit;
    field.label->color = kPlum;
    field.placeholder->color = kMuted;
    // Without a term the placeholder is not localized, and its text is up to the caller.
    if (!hintTerm.empty()) Localize::Set(field.placeholder->SceneObject(), hintTerm);
    return field;
}

InputField& ClippedField(GameObject& surface, Margins inset, float fontSize, int characterLimit) {
    GameObject& window = AddRect(surface, "Window", Placement::Fill(inset));
    // Text that outgrows the window is cut off at its edge rather than running over the surface.
    // The margins lie in the window's placement, which is why the field inside has none.
    window.AddComponent<ClipMask>();
    InputField& field = AddInputField(window, fontSize, {0, 0, 0, 0});
    field.followsPointer = false;
    field.characterLimit = characterLimit;
    field.label->color = kPlum;
    field.placeholder->color = kMuted;
    return field;
}

ScrollView& ScrollBox(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& well = Well(parent, std::move(name), placement).SceneObject();
    // The right inset of 24 keeps a lane free for the rail. That is 9 wide and ends 10 from the
    // edge, so 5 units remain between it and the content.
    ScrollView& view = AddScrollView(well, "View", Placement::Fill({10, 8, 24, 6}));
    GameObject& rail = AddRect(well, "Rail", {{1, 0}, {1, 1}, align::kRight, {-10, 0}, {9, -24}});
    Image& thumb = AddImage(rail, "Thumb", "ui/kit#rounded", Placement::Fill(), kMuted);
    thumb.artScale = 0.37f;
    // The thumb fills the rail at first; the view gets its area to move and size it.
    view.thumb = thumb.Area();
    return view;
}

namespace {

/// A ring around the control that shows while the keys' selection is on it.
UINavigationNode& Selectable(Control& target) {
    GameObject& object = target.SceneObject();
    auto& control = object.AddComponent<UIButtonControl>();
    // The rows hold plain Control pointers, so the same target is tried as a button and as an
    // input field.
    control.button = Ref<Control>(target).As<Button>();
    control.field = Ref<Control>(target).As<InputField>();
    // Negative insets make the ring reach 9 units beyond the control on all sides.
    Image& ring = AddImage(object, "Selection", "ui/kit#frame", Placement::Fill({-9, -9, -9, -9}), kOrange);
    ring.outlineColor = kPlum;
    ring.outlineWidth = 2;
    control.ring = ring.SceneObject();
    control.ring->SetActive(false);
    auto& node = object.AddComponent<UINavigationNode>();
    node.control = control;
    return node;
}

}  // namespace

// `rows` run from top to bottom and their controls from left to right. List a control once only,
// as each mention adds another ring and node to it. `start` must be among them, or the map gets no
// start node from here.
UIWindowMenu& KeyMenu(GameObject& window, const std::vector<std::vector<Control*>>& rows, Control& start,
                      Button* cancel) {
    auto& menu = window.AddComponent<UIWindowMenu>();
    // Its window shows and hides it, not the menu of a window that it lies in.
    menu.startVisible = true;
    menu.navMap = window.AddComponent<UINavigationMap>();
    menu.cancelButton = cancel;
    std::vector<std::vector<Ref<UINavigationNode>>> grid;
    for (const auto& row : rows) {
        // Leaving out empty rows is more than tidiness: `at` subtracts 1 from a row's size, which
        // would wrap around at 0.
        if (row.empty()) continue;
        auto& nodes = grid.emplace_back();
        for (Control* control : row) {
            nodes.emplace_back(Selectable(*control));
            if (control == &start) menu.navMap->startNode = nodes.back();
        }
    }
    // Up and down lead to the same place in the next row, or to its last control when that row is shorter.
    const auto at = [&](std::size_t row, std::size_t column) {
        // From the fourth control of a row, down leads to the second of a row of two. Up from
        // there leads to the second control above, not back to the fourth.
        return grid[row][std::min(column, grid[row].size() - 1)];
    };
    // A separate pass, because links down need the next row's nodes to exist. Nodes at the rim get
    // no link outwards, so the selection does not wrap around.
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            UINavigationNode& node = *grid[r][c];
            if (c > 0) node.left = grid[r][c - 1];
            if (c + 1 < grid[r].size()) node.right = grid[r][c + 1];
            if (r > 0) node.up = at(r - 1, c);
            if (r + 1 < grid.size()) node.down = at(r + 1, c);
        }
    }
    return menu;
}

void PopsIn(GameObject& object, std::string sound) { object.AddComponent<PopIn>().sound = std::move(sound); }

}  // namespace tarnwick::kit
