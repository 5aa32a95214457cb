#include "game/input/joystick_component.h"

#include "game/frame/game_entry.h"
#include "engine/input/input.h"
#include "engine/input/touch_stick.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/input/joystick_bg.h"
#include "game/input/touch_pannel.h"

namespace tarnwick {

void JoystickComponent::Publish() { GameEntry::Joystick = *this; }

void JoystickComponent::OnAwake() {
    Scenes::sceneLoaded.Connect(*this, [this](const std::string&) { FindPlaceholder(); });
}

void JoystickComponent::FindPlaceholder() {
    if (fakeLeftJoystick) return;
    const auto placeholder = GameObject::FindFirstOfType<JoystickBG>();
    if (!placeholder) return;
    fakeLeftJoystick = placeholder->SceneObject();
    m_LeftJoystick = placeholder->joystick;
    fakeLeftJoystick->SetActive(false);
    DeactivateLeftJoystick();
}

void JoystickComponent::OnUpdate(float /*deltaTime*/, float /*realDeltaTime*/) {
    if (m_LeftJoystick && m_LeftJoystick->IsActive() && fakeLeftJoystick)
        fakeLeftJoystick->SetActive(!m_LeftJoystick->IsVisible());
}

void JoystickComponent::ActivateLeftJoystick() {
    if (!m_LeftJoystick) return;
    m_LeftJoystick->SetActive(true);
    m_LeftJoystick->dynamic = true;
    m_LeftJoystick->area = TouchStick::kLeftHalf;
}

void JoystickComponent::DeactivateLeftJoystick() {
    if (m_LeftJoystick) m_LeftJoystick->SetActive(false);
}

void JoystickBG::Update() {
    const TouchPannel& panel = *TouchPannel::instance;
    const bool keys = joystick->fingersOnly && !Input::FingersInUse();
    const bool shown = !panel.isHideLeftJoyStick && joystick->IsActive() && !joystick->IsVisible() && !keys;
    imagea->SetEnabled(shown);
    imageb->SetEnabled(shown);
    UiRect::Of(SceneObject()).SetAnchoredPosition(panel.DefaultJoystickPosition());
}

}  // namespace tarnwick
