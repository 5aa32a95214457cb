/*
 * Finds touch controls by name to place, size, picture, tint and show them, and hides them
 * together while a menu is up. The setters go through GetButton; the stick has a branch of its
 * own, because a dynamic one is active yet unseen. HideControls notes in hiddenControls and
 * isPauseHideSlider what it took away, and RestoreControls brings back just that.
 */
#include "game/input/touch_panel.h"

#include "engine/input/touch_stick.h"
#include "engine/render/screen.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/input/click_to_back.h"
#include "game/input/resize_config_data.h"
#include "game/input/zoom_camera.h"

namespace tarnwick {

void TouchPanel::Awake() { instance = this; }

void TouchPanel::Start() {
    SceneObject().MakePersistent();
    // Without a stored choice the stick is dynamic.
    isDynamicJoystick = StoredSettings::GetInt(kDynamicJoystickKey, 1) == 1;
    ResetButton();
}

Ref<TouchControl> TouchPanel::GetButton(std::string_view name) const {
    for (const Ref<TouchControl>& control : controls) {
        if (control->SceneObject().Name() == name) return control;
    }
    return nullptr;
}

void TouchPanel::SetButtonOffset(std::string_view name, Vec2 offset, Vec2 max, Vec2 min) {
    const Ref<TouchControl> control = GetButton(name);
    if (!control) return;
    // This method takes max before min, while SetAnchors takes min first. Place passes one anchor
    // for both.
    control->image->Area().SetAnchors(min, max);
    control->image->Area().SetAnchoredPosition(offset);
}

void TouchPanel::SetButtonSize(std::string_view name, float size) {
    if (const Ref<TouchControl> control = GetButton(name)) control->image->Area().SetSize({size, size});
}

void TouchPanel::SetButtonVisible(bool visible, Names names) {
    for (const std::string_view name : names) SetButtonVisible(visible, name);
}

void TouchPanel::SetButtonVisible(bool visible, std::string_view name) {
    const Ref<TouchControl> control = GetButton(name);
    if (!control) return;
    if (control == leftJoystick) {
        // Compares activity and not visibility, since an active dynamic stick is unseen.
        if (control->IsActive() == visible) return;
        SetDynamicJoystick(isDynamicJoystick);
        control->SetActive(visible);
        // Has to follow SetDynamicJoystick, which shows a fixed stick even when it is about to be
        // hidden.
        control->SetVisible(visible && !isDynamicJoystick);
    } else {
        control->SetVisible(visible);
        if (visible) control->SetActive(true);
    }
}

void TouchPanel::SetButtonSprite(std::string_view name, std::string_view picture) {
    const Ref<TouchControl> control = GetButton(name);
    const Sprite* sprite = buttonImages.Find(std::string(picture));
    if (control && sprite) control->image->sprite = *sprite;
}

void TouchPanel::SetButtonColor(Color color, Names names) {
    for (const std::string_view name : names) {
        if (const Ref<TouchControl> control = GetButton(name)) control->image->color = color;
    }
}

Vec2 TouchPanel::DefaultJoystickPosition() const {
    // Low in the corner at every shape of window, above the first player's join prompt: the animals' feet and the
    // signs on the floor stand higher.
    return {180, 290};
}

void TouchPanel::SetDynamicJoystick(bool isDynamic) {
    leftJoystick->dynamic = isDynamic;
    if (isDynamic) return;
    leftJoystick->SetVisible(true);
    // Puts a fixed stick back in its place, wherever it was while dynamic.
    leftJoystick->image->Area().SetAnchoredPosition(DefaultJoystickPosition());
}

void TouchPanel::SetSprintColor() { SetButtonSprite("Sprint", isSprint ? "加速黄" : "加速"); }

void TouchPanel::UpdateBtnPosFromSave() {
    // Without a stored layout the buttons stay where they are.
    const std::optional<ResizeConfigData> layout = ResizeConfigData::Stored();
    if (!layout) return;

    // The last field says whether the button now has the role its stored place is meant for:
    // Inventory as the dance, Back as cancel. In their other roles the situations place them, so
    // callers set the role flags before they apply the layout.
    const std::tuple<const char*, std::string_view, bool> movable[] = {
        {"1002", "Jump", true},
        {"1003", "Inventory", inventoryIsDance},
        {"1004", "Sprint", true},
        {"1005", "Back", isBackButtonShow},
    };
    for (const auto& [key, control, inItsRole] : movable) {
        const DragObjectConfigNode* node = layout->buttonConfigNodes.Find(key);
        if (!node || !inItsRole) continue;
        Place(control, node->anchorPosition, node->GetAnchorPoint());
        SetButtonSize(control, node->size);
    }
}

void TouchPanel::CameraSliderShow(bool isShow) { cameraSlider->SceneObject().SetActive(isShow); }

void TouchPanel::OnCameraSliderValueChange() {
    // Slider values 0, 0.5 and 1 give 1, 0.8 and 0.6.
    if (zoomCamera) zoomCamera->fovFloat = 1 - 0.4f * cameraSlider->Value();
}

void TouchPanel::ChatButtonDown() {
    chatButtonHide = !chatButtonHide;
    if (chatButtonPanel) chatButtonPanel->SetActive(chatButtonHide);
}

void TouchPanel::ScoreboardInGameButtonDown() {
    isShowScoreBoard = !isShowScoreBoard;
    Log::Error("{}isShowScoreBoard", BoolToText(isShowScoreBoard));
}

void TouchPanel::ClickToBackImageShow(bool isShow) {
    GameObject& overlay = clickToBackImage->SceneObject();
    // More than a shortcut: a second hide in a row would clear hiddenControls, find nothing
    // visible to note, and leave RestoreControls with nothing to bring back. Direct callers of
    // HideButton must pair their calls for the same reason.
    if (overlay.ActiveSelf() == isShow) return;
    overlay.SetActive(isShow);
    HideButton(isShow);
    lastMenuTime = Time::Real();
}

void TouchPanel::HideButton(bool isHide) {
    if (isHide) {
        HideControls();
    } else {
        RestoreControls();
    }
}

void TouchPanel::HideControls() {
    if (cameraSlider->SceneObject().ActiveSelf()) {
        CameraSliderShow(false);
        // Set only if the slider was showing, so that leaving a menu does not open it in a
        // situation that had it off.
        isPauseHideSlider = true;
    }
    hiddenControls.clear();
    for (const Ref<TouchControl>& control : controls) {
        // A dynamic stick is active but unseen; by visibility alone it would be left out and not
        // come back.
        if (!control->IsVisible() && !(control == leftJoystick && control->IsActive())) continue;
        control->SetVisible(false);
        hiddenControls.push_back(control);
    }
    // An active dynamic stick would come back under the next finger.
    leftJoystick->SetActive(false);
    isHideLeftJoyStick = true;
}

void TouchPanel::RestoreControls() {
    if (std::exchange(isPauseHideSlider, false)) CameraSliderShow(true);
    // The exchange empties the list, so a second restore shows nothing more.
    for (const Ref<TouchControl>& control : std::exchange(hiddenControls, {})) {
        if (control == leftJoystick) {
            // Shows a fixed stick, but leaves a dynamic one unseen although it becomes active
            // again below.
            SetDynamicJoystick(isDynamicJoystick);
        } else {
            control->SetVisible(true);
        }
        control->SetActive(true);
    }
    isHideLeftJoyStick = false;
}

}  // namespace tarnwick
