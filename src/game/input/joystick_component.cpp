/*
 * Finds the placeholder stick after a scene has loaded, takes the real stick from it, and hides
 * both. From then on the placeholder object is active only while the real stick is active but not
 * visible, and the placeholder's own Update decides whether its two images show and where they
 * stand.
 */
#include "game/input/joystick_component.h"

#include "engine/input/input.h"
#include "engine/input/touch_stick.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/frame/game_entry.h"
#include "game/input/joystick_bg.h"
#include "game/input/touch_panel.h"

namespace tarnwick {

void JoystickComponent::Publish() { GameEntry::joystick = *this; }

void JoystickComponent::OnAwake() {
    Scenes::sceneLoaded.Connect(*this, [this](const std::string&) { FindPlaceholder(); });
}

void JoystickComponent::FindPlaceholder() {
    // A placeholder that is still held is kept, so a further scene load does not hide the sticks
    // again.
    if (fakeLeftJoystick) return;
    const auto placeholder = GameObject::FindFirstOfType<JoystickBG>();
    if (!placeholder) return;
    fakeLeftJoystick = placeholder->SceneObject();
    leftJoystick = placeholder->joystick;
    fakeLeftJoystick->SetActive(false);
    DeactivateLeftJoystick();
}

void JoystickComponent::OnUpdate(float /*deltaTime*/, float /*realDeltaTime*/) {
    // While the real stick is inactive the placeholder is left as it was.
    if (leftJoystick && leftJoystick->IsActive() && fakeLeftJoystick)
        fakeLeftJoystick->SetActive(!leftJoystick->IsVisible());
}

void JoystickComponent::DeactivateLeftJoystick() {
    if (leftJoystick) leftJoystick->SetActive(false);
}

void JoystickBG::Update() {
    const TouchPanel& panel = *TouchPanel::Instance();
    // A stick meant for fingers only gets no placeholder images while no fingers are in use.
    const bool keys = joystick->fingersOnly && !Input::FingersInUse();
    const bool shown = !panel.isHideLeftJoyStick && joystick->IsActive() && !joystick->IsVisible() && !keys;
    imagea->SetEnabled(shown);
    imageb->SetEnabled(shown);
    UiRect::Of(SceneObject()).SetAnchoredPosition(panel.DefaultJoystickPosition());
}

}  // namespace tarnwick
