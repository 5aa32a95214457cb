/*
 * Turns calls such as Key, Finger or TiltPad into SDL input. Keys, text, mouse, touch and window
 * events are built by hand and put on SDL's queue, while pads are virtual joysticks whose state is
 * set and which SDL then turns into events itself. The mouse position, the held modifiers and the
 * open pads are kept between calls, because later events depend on them. ForgetDevices resets all
 * three. A pad must be attached before it is pressed, tilted or detached.
 */
#include "support/engine_sdl_events.h"

#include <SDL.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/render/screen.h"

namespace tarnwick::sdl_events {
namespace {

// The last position sent, in whole pixels, which MouseButton repeats in its own events.
Int2 mouse;
Uint16 modifiers = KMOD_NONE;
// Keyed by the test's own pad numbers, which are neither SDL's device indexes nor its instance
// ids.
std::map<int, SDL_GameController*> pads;

void Push(SDL_Event event) {
    // SDL answers 0 for an event that a filter dropped and a negative number for a failure, so
    // only failures throw.
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

Uint16 ModifierOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT: return KMOD_LSHIFT;
        case SDLK_RSHIFT: return KMOD_RSHIFT;
        case SDLK_LCTRL: return KMOD_LCTRL;
        case SDLK_RCTRL: return KMOD_RCTRL;
        default: return KMOD_NONE;
    }
}

SDL_Joystick* AttachedPad(int number) {
    const auto found = pads.find(number);
    if (found == pads.end()) throw std::invalid_argument("pad " + std::to_string(number) + " is not attached");
    return SDL_GameControllerGetJoystick(found->second);
}

}  // namespace

void Key(std::string_view name, bool down) {
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) throw std::invalid_argument("unknown key: " + std::string(name));
    // Changed before the event is built, so a modifier's own press already carries its bit and its
    // release no longer does. Other keys map to KMOD_NONE, which is 0 and changes nothing.
    modifiers = down ? modifiers | ModifierOf(key) : modifiers & ~ModifierOf(key);
    Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                  .state = down,
                  .keysym = {.scancode = SDL_GetScancodeFromKey(key), .sym = key, .mod = modifiers}}});
}

void Type(std::string_view text) {
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t first = next;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so each event holds one whole
        // character of at most four bytes. An "a" followed by a two-byte letter gives events of
        // one and two bytes.
        const auto continues = [&] { return next < text.size() && next - first < 4 && (text[next] & 0xC0) == 0x80; };
        for (++next; continues();) ++next;
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.copy(event.text.text, next - first, first);
        Push(event);
    }
}

void Compose(std::string_view text) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
    // The last byte stays zero to end the string, and longer text is cut there.
    text.copy(event.edit.text, sizeof event.edit.text - 1);
    Push(event);
}

void MoveMouse(Vec2 position) {
    mouse = {RoundToInt(position.x), RoundToInt(position.y)};
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = mouse.x, .y = mouse.y}});
}

void MouseButton(bool down, int button) {
    const Uint8 sdlButton = button == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    Push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = sdlButton,
                     .state = down,
                     .x = mouse.x,
                     .y = mouse.y}});
}

void Wheel(int notches) { Push({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}}); }

void Finger(int id, Vec2 position, FingerAction action) {
    // Indexed by FingerAction, so the order must match Down, Move, Up.
    constexpr SDL_EventType kTypes[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    // SDL gives touches as shares of the window: on a screen of 800 by 600, pixel (400, 150)
    // becomes (0.5, 0.25).
    const Vec2 share = position / Screen::Size();
    Push({.tfinger = {
              .type = kTypes[static_cast<int>(action)], .touchId = 1, .fingerId = id, .x = share.x, .y = share.y}});
}

void AttachPad(int number) {
    if (pads.contains(number)) throw std::invalid_argument("pad " + std::to_string(number) + " is attached already");
    // Without this hint SDL ignores pad presses while the program has no focused window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const std::string name = "Test pad " + std::to_string(number);
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1,
                                              .name = name.c_str()};
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) throw std::runtime_error(SDL_GetError());
    // Opened at once, or presses would send no events until the game has seen the pad.
    pads[number] = SDL_GameControllerOpen(index);
    // An untouched axis rests at 0, which is a half-pulled trigger. TiltPad turns a pull of 0 into
    // -1, the released end, and needs the pad to be in the map already.
    TiltPad(number, "lefttrigger", 0);
    TiltPad(number, "righttrigger", 0);
}

void DetachPad(int number) {
    // Read before the controller is closed, since the handle is needed for it. Device indexes
    // shift as pads come and go, but the instance id does not, so the loop searches by id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(AttachedPad(number));
    SDL_GameControllerClose(pads.extract(number).mapped());
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
}

void ForgetDevices() {
    while (!pads.empty()) DetachPad(pads.begin()->first);
    mouse = {};
    modifiers = KMOD_NONE;
}

void PressPad(int number, std::string_view name, bool down) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (SDL_JoystickSetVirtualButton(AttachedPad(number), button, down) != 0)
        throw std::invalid_argument("unknown button: " + std::string(name));
    // Setting a button only changes the virtual device; the update is what makes SDL queue the
    // event.
    SDL_JoystickUpdate();
}

void TiltPad(int number, std::string_view name, float value) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    // On the device a trigger spans the whole axis.
    if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) value = 2 * value - 1;
    // Full tilt gives 32768, one more than the axis can hold, so it is clamped to 32767. A trigger
    // at 0.25 has become -0.5 by now and gives -16384.
    const auto raw =
        static_cast<Sint16>(Clamp(RoundToInt(value * 32768), SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX));
    if (SDL_JoystickSetVirtualAxis(AttachedPad(number), axis, raw) != 0)
        throw std::invalid_argument("unknown axis: " + std::string(name));
    SDL_JoystickUpdate();
}

void Focus(bool focused) {
    Push(
        {.window = {.type = SDL_WINDOWEVENT,
                    .event = static_cast<Uint8>(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST)}});
}

void CloseWindow() { Push({.type = SDL_QUIT}); }

}  // namespace tarnwick::sdl_events
