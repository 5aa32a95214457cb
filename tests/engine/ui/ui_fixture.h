/*
 * Gives user interface tests a screen canvas and the means to poke it with made-up SDL input. A
 * test places boxes or hit areas under `screen`, then calls Touch, Hover or Click, which turn the
 * point's y over for SDL, send the event and play frames so that the canvas can react.
 */
#pragma once

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_input_fixture.h"

namespace tarnwick {

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    return Distance(arg.min, Vec2(left, bottom)) < 0.05f && Distance(arg.max, Vec2(right, top)) < 0.05f;
}

/// An empty overlay canvas. Points are screen pixels with y up.
class UiTest : public WithInput<> {
public:
    using Finger = sdl_events::FingerAction;

    // A test may change the resolution; this puts it back for the next one.
    ~UiTest() override { Screen::SetResolution(1280, 720, false); }

    /// From the bottom left of the parent.
    static Placement Box(float x, float y, float width, float height) {
        return Placement::Corner(align::kBottomLeft, {x, y}, {width, height});
    }
    static GameObject& AddTarget(GameObject& parent, std::string name, const Placement& placement) {
        return AddHitArea(AddRect(parent, std::move(name), placement)).SceneObject();
    }

    void Touch(int id, Vec2 point, Finger action) {
        // SDL counts y downwards: at a screen height of 720, y = 100 is sent as 620.
        sdl_events::Finger(id, {point.x, Screen::Size().y - point.y}, action);
        Play();
    }
    void Hover(Vec2 point) {
        sdl_events::MoveMouse({point.x, Screen::Size().y - point.y});
        Play();
    }
    void Click(Vec2 point) {
        // The button events carry no point, so the pointer has to be there before the press.
        Hover(point);
        sdl_events::MouseButton(true);
        sdl_events::MouseButton(false);
        Play(2);
    }

    GameObject& screen = AddScreenCanvas(GameObject::Create("Screen")).SceneObject();
};

}  // namespace tarnwick
