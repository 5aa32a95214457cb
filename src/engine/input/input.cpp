/*
 * Answers the game's questions about keys, mouse, fingers and typed text from the one shared
 * `InputState`. Every key question passes through `Seen`, which decides what the game may know of
 * a key while text is typed or after that has switched; mouse buttons are keys too and take the
 * same path. The remaining getters hand out the state's fields as they stand.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/core/collections.h"
#include "engine/input/input_state.h"
#include "engine/render/screen.h"

namespace tarnwick {
namespace {

/// Key codes come from saves, so any number may be asked for.
ButtonState Seen(KeyCode code) {
    InputState& state = InputState::Get();
    // The cast makes a negative code a huge index, so -1 fails here just as 326 does; the last
    // valid code is `Mouse2`, 325.
    if (static_cast<std::size_t>(code) >= state.keys.size()) return {};
    // Mouse buttons return before the text check, so clicks still count during typing.
    if (code >= KeyCode::Mouse0) return state[code];
    if (state.textInput) return {};
    return state[code].unseen ? ButtonState{.wentUp = state[code].wentUp} : state[code];
}

// Not range-checked: 3 becomes 326, which `Seen` answers as at rest.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

bool AnyKeyHas(bool ButtonState::*flag) {
    for (int code = 1; code <= static_cast<int>(KeyCode::Mouse2); ++code) {
        if (Seen(static_cast<KeyCode>(code)).*flag) return true;
    }
    return false;
}

void SetTextInput(bool active) {
    InputState& state = InputState::Get();
    // A repeated call must change nothing, or each one would hide the keys held at that moment.
    if (state.textInput == active) return;
    state.textInput = active;
    for (const KeyCode key : KeyboardKeys()) state[key].unseen = state[key].held;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

InputState& InputState::Get() {
    // Built on first use and shared by all callers.
    static InputState state;
    return state;
}

bool Input::GetKey(KeyCode key) { return Seen(key).held; }
bool Input::GetKeyDown(KeyCode key) { return Seen(key).wentDown; }
bool Input::GetKeyUp(KeyCode key) { return Seen(key).wentUp; }
bool Input::AnyKey() { return AnyKeyHas(&ButtonState::held); }
bool Input::AnyKeyDown() { return AnyKeyHas(&ButtonState::wentDown); }

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vec2 Input::MousePosition() { return InputState::Get().pointer; }
Vec2 Input::MouseDelta() { return InputState::Get().mouseDelta; }
Vec2 Input::MouseScrollDelta() { return InputState::Get().scroll; }
bool Input::PointerIsMouse() { return InputState::Get().pointerIsMouse; }
bool Input::KeyboardInUse() { return InputState::Get().keyboardInUse; }
bool Input::FingersInUse() { return InputState::Get().fingersInUse; }

std::span<const Touch> Input::Touches() { return InputState::Get().touches; }
int Input::TouchCount() { return Count(Touches()); }

void Input::BeginTextInput() { SetTextInput(true); }
void Input::EndTextInput() { SetTextInput(false); }
bool Input::IsTextInputActive() { return InputState::Get().textInput; }
std::span<const TextEdit> Input::TextEdits() { return InputState::Get().textEdits; }

void Input::SetTextInputArea(Vec2 corner, Vec2 size) {
    // SDL measures from the top: at a height of 1080, a corner at y 100 with size 40 gives 1080 -
    // 140 = 940.
    const SDL_Rect area{RoundToInt(corner.x), Screen::Height() - RoundToInt(corner.y + size.y), RoundToInt(size.x),
                        RoundToInt(size.y)};
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetTextInputRect(&area);
}

}  // namespace tarnwick
