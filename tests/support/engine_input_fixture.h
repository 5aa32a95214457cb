#pragma once

#include "engine/input/event_pump.h"
#include "support/engine_fixture.h"
#include "support/engine_sdl_events.h"

namespace tarnwick {

/// Adds input devices to a fixture: send `sdl_events`, then `Play` frames.
template <class Fixture = EngineTest>
class WithInput : public Fixture {
public:
    WithInput() { EventPump::Open(); }
    ~WithInput() override {
        sdl_events::ForgetDevices();
        EventPump::Close();
    }

    void Play(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            EventPump::Pump();
            this->RunFrames();
        }
    }
};

}  // namespace tarnwick
