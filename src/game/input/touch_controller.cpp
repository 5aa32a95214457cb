#include "game/input/touch_controller.h"

#include "engine/input/input.h"
#include "engine/input/touch_button.h"
#include "engine/input/touch_stick.h"
#include "game/input/touch_panel.h"

namespace tarnwick {
namespace {

struct ControlRow {
    InputKey action;
    std::string_view control;
};

// In the order of the actions' numbers, which is the order of their events.
constexpr ControlRow kControlRows[] = {
    {InputKey::Jump, "Jump"},
    {InputKey::Suicide, "Back"},
    {InputKey::Sprint, "Sprint"},
    {InputKey::Inventory, "Inventory"},
    {InputKey::RotateLeft, "RotateAlt"},
    {InputKey::RotateRight, "Rotate"},
    {InputKey::Start, "Start"},
    {InputKey::Pause, "Pause"},
    {InputKey::Scoreboard, "Scoreboard"},
    {InputKey::Accept, "Accept"},
    {InputKey::Back, "Back"},
};

// How far the stick must be pushed. Up and down ask for more, so that a running thumb does not crouch.
constexpr Vec2 kStickThreshold{0.3f, 0.55f};
/// Pushed up this far, the stick no longer runs.
constexpr float kLookingUp = 0.7f;

bool WheelPresses(InputKey action) {
    const float notches = Input::MouseScrollDelta().y;
    return (action == InputKey::RotateRight && notches > 0) || (action == InputKey::RotateLeft && notches < 0);
}

}  // namespace

void TouchController::Awake() { lastV2 = lastMousePos = Input::MousePosition(); }

void TouchController::AddReceiver(Ref<InputReceiver> r) {
    Controller::AddReceiver(r);
    NotifyNextFrame({GetControlMask(), InputKey::ChangeMode, true, true});
}

void TouchController::RebindWithCompanion(InputKey action, KeyCode keycode) {
    RebindKey(action, keycode);
    if (const auto companion = KeyTable::CompanionOf(action)) RebindKey(*companion, keycode);
}

void TouchController::ReadDevice() {
    if (!std::exchange(mouseActive, true)) Send(InputKey::ChangeMode, true, true);
    FollowMouse();
    if (MayReadKeys()) {
        SendStick();
        ReadPresses();
        SendButtons();
        SendEscape();
    }
    TrackLongPress();
}

bool& TouchController::IsOn(InputKey action) {
    // Actions without a key have nothing in common, so each gets a number that no key has.
    const KeyCode key = keys.Find(action).value_or(KeyCode::None);
    return lastKeyState[key == KeyCode::None ? -1 - static_cast<int>(action) : static_cast<int>(key)];
}

bool TouchController::IsKeyHeld(InputKey action) const {
    return Input::GetKey(keys.Find(action).value_or(KeyCode::None));
}

void TouchController::TouchKeyDown(InputKey action, bool valueb, bool changed) {
    Send(action, valueb, changed);
    IsOn(action) = valueb;
}

Vec2 TouchController::KeyStick() const {
    const auto push = [this](InputKey action, KeyCode arrow) {
        return IsKeyHeld(action) || (Input::GetKey(arrow) && !keys.Uses(arrow)) ? 1.0f : 0.0f;
    };
    const Vec2 stick{push(InputKey::Right, KeyCode::RightArrow) - push(InputKey::Left, KeyCode::LeftArrow),
                     push(InputKey::Up, KeyCode::UpArrow) - push(InputKey::Down, KeyCode::DownArrow)};
    constexpr Vec2 kDiagonal{0.76f, 0.65f};
    static_assert(kDiagonal.y > kStickThreshold.y && kDiagonal.y < kLookingUp);
    return stick.x != 0 && stick.y != 0 ? stick * kDiagonal : stick;
}

Vec2 TouchController::ReadStick() const {
    const auto stick = TouchControl::Find("Left Joystick").As<TouchStick>();
    return stick && stick->Value() != Vec2() ? stick->Value() : KeyStick();
}

void TouchController::SendStick() {
    const Vec2 stick = ReadStick();
    SendDirection(InputKey::Right, stick.x > kStickThreshold.x && stick.y < kLookingUp);
    SendDirection(InputKey::Left, stick.x < -kStickThreshold.x && stick.y < kLookingUp);
    SendDirection(InputKey::Up, stick.y > kStickThreshold.y);
    SendDirection(InputKey::Down, stick.y < -kStickThreshold.y);
}

void TouchController::SendDirection(InputKey action, bool pressed) {
    if (!pressed && !IsOn(action)) return;
    TouchKeyDown(action, pressed, true);
    TouchKeyDown(*KeyTable::CompanionOf(action), pressed, true);
}

void TouchController::ReadPresses() {
    for (const auto& [action, control] : kControlRows) {
        const bool byKey = std::ranges::any_of(kControlRows, [&, name = control](const ControlRow& row) {
            return row.control == name && IsKeyHeld(row.action);
        });
        const bool byWheel = WheelPresses(action);
        // For one frame only: a held "Accept" counts as pressed anew in each, and would lift the piece again.
        const bool byClick = action == InputKey::Accept && isPlacingClick && Input::GetMouseButtonDown(0);

        Presses& state = PressesOf(action);
        state.finger = TouchButton::StateOf(control);
        state.standIn.BeginFrame();
        state.standIn.Set(byKey || byWheel || byClick);
        state.standIn.wentDown |= byWheel;
        if (const Ref<TouchButton> button = TouchButton::Find(control)) button->showPressed = state.standIn.held;
    }

    // The chat button sends no action: the panel answers it.
    const Ref<TouchButton> chat = TouchButton::Find("Chat");
    if (chat && chat->IsVisible() && Input::GetKeyDown(keys.Find(InputKey::Chat).value_or(KeyCode::None)))
        chat->onDown.Emit();
}

void TouchController::SendButtons() {
    for (const ControlRow& row : kControlRows) {
        if (row.action == InputKey::Scoreboard && std::exchange(isResetScoreboard, false)) {
            TouchKeyDown(row.action, false, true);
        } else if (row.action == InputKey::Sprint || row.action == InputKey::Scoreboard) {
            SendToggle(row.action);
        } else {
            SendButton(row.action);
        }
    }
    if (const Ref<TouchPanel> panel = TouchPanel::Instance()) {
        panel->isSprint = IsOn(InputKey::Sprint);
        panel->SetSprintColor();
    }
}

void TouchController::SendButton(InputKey action) {
    const Presses& state = PressesOf(action);
    if (state.Held()) {
        TouchKeyDown(action, true, state.WentDown() || !IsOn(action));
    } else if (state.WentUp() || IsOn(action)) {
        TouchKeyDown(action, false, true);
    }
}

void TouchController::SendToggle(InputKey action) {
    const Presses& state = PressesOf(action);
    const bool wasOn = IsOn(action);
    bool on = wasOn != state.finger.wentDown;
    if (state.standIn.Changed()) on = state.standIn.held;
    if (on || wasOn) TouchKeyDown(action, on, on != wasOn);
}

void TouchController::SendEscape() {
    escape.BeginFrame();
    escape.Set(IsKeyHeld(InputKey::Esc));
    if (escape.held || escape.wentUp) Send(InputKey::Esc, escape.held, escape.Changed());
}

void TouchController::GetBackButtonDown() {
    for (const auto& [action, pressed] : {std::pair{InputKey::Inventory, true}, {InputKey::Scoreboard, false}}) {
        TouchKeyDown(action, pressed, PressesOf(action).WentDown() || !IsOn(action));
    }
}

}  // namespace tarnwick
