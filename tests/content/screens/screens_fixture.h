#pragma once

#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "support/engine_input_fixture.h"
#include "support/game_fixture.h"

namespace tarnwick {

/// Adds to a fixture the means to read and click what is on the screen.
template <class Fixture>
class WithScreens : public WithInput<Fixture> {
public:
    static bool Shows(std::string_view path) { return static_cast<bool>(GameObject::Find(path)); }
    static Text& TextAt(std::string_view path) { return *GameObject::Find(path)->GetComponentInChildren<Text>(); }

    /// Waits for whatever is popping up.
    void Click(std::string_view path) {
        this->Play(40);
        ClickAt(UiRect::Of(*GameObject::Find(path)).ScreenRect().Center());
    }
    void ClickAt(Vec2 point) {
        sdl_events::MoveMouse({point.x, Screen::Size().y - point.y});
        sdl_events::MouseButton(true);
        sdl_events::MouseButton(false);
        this->Play(3);
    }
};

}  // namespace tarnwick
