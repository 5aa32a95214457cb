/*
 * Builds the on-screen touch controls: stick, buttons, camera slider and an overlay for going
 * back. The panel component is created first, and each helper then adds its part below the panel
 * and stores it there. The stick and the table's buttons also join the panel's list of controls,
 * and later steps fetch buttons from the panel by name. That is why the table is built before the
 * handlers and the emote panel are attached.
 */
#include "game/input/touch_panel.h"
#include "content/input/input_content.h"
#include "content/screens/chat.h"
#include "content/screens/kit.h"
#include "engine/audio/audio.h"
#include "engine/input/touch_button.h"
#include "engine/input/touch_stick.h"
#include "engine/ui/slider.h"
#include "game/input/click_to_back.h"
#include "game/input/joystick_bg.h"
#include "game/input/multi_controller_ui_manager.h"
#include "game/input/touch_key_label.h"

namespace tarnwick {
namespace {

constexpr int kTouchOrder = 300;
constexpr Vec2 kStickSize{260, 260};
constexpr Vec2 kKnobSize{130, 130};

// A row of the button table. The name becomes the object's name and is also what GetButton is
// asked for, so renaming "Chat" or "ScoreboardInGame" means changing those calls as well. The
// anchor does more than place the button: AddButtons also decides by it whether the button is for
// fingers only. Rows without a last value are 120 in size.
struct ButtonRow {
    const char* name;
    const char* art;
    InputKey labelledWith;
    Vec2 anchor;
    Vec2 position;
    float size = 120;
};

// The panel moves most of these as the game goes on.
constexpr ButtonRow kButtonRows[] = {
    {"Jump", "jump", InputKey::Jump, align::kBottomRight, {-270, 250}, 200},
    // Low beside the jump, so that they stay under the labels of what stands on the floor.
    {"Sprint", "sprint", InputKey::Sprint, align::kBottomRight, {-450, 350}},
    {"Inventory", "dance", InputKey::Inventory, align::kBottomRight, {-490, 150}},  // where the dance sits too
    {"Back", "cancel", InputKey::Suicide, align::kBottomRight, {-100, 100}},
    {"Accept", "confirm", InputKey::Accept, align::kBottomLeft, {1100, 80}},
    {"Rotate", "rotate", InputKey::RotateRight, align::kBottomLeft, {1000, 400}, 60},
    {"RotateAlt", "flip", InputKey::RotateLeft, align::kBottomLeft, {920, 400}, 60},
    {"Pause", "pause", InputKey::Pause, align::kTopRight, {-100, -100}},
    {"Scoreboard", "menu", InputKey::Scoreboard, align::kTopRight, {-100, -100}},
    {"ScoreboardInGame", "scores", InputKey::Scoreboard, align::kTopRight, {-235, -100}, 104},
    {"Chat", "chat", InputKey::Chat, align::kTopRight, {-360, -100}, 104},
};

// The left name becomes the key in the panel's buttonImages and the right one the symbol in the
// touch art, so "加速" leads to input/touch#sprint. The keys must match to the byte, which also ties
// them to this file's encoding.
constexpr std::pair<const char*, const char*> kPictures[] = {
    {"跳跃", "jump"},  {"跳舞", "dance"},    {"加速", "sprint"}, {"加速黄", "sprint-on"}, {"取消", "cancel"},
    {"重置", "reset"}, {"继续", "continue"}, {"仓库", "store"},  {"删除", "delete"},      {"确定", "confirm"},
    {"菜单", "menu"},  {"旋转", "rotate"},   {"翻转", "flip"},
};

Sprite TouchArt(const std::string& symbol) { return "input/touch#" + symbol; }

// Adds a key cap to a control that already has its size, because the cap's place is worked out
// once from the control's height. The label component sits on the control and not on the cap,
// which starts inactive. The actions may be empty if the caller sets a fixed key instead.
TouchKeyLabel& AddKeyLabel(Image& control, std::vector<InputKey> actions) {
    // Controls under 100 high, such as the rotate buttons at 60 and the zoom steps at 70, get an
    // offset of -16; those of 104 and more get 4.
    constexpr float kHeight = 40;
    // It overlaps a large control's rim, and hangs below a small one.
    const float drop = control.Area().Height() < 100 ? -16 : 4;
    Image& cap = AddImage(control.SceneObject(), "Key", TouchArt("key-cap"),
                          Placement::At(align::kBottom, {0, drop}, {kHeight, kHeight}));
    Text& text = AddText(cap.SceneObject(), "Name", "", 25, Placement::Fill({0, 0, 0, 2}), kit::kPlum);
    text.wrap = false;
    cap.SceneObject().SetActive(false);

    auto& label = control.SceneObject().AddComponent<TouchKeyLabel>();
    label.actions = std::move(actions);
    label.control = control;
    label.cap = cap;
    label.label = text;
    return label;
}

// Makes an image that takes the pointer and puts the control on the same object. Kind has to be a
// component with an image member, as TouchStick and TouchButton are.
template <class Kind>
Kind& AddControl(GameObject& parent, std::string name, const std::string& art, const Placement& placement) {
    Image& image = AddImage(parent, std::move(name), TouchArt(art), placement);
    image.takesPointer = true;
    auto& control = image.SceneObject().AddComponent<Kind>();
    control.image = image;
    return control;
}

// Puts two look-alikes in one place: the working stick, and a faint ring that stands in for it.
// Sharing the placements keeps them exactly aligned.
void AddStick(TouchPanel& panel) {
    GameObject& root = panel.SceneObject();
    const Placement place = Placement::At(align::kBottomLeft, panel.DefaultJoystickPosition(), kStickSize);
    const Placement knobPlace = Placement::Centered({0, 0}, kKnobSize);
    const std::vector directions{InputKey::Up, InputKey::Left, InputKey::Down, InputKey::Right};

    auto& stick = AddControl<TouchStick>(root, "Left Joystick", "stick", place);
    stick.fingersOnly = true;
    Image& knob = AddImage(stick.SceneObject(), "Knob", TouchArt("knob"), knobPlace);
    stick.knob = knob.Area();
    // The knob is stored twice, as the area the stick moves and as the object that counts as its
    // trimmings.
    stick.trimmings = knob.SceneObject();
    AddKeyLabel(*stick.image, directions);
    panel.leftJoystick = stick;
    panel.controls.emplace_back(stick);

    constexpr Color kFaint = colors::kWhite.WithAlpha(0.45f);
    // The ring is made without AddControl, so it isn't set to take the pointer and doesn't join
    // the panel's controls. JoystickBG gets the stick and both faint images.
    Image& ring = AddImage(root, "Joystick Placeholder", TouchArt("stick"), place, kFaint);
    auto& placeholder = ring.SceneObject().AddComponent<JoystickBG>();
    placeholder.joystick = stick;
    placeholder.imagea = ring;
    placeholder.imageb = AddImage(ring.SceneObject(), "Knob", TouchArt("knob"), knobPlace, kFaint);
    // A key label hangs under its own control, so the ring needs one besides the stick's.
    AddKeyLabel(ring, directions);
}

// The sound hangs on the press and not on the release, so it answers the finger at once.
void ClicksWhenPressed(TouchButton& button) {
    button.onDown.Connect(button, [] { Audio::PostEvent("UI_Click"); });
}

void AddButtons(TouchPanel& panel) {
    for (const ButtonRow& row : kButtonRows) {
        auto& button = AddControl<TouchButton>(panel.SceneObject(), row.name, row.art,
                                               Placement::At(row.anchor, row.position, {row.size, row.size}));
        AddKeyLabel(*button.image, {row.labelledWith});
        // Those that lie over the level go while keys are in use; the corner's menus stay, with their keys on them.
        button.fingersOnly = row.anchor != align::kTopRight;
        panel.controls.emplace_back(button);
    }
    // These two need handlers of their own, and can be looked up only after the loop has added
    // them. Both names must stand in kButtonRows, since the result is used without a check for
    // null.
    for (const auto& [name, action] : {std::pair{"Chat", &TouchPanel::ChatButtonDown},
                                       {"ScoreboardInGame", &TouchPanel::ScoreboardInGameButtonDown}}) {
        TouchButton& button = *panel.GetButton(name).As<TouchButton>();
        button.onDown.Connect(panel, action);
        ClicksWhenPressed(button);
    }
}

void AddZoomSlider(TouchPanel& panel) {
    Slider& slider =
        kit::SliderBar(panel.SceneObject(), "Camera Slider", Placement::At(align::kLeft, {70, -60}, {44, 230}), true);
    // The panel's handler takes no argument, so the new value is dropped here and has to be read
    // from the slider.
    slider.onValueChanged.Connect(panel, [&panel](float) { panel.OnCameraSliderValueChange(); });
    panel.cameraSlider = slider;

    // The ends are those of the slider, and the gap carries each button 56 beyond its end, so the
    // steps follow if the slider is moved. Unlike the stick and the table's buttons, they don't
    // join panel.controls.
    const auto addStep = [&](const char* name, const char* art, Vec2 end, float gap, KeyCode key) {
        auto& button = AddControl<TouchButton>(slider.SceneObject(), name, art, Placement::At(end, {0, gap}, {70, 70}));
        TouchKeyLabel& label = AddKeyLabel(*button.image, {});
        // The steps stand for no InputKey, so the label gets an empty list of actions and a fixed
        // key, N or M.
        label.fixedKey = key;
        // Moves the cap from the button's lower edge to its right, out of the column of slider and
        // buttons, and keeps its size.
        label.cap->Area().SetPlacement(Placement::At(align::kRight, {18, 0}, label.cap->Area().Size()));
        ClicksWhenPressed(button);
    };
    addStep("Plus", "plus", align::kTop, 56, KeyCode::N);
    addStep("Reduce", "minus", align::kBottom, -56, KeyCode::M);
}

// The hit area catches presses beside the cross. The whole overlay starts inactive and is left
// with the panel to switch on.
void AddBackOverlay(TouchPanel& panel) {
    GameObject& area = AddRect(panel.SceneObject(), "ClickToBack");
    AddHitArea(area);
    auto& overlay = area.AddComponent<ClickToBack>();
    Image& cross =
        AddImage(area, "Close", TouchArt("cancel"), Placement::At(align::kTopRight, {-100, -100}, {120, 120}));
    cross.takesPointer = true;
    overlay.cross = cross.Area();
    area.SetActive(false);
    panel.clickToBackImage = overlay;
}

}  // namespace

void BuildTouchPanel(GameObject& root) {
    Canvas& canvas = AddScreenCanvas(root, kTouchOrder);
    // Positions in this file are in units of a canvas 1920 wide, and matching the width keeps that
    // number on every screen while the height varies. A screen of 2400 by 1080 has a scale of 1.25
    // and so only 864 units of height. Accept, 1100 from the left edge, stays just right of the
    // middle at 960.
    canvas.referenceSize = {1920, 1080};
    canvas.matchWidth = true;

    auto& panel = root.AddComponent<TouchPanel>();
    panel.touchCanvas = UiRect::Of(root);
    for (const auto& [name, art] : kPictures) panel.buttonImages[name] = TouchArt(art);
    // The helpers depend on the panel component, and the emote panel on the Chat button, so it
    // can't be built before AddButtons has run.
    AddBackOverlay(panel);
    AddStick(panel);
    AddButtons(panel);
    AddZoomSlider(panel);
    panel.chatButtonPanel = AddEmotePanel(root, *panel.GetButton("Chat"));

    // The manager of the button glyphs lives on a child of the touch panel, so it exists as long
    // as the panel does.
    root.AddChild("MultiControllerUIManager").AddComponent<MultiControllerUIManager>().glyphArt = "input/glyphs";
}

}  // namespace tarnwick
