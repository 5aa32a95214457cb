#include "game/input/multi_controller_button.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/input/multi_controller_ui_manager.h"
#include "game/input/touch_panel.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void MultiControllerButton::SetHidden(bool value) {
    if (std::exchange(hidden, value) != value) MarkDirty();
}

void MultiControllerButton::ForceController(Ref<Controller> controller) {
    forceControllerType = controller != nullptr;
    if (controller) forcedControllerType = MultiControllerUIManager::GetControllerType(*controller);
}

void MultiControllerButton::SetImageSprite(Sprite sprite) {
    if (sprite && !hidden) buttonImage->SetEnabled(true);
    buttonImage->sprite = sprite;
    if (buttonBackgroundImage) buttonBackgroundImage->sprite = sprite;
}

void MultiControllerButton::Start() {
    if (TouchPanel::Instance()) resetSprite = TouchPanel::Instance()->buttonImages.At("重置");
    Update();
}

void MultiControllerButton::Update() {
    // The reset picture is the touch panel's own button for giving up; with keys in hand it would name a button they
    // cannot press.
    const bool givesUp = inputKey == InputKey::Suicide || inputKey == InputKey::Back;
    if (!hidden && resetSprite && givesUp && RoomRules::Instance().gameMode == GameMode::CHALLENGE &&
        Input::FingersInUse()) {
        buttonImage->sprite = resetSprite;
        EnablePictures(true);
        buttonText->SetEnabled(false);
        MarkDirty();
        return;
    }
    // A prompt names its button: without the glyph it would read "Press to start" beside an empty space.
    if (const auto manager = MultiControllerUIManager::IfPresent()) {
        manager->UpdateButton(*this);
        EnablePictures(!hidden);
        return;
    }
    EnablePictures(false);
    buttonText->SetEnabled(false);
}

void MultiControllerButton::EnablePictures(bool enabled) {
    buttonImage->SetEnabled(enabled);
    if (buttonBackgroundImage) buttonBackgroundImage->SetEnabled(enabled);
}

}  // namespace tarnwick
