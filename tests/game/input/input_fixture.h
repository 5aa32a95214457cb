#pragma once

#include <string>

#include "engine/input/touch_control.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/core/game_state.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/rules/room_rules.h"
#include "support/engine_input_fixture.h"
#include "support/game_fixture.h"

namespace tarnwick {

/// Writes events down as words: "+Jump" goes down, "Jump" is held, "-Jump" comes up, and "0Jump" is still up.
class Recorder : public Component, public InputReceiver {
public:
    std::vector<InputEvent> events;
    std::function<void(InputEvent&)> onEvent;

    void ReceiveEvent(InputEvent& e) override {
        events.push_back(e);
        if (onEvent) onEvent(e);
    }

    std::string Take() {
        std::string words;
        for (const InputEvent& e : std::exchange(events, {})) {
            if (!words.empty()) words += ' ';
            words += e.changed ? (e.valueb ? "+" : "-") : (e.valueb ? "" : "0");
            words += EnumName(e.key);
        }
        return words;
    }
};

class ControllerTest : public WithInput<GameTest> {
public:
    /// What the recorder hears over the next frames.
    std::string Heard(int frames = 1) {
        Play(frames);
        return recorder.Take();
    }

    Recorder& recorder = Spawn<Recorder>();
};

/// The game's own touch controller and panel, with the recorder listening.
class TouchTest : public ControllerTest {
public:
    TouchTest() {
        RoomRules::Instance().gameMode = GameMode::PARTY;
        touch.AddReceiver(recorder);
        Heard(2);
    }

    /// The middle of a control, from the top left as devices report it.
    Vec2 PointOf(std::string_view control) const {
        const Vec2 point = TouchControl::Find(control)->image->Area().ScreenRect().Center();
        return {point.x, Screen::Size().y - point.y};
    }
    Vec2 PlaceOf(std::string_view control) const { return panel.GetButton(control)->image->Area().AnchoredPosition(); }

    void Land(int finger, Vec2 point) { sdl_events::Finger(finger, point, sdl_events::FingerAction::Down); }
    void Slide(int finger, Vec2 point) { sdl_events::Finger(finger, point, sdl_events::FingerAction::Move); }
    void Lift(int finger, Vec2 point) { sdl_events::Finger(finger, point, sdl_events::FingerAction::Up); }
    std::string Tap(Vec2 point) {
        Land(1, point);
        Lift(1, point);
        return Heard(3);
    }

    static constexpr Vec2 kOpenSky{800, 200};

    TouchPanel& panel = Instantiate<TouchPanel>(Templates::Get("TouchPanel"));
    TouchController& touch = *GameState::Instance().touchController;
};

}  // namespace tarnwick
