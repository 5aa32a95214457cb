/*
 * Turns SDL's events into the input state of a frame. Pump clears the last frame's edges, movement
 * and text, queues the events that can wait, and dispatches from the front of the queue until a
 * handler declines. That event and those behind it stay for the next frame, so a press and release
 * that arrive together show in two frames. The left mouse button and the fingers share one path,
 * OnTouch, which also drives Mouse0 and the pointer. Without the event subsystem, which Open
 * starts, Pump polls nothing and can only pass on a signal.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include <csignal>
#include <deque>

#include "engine/engine.h"
#include "engine/input/input_state.h"
#include "engine/input/pad_ports.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

// Each handler that returns a bool answers false for an event that has to wait for the next frame.

namespace tarnwick {
namespace {

// The left mouse button lives in the touch list under this id, beside the real fingers.
constexpr std::int64_t kMouseFinger = INT64_MIN;
constexpr float kStillPixels = 4;

// The SDL subsystems that Open managed to start, and so the ones that Close has to quit.
Uint32 subsystems = 0;
// Polled events not yet handled, oldest first; it may carry over from frame to frame.
std::deque<SDL_Event> backlog;

InputState& State() { return InputState::Get(); }

void BeginFrame() {
    InputState& state = State();
    for (InputState::Key& key : state.keys) {
        key.BeginFrame();
        // Once the key is no longer held, the flag drops.
        key.unseen &= key.held;
    }
    // A lifted touch stays in the list for the frame in which it ended and goes here. The rest
    // become stationary, which also lets OnTouch accept their next event.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
    state.mouseDelta = state.scroll = {};
    state.textEdits.clear();
    PadPorts::Get().BeginFrame();
}

bool OnKey(const SDL_KeyboardEvent& event) {
    const KeyCode code = TranslateKey(event.keysym);
    if (code == KeyCode::None) return true;
    InputState& state = State();
    const bool down = event.type == SDL_KEYDOWN;
    // A repeat is no new edge and leaves the key's state alone, but it still reaches the text
    // edits below, so a held key keeps acting on text.
    if (!event.repeat) {
        // One edge per key and frame. Declining comes before any change, because the same event is
        // dispatched again in the next frame.
        if (state[code].Changed()) return false;
        state[code].Set(down);
        state.keyboardInUse = true;
        if (down) state.fingersInUse = false;
    }
    if (down && state.textInput) {
        state.textEdits.push_back({.kind = TextEdit::Kind::Key,
                                   .text = {},
                                   .key = code,
                                   .control = (event.keysym.mod & KMOD_CTRL) != 0,
                                   .shift = (event.keysym.mod & KMOD_SHIFT) != 0});
    }
    return true;
}

void OnText(TextEdit::Kind kind, const char* text) {
    if (State().textInput) State().textEdits.push_back({.kind = kind, .text = text});
}

Touch* FindTouch(std::int64_t id) {
    const auto found = std::ranges::find(State().touches, id, &Touch::fingerId);
    return found == State().touches.end() ? nullptr : &*found;
}

// Such a touch takes no further event in this frame, or its landing or lifting would be
// overwritten before the game sees it.
bool LandsOrLifts(const Touch* touch) {
    return touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
}

/// Takes the touch with `id` to its next phase.
bool OnTouch(std::int64_t id, Vec2 position, TouchPhase phase) {
    InputState& state = State();
    Touch* touch = FindTouch(id);
    if (LandsOrLifts(touch)) return false;
    // Another finger may have just released Mouse0; landing now would give it both edges in one
    // frame.
    if (phase == TouchPhase::Began && state[KeyCode::Mouse0].wentUp) return false;

    if (touch) {
        // Straying lasts for the rest of the touch. From an origin at x = 100, a move to 103
        // leaves the touch stationary, 105 marks it as moved, and a return to 102 still counts as
        // movement.
        touch->hasStrayed |= Distance(position, touch->origin) > kStillPixels;
        if (phase == TouchPhase::Ended || (touch->hasStrayed && position != touch->position)) touch->phase = phase;
        touch->position = position;
    } else if (phase == TouchPhase::Began) {
        state.fingersInUse = id != kMouseFinger;
        touch = &state.touches.emplace_back(Touch{id, position, phase, id == kMouseFinger, position});
    }

    const bool isMouse = id == kMouseFinger;
    // The mouse moves the pointer even with no button down, when it has no touch in the list;
    // among fingers only the first in the list does.
    if (isMouse || (touch && touch == &state.touches.front())) {
        // The first mouse event after a finger adds no delta, since the pointer would jump from
        // where the finger was.
        if (isMouse && state.pointerIsMouse) state.mouseDelta += position - state.pointer;
        state.pointer = position;
        state.pointerIsMouse = state.keyboardInUse = isMouse;
    }
    // Mouse0 stays held while at least one touch is down, so lifting one of two fingers releases
    // nothing.
    state[KeyCode::Mouse0].Set(
        std::ranges::any_of(state.touches, [](const Touch& t) { return t.phase != TouchPhase::Ended; }));
    return true;
}

/// Mouse events count in the window's points, which on a dense screen are larger than pixels.
Vec2 MousePixel(Uint32 windowId, int x, int y) {
    // With no window to ask, points equal pixels and the scale is 1.
    Int2 points{Screen::Width(), Screen::Height()};
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr)
        SDL_GetWindowSize(window, &points.x, &points.y);
    // SDL counts y from the top, the game from the bottom. In a window of 800x600 points on a
    // 1600x1200 screen, (100, 150) becomes (200, 900).
    return Vec2(x, points.y - y) * (Screen::Size() / Vec2(points));
}

bool OnMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) {
        return OnTouch(kMouseFinger, MousePixel(event.windowID, event.x, event.y),
                       down ? TouchPhase::Began : TouchPhase::Ended);
    }
    if (event.button != SDL_BUTTON_RIGHT && event.button != SDL_BUTTON_MIDDLE) return true;
    ButtonState& button = State()[event.button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1 : KeyCode::Mouse2];
    if (button.Changed()) return false;
    button.Set(down);
    return true;
}

bool OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's touch pad moves the mouse; its fingers are not on the screen.
    const SDL_TouchDeviceType device =
        SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetTouchDeviceType(event.touchId) : SDL_TOUCH_DEVICE_INVALID;
    // The event is reported as handled, since declining it would block the queue.
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return true;
    // SDL gives finger positions as fractions of the window, from 0 to 1, with y from the top.
    return OnTouch(event.fingerId, Vec2(event.x, 1 - event.y) * Screen::Size(), phase);
}

void OnWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::NotifyFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) World::NotifyFocus(false);
}

bool Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_MOUSEMOTION:
            return OnTouch(kMouseFinger, MousePixel(event.motion.windowID, event.motion.x, event.motion.y),
                           TouchPhase::Moved);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
        case SDL_FINGERDOWN: return OnFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return OnFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return OnFinger(event.tfinger, TouchPhase::Ended);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return PadPorts::Get().OnButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: PadPorts::Get().OnAxis(event.caxis); break;
        case SDL_CONTROLLERDEVICEADDED: PadPorts::Get().Attach(event.cdevice.which); break;
        // This event carries the pad's instance id, not a device index, so it can keep its place
        // in the queue.
        case SDL_CONTROLLERDEVICEREMOVED: PadPorts::Get().Detach(event.cdevice.which); break;
        case SDL_MOUSEWHEEL: State().scroll += Vec2(event.wheel.x, event.wheel.y); break;
        case SDL_TEXTINPUT: OnText(TextEdit::Kind::Insert, event.text.text); break;
        case SDL_TEXTEDITING: OnText(TextEdit::Kind::Compose, event.edit.text); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        case SDL_QUIT: Engine::RequestQuit(); break;
        default: break;
    }
    return true;
}

/// Where SDL is not opened, the signals that it would turn into a quit are heard here.
volatile std::sig_atomic_t signalled = 0;
bool handlingSignals = false;

void QuitOnSignals(bool on) {
    if (on == handlingSignals) return;
    handlingSignals = on;
    signalled = 0;
    // The handler only sets a flag, as little else is allowed inside a signal; Pump reads it. The
    // plus turns the lambda into a function pointer, so that both branches have one type.
    const auto handler = on ? +[](int) { signalled = 1; } : SIG_DFL;
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

/// A device's index is good only until the next plug is pulled, and a quit should not queue behind key presses.
bool CannotWait(const SDL_Event& event) { return event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_QUIT; }

}  // namespace

void EventPump::Open(bool devices, bool signalsQuit) {
    // Where nothing points yet, as a window's mouse would first be taken to be.
    State().pointer = Screen::Size() / 2.0f;
    if (!devices) {
        if (signalsQuit) QuitOnSignals(true);
        return;
    }
    // The first two hints stop SDL from reporting a touch also as a mouse event and the reverse,
    // which would count one press twice. The third delivers the click that focuses the window, and
    // the last names pad buttons by position instead of by label.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");

    const auto start = [](Uint32 subsystem, std::string_view what) {
        if (SDL_InitSubSystem(subsystem) == 0) {
            // Only a success is recorded; a failure is logged and the program goes on without that
            // input.
            subsystems |= subsystem;
        } else {
            Log::Warning("No {}: {}", what, SDL_GetError());
        }
    };
    start(SDL_INIT_EVENTS, "input events");
    start(SDL_INIT_GAMECONTROLLER, "game pads");

    // Text input starts switched on, and an input method would then swallow the keys of play.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void EventPump::Close() {
    PadPorts::Get().Clear();
    State() = {};
    backlog.clear();
    // In the reverse order of opening.
    for (const Uint32 subsystem : {SDL_INIT_GAMECONTROLLER, SDL_INIT_EVENTS}) {
        if (subsystems & subsystem) SDL_QuitSubSystem(subsystem);
    }
    subsystems = 0;
    QuitOnSignals(false);
}

void EventPump::Pump() {
    BeginFrame();
    // Comes before the return below, since signals are handled when no subsystem was opened. The
    // flag stays set, so the request is repeated each frame until the handling is switched.
    if (signalled) Engine::RequestQuit();
    if (!(subsystems & SDL_INIT_EVENTS)) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // These overtake whatever is still waiting in the backlog.
        if (CannotWait(event)) {
            Dispatch(event);
        } else {
            backlog.push_back(event);
        }
    }
    while (!backlog.empty() && Dispatch(backlog.front())) backlog.pop_front();
}

}  // namespace tarnwick
