#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/input/pad.h"

namespace tarnwick {

/// Owns every pad of the run and feeds it its events. Private to this module.
class PadPorts {
public:
    static PadPorts& Get();

    void BeginFrame();
    void Attach(int deviceIndex);
    void Detach(SDL_JoystickID id);
    /// False when the button has changed in this frame already.
    bool OnButton(const SDL_ControllerButtonEvent& event);
    void OnAxis(const SDL_ControllerAxisEvent& event);
    void Clear();

    std::vector<Ref<Pad>> Attached() const;

private:
    struct Port {
        SDL_JoystickID id;
        SDL_GameController* device;  // null once pulled
        std::unique_ptr<Pad> pad;
    };

    Port* Find(SDL_JoystickID id);

    std::vector<Port> ports;
};

}  // namespace tarnwick
