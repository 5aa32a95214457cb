/*
 * Turns the state of the keyboard and mouse into action events and a steering vector. Each
 * ReadDevice call reads the bound keys, decides whether mouse or keys steer, then sends the mouse
 * buttons and the wheel. The shared state is mouseActive: GetVector answers by it, and
 * SetPointerMode is the one place that changes it and sends the change. The default grids are
 * built from a single table here, while the live bindings come from KeyTable.
 */
#include "game/input/keyboard_input.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace tarnwick {

namespace {

struct DefaultRow {
    InputKey action;
    KeyCode main;
    KeyCode alternate = KeyCode::None;
};

// Saves keep this order.
constexpr DefaultRow kDefaultRows[] = {
    {InputKey::Up, KeyCode::W, KeyCode::UpArrow},
    {InputKey::Down, KeyCode::S, KeyCode::DownArrow},
    {InputKey::Left, KeyCode::A, KeyCode::LeftArrow},
    {InputKey::Right, KeyCode::D, KeyCode::RightArrow},
    {InputKey::Jump, KeyCode::Space},
    {InputKey::Suicide, KeyCode::B, KeyCode::Backspace},
    {InputKey::Sprint, KeyCode::LeftShift},
    {InputKey::Inventory, KeyCode::R},
    {InputKey::Zoom, KeyCode::Z},
    {InputKey::RotateLeft, KeyCode::Q},
    {InputKey::RotateRight, KeyCode::E},
    {InputKey::Start, KeyCode::Return},
    {InputKey::Pause, KeyCode::Escape},
    {InputKey::Scoreboard, KeyCode::Tab},
    {InputKey::Accept, KeyCode::Return, KeyCode::Space},
    {InputKey::Back, KeyCode::Backspace},
    {InputKey::Up2, KeyCode::I, KeyCode::Keypad8},
    {InputKey::Down2, KeyCode::K, KeyCode::Keypad2},
    {InputKey::Left2, KeyCode::J, KeyCode::Keypad4},
    {InputKey::Right2, KeyCode::L, KeyCode::Keypad6},
    {InputKey::Chat, KeyCode::T},
    {InputKey::LeftTrigger, KeyCode::V},
};

// The member pointer picks which key column goes beside the action, so both grids list their
// actions in the same order. An action without an alternate still gets a row, holding
// KeyCode::None. The loop runs over the grid's size, so KeyGrid and kDefaultRows must grow
// together.
constexpr KeyboardInput::KeyGrid DefaultGrid(KeyCode DefaultRow::*column) {
    KeyboardInput::KeyGrid grid{};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        grid[i] = {static_cast<int>(kDefaultRows[i].action), static_cast<int>(kDefaultRows[i].*column)};
    }
    return grid;
}

}  // namespace

constinit const KeyboardInput::KeyGrid KeyboardInput::defaultKeys = DefaultGrid(&DefaultRow::main);
constinit const KeyboardInput::KeyGrid KeyboardInput::defaultAltKeys = DefaultGrid(&DefaultRow::alternate);

// Without this the first ReadDevice would compare against an unset position and could take the
// difference for a move.
void KeyboardInput::Awake() { lastMousePos = Input::MousePosition(); }

Vec2 KeyboardInput::GetVector(bool absolute) {
    // The mouse's axes count a tenth of a unit for each pixel.
    constexpr float kUnitsPerPixel = 0.1f;
    if (mouseActive) return absolute ? Input::MousePosition() : Input::MouseDelta() * (2 * kUnitsPerPixel);
    // Opposite keys cancel: D alone gives x = 1, A alone -1, both 0. Here `absolute` has no
    // effect.
    return Vec2(Input::GetKey(KeyCode::D) - Input::GetKey(KeyCode::A),
                Input::GetKey(KeyCode::W) - Input::GetKey(KeyCode::S));
}

void KeyboardInput::AddReceiver(Ref<InputReceiver> r) {
    Controller::AddReceiver(r);
    // ChangeMode is otherwise sent only when the mode flips, so a receiver that joins in between
    // has to be told the present one.
    NotifyNextFrame({GetControlMask(), InputKey::ChangeMode, mouseActive, true});
}

void KeyboardInput::ReadDevice() {
    framesSinceUnlock = InputFieldIsActive() ? 0 : framesSinceUnlock + 1;
    const bool directionHeld = MayReadKeys() && ReadKeys();

    // Has to be compared before lastMousePos is overwritten at the end.
    const bool moved = Input::MousePosition() != lastMousePos;
    // The mode changes before the buttons are sent, so a click that wakes the mouse sends
    // ChangeMode ahead of its Accept.
    if ((moved && MouseAsksToSteer()) || Input::GetMouseButton(0)) SetPointerMode(true);
    ReadMouseButtons();
    if (!moved && mouseActive) TimeOutPointer(directionHeld);

    lastMousePos = Input::MousePosition();
    if (mouseActive) lastMouseActivePos = lastMousePos;
}

bool KeyboardInput::ReadKeys() {
    bool directionHeld = false;
    for (int index = 0; index < kInputKeyCount; ++index) {
        const auto action = static_cast<InputKey>(index);
        const std::optional<KeyCode> key = keys.Find(action);
        // An action with no main key is skipped together with its alternate.
        if (!key) continue;
        bool held = ReadKey(action, *key);
        held |= ReadKey(action, altKeys.Find(action).value_or(KeyCode::None));
        directionHeld |= held && action <= InputKey::OrthoRight;
    }
    return directionHeld;
}

// keysDown remembers keys, not actions. It makes a press count as new when the key went down while
// ReadKeys was being skipped and GetKeyDown's moment has passed. Where two actions share a key,
// the first one read inserts or erases the entry, and the next relies on GetKeyDown and GetKeyUp.
bool KeyboardInput::ReadKey(InputKey action, KeyCode key) {
    if (Input::GetKey(key)) {
        const bool isNew = keysDown.insert(key).second;
        Send(action, true, isNew || Input::GetKeyDown(key));
        return true;
    }
    if (keysDown.erase(key) > 0 || Input::GetKeyUp(key)) Send(action, false, true);
    return false;
}

void KeyboardInput::ReadMouseButtons() {
    // Sent before the text field check: a left click still accepts while someone types, but the
    // right button and the wheel do not act.
    SendMouseButton(0, InputKey::Accept);
    if (InputFieldIsActive()) return;

    SendMouseButton(1, InputKey::Back);
    SendMouseButton(1, InputKey::Suicide);
    if (const float scroll = Input::MouseScrollDelta().y; std::abs(scroll) >= 1) {
        const InputKey action = scroll > 0 ? InputKey::RotateRight : InputKey::RotateLeft;
        // The wheel has no held state, so one notch is a press and its release at once.
        Send(action, true, true);
        Send(action, false, true);
    }
}

void KeyboardInput::SendMouseButton(int button, InputKey action) {
    if (Input::GetMouseButton(button)) Send(action, true, Input::GetMouseButtonDown(button));
    if (Input::GetMouseButtonUp(button)) Send(action, false, true);
}

bool KeyboardInput::MouseAsksToSteer() const {
    const Vec2 position = Input::MousePosition();
    // The second distance catches a slow drift: steps of 0.05 pixels stay under the 0.1 threshold,
    // but add up until the mouse is more than 9 pixels from where it last steered.
    return usePreciseCursor || Distance(position, lastMousePos) > mouseMovementThreshold ||
           Distance(position, lastMouseActivePos) > mouseMaxDistance;
}

void KeyboardInput::TimeOutPointer(bool directionHeld) {
    mouseTimer += Time::UnscaledDelta();
    const Vec2 position = Input::MousePosition();
    const Vec2 remaining = Screen::Size() - position;
    // The smallest distance to the four edges. On a 1920 by 1080 screen, x = 1910 leaves 10
    // pixels, within the band of 16, so the timeout cannot end steering there. A held direction
    // key still does.
    const bool nearEdge = std::min({position.x, position.y, remaining.x, remaining.y}) <= mouseScreenScrollDistance;
    if (directionHeld || (!nearEdge && mouseTimer >= mouseTimeout)) {
        mouseTimer = 0;
        SetPointerMode(false);
    }
}

void KeyboardInput::SetPointerMode(bool on) {
    if (mouseActive == on) return;
    mouseActive = on;
    Send(InputKey::ChangeMode, on, true);
}

}  // namespace tarnwick
