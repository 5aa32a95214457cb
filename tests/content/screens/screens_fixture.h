#pragma once

#include "content/content.h"
#include "content/screens/windows.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/frame/game_entry.h"
#include "game/frame/resource_component.h"
#include "game/frame/ui_component.h"
#include "support/engine_input_fixture.h"

namespace tarnwick {

/// The game's content with a window layer and notices, in English, and a mouse to use them with.
class ScreensTest : public WithInput<> {
public:
    ScreensTest() {
        LocalizationManager::SetCurrentLanguage(LocalizationManager::kEnglish);
        RegisterContent();
        GameEntry::Resource = Spawn<ResourceComponent>();
        AddWindowLayer(GameEntry::Resource->SceneObject());
        GameEntry::UI = GameEntry::Resource->GetComponentInChildren<UIComponent>();
        GameEntry::UI->OnStart();
        Instantiate(Templates::Get("UserMessageManager"));
        Play();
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
