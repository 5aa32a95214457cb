#pragma once

#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "support/engine_input_fixture.h"
#include "support/game_fixture.h"

namespace tarnwick {

/// The booted game in an empty scene, and a mouse.
class ScreensTest : public WithInput<GameTest> {
public:
    ScreensTest() {
        BootToEmptyScene();
        Play(2);
    }

    static bool Shows(std::string_view path) { return static_cast<bool>(GameObject::Find(path)); }
    static Text& TextAt(std::string_view path) { return *GameObject::Find(path)->GetComponentInChildren<Text>(); }

    /// Waits for whatever is popping up.
    void Click(std::string_view path) {
        Play(40);
        ClickAt(UiRect::Of(*GameObject::Find(path)).ScreenRect().Center());
    }
    void ClickAt(Vec2 point) {
        sdl_events::MoveMouse({point.x, Screen::Size().y - point.y});
        sdl_events::MouseButton(true);
        sdl_events::MouseButton(false);
        Play(3);
    }
};

}  // namespace tarnwick
