/*
 * Keeps the game pads and turns SDL's controller events into buttons, sticks and triggers. A
 * `Port` ties SDL's instance id and device to the `Pad` that the game sees, and events for an id
 * without an attached port are dropped. `Detach` closes the device but keeps the port, so the pad
 * lives on until `Clear`. `BeginFrame` has to come before the events of a frame, because
 * `OnButton` refuses a button that has already changed in it.
 */
#include "engine/input/pad.h"

#include "engine/core/collections.h"
#include "engine/input/pad_ports.h"

namespace tarnwick {
namespace {

// In the order of PadButton.
constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

// Every type but these two, an unknown one included, counts as having letters.
PadStyle StyleOf(SDL_GameController* device) {
    const SDL_GameControllerType type = SDL_GameControllerGetType(device);
    return type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 ? PadStyle::Shapes : PadStyle::Letters;
}

}  // namespace

Signal<Pad&> Pad::attached;
Signal<Pad&> Pad::detached;

std::vector<Ref<Pad>> Pad::All() { return PadPorts::Get().Attached(); }

Vec2 Pad::Direction() const {
    const auto held = [this](PadButton button) { return Button(button).held ? 1.0f : 0.0f; };
    // Opposite directions cancel, so left and right together leave the stick in charge. A diagonal
    // of (1, 1) is normalized to about (0.71, 0.71), no longer than a single direction.
    const Vec2 dpad{held(PadButton::DpadRight) - held(PadButton::DpadLeft),
                    held(PadButton::DpadUp) - held(PadButton::DpadDown)};
    return dpad == Vec2() ? leftStick : Normalized(dpad);
}

PadPorts& PadPorts::Get() {
    static PadPorts instance;
    return instance;
}

void PadPorts::BeginFrame() {
    for (const Port& port : ports) {
        for (ButtonState& button : port.pad->buttons) button.BeginFrame();
    }
}

void PadPorts::Attach(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // `Find` knows only attached pads, so a second notice for one of them ends here instead of
    // opening it twice.
    if (id < 0 || Find(id)) return;
    SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
    if (!device) {
        Log::Warning("Could not open a game pad: {}", SDL_GetError());
        return;
    }
    // SDL may return null here, from which no `std::string` can be made.
    const char* name = SDL_GameControllerName(device);
    ports.push_back({id, device, std::make_unique<Pad>(name ? name : "Game pad", StyleOf(device))});
    // Comes last, so that a listener who calls `Pad::All` finds the new pad in it.
    Pad::attached.Emit(*ports.back().pad);
}

void PadPorts::Detach(SDL_JoystickID id) {
    Port* port = Find(id);
    if (!port) return;
    // The null device marks the port as pulled; `Find` and `Attached` pass it over from here on.
    SDL_GameControllerClose(std::exchange(port->device, nullptr));

    Pad& pad = *port->pad;
    pad.isAttached = false;
    // No further events reach this pad, so a button held at the pull would otherwise stay held for
    // good.
    for (ButtonState& button : pad.buttons) button.Set(false);
    pad.leftStick = pad.rightStick = {};
    pad.leftTrigger = pad.rightTrigger = 0;
    Pad::detached.Emit(pad);
}

bool PadPorts::OnButton(const SDL_ControllerButtonEvent& event) {
    const Port* port = Find(event.which);
    const int index = IndexOf(kButtons, event.button);
    // True here means there is nothing to wait for; false would hold the event back for the next
    // frame.
    if (!port || index < 0) return true;
    ButtonState& button = port->pad->buttons[index];
    if (button.Changed()) return false;
    button.Set(event.state == SDL_PRESSED);
    return true;
}

void PadPorts::OnAxis(const SDL_ControllerAxisEvent& event) {
    const Port* port = Find(event.which);
    if (!port) return;
    Pad& pad = *port->pad;
    // SDL's values run from -32768 to 32767, so the lowest divides to slightly below -1 and needs
    // the clamp.
    const float value = Clamp(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad.leftStick.x = value; break;
        case SDL_CONTROLLER_AXIS_LEFTY: pad.leftStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: pad.rightStick.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: pad.rightStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad.leftTrigger = value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad.rightTrigger = value; break;
        default: break;
    }
}

void PadPorts::Clear() {
    for (const Port& port : ports) {
        if (port.device) SDL_GameControllerClose(port.device);
    }
    ports.clear();
}

std::vector<Ref<Pad>> PadPorts::Attached() const {
    std::vector<Ref<Pad>> pads;
    for (const Port& port : ports) {
        if (port.device) pads.emplace_back(*port.pad);
    }
    return pads;
}

PadPorts::Port* PadPorts::Find(SDL_JoystickID id) {
    // A pulled port keeps its old id, hence the test of `device`.
    const auto found = std::ranges::find_if(ports, [id](const Port& port) { return port.device && port.id == id; });
    return found == ports.end() ? nullptr : &*found;
}

}  // namespace tarnwick
