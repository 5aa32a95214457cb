#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/game_mode.h"

namespace tarnwick {

class ClickToBack;
class Slider;
class TouchControl;
class TouchStick;
class UiRect;
class ZoomCamera;

/// The on-screen controls: which of them show, where, and with what picture, in each situation of the game.
/// Lengths are pixels of a canvas 1920 wide. A name that matches no control or picture changes nothing.
class TouchPanel : public Component {
public:
    using Names = std::initializer_list<std::string_view>;

    /// Born with the first scene, and kept for the run.
    static Ref<TouchPanel> Instance() { return instance; }
    static inline Ref<TouchPanel> instance;

    Ref<UiRect> touchCanvas;
    OrderedMap<std::string, Sprite> buttonImages;
    std::vector<Ref<TouchControl>> controls;
    Ref<TouchStick> leftJoystick;
    Ref<ClickToBack> clickToBackImage;
    Ref<Slider> cameraSlider;
    Ref<GameObject> chatButtonPanel;
    /// The tint of the character's buttons, which lie over the level.
    Color buttonColor{1, 1, 1, 0.6f};

    bool isCharacterVisible = false;
    bool isPlay = false;
    bool isPlace = false;
    /// A cursor holds a piece.
    bool isSetting = false;
    bool inventoryIsDance = false;
    /// "Back" serves as the cancel button.
    bool isBackButtonShow = false;
    bool isSprint = false;
    bool isShowScoreBoard = false;
    bool isHideLeftJoyStick = false;
    /// Despite its name, true while the emote panel shows.
    bool chatButtonHide = false;
    /// The stick appears under the finger instead of staying in its place.
    bool isDynamicJoystick = true;
    /// Where the choice is kept, spelt as the settings files already store it.
    static constexpr const char* kDynamicJoystickKey = "IsDyanamicJoystick";
    /// Real time at which the back overlay last came or went.
    float lastMenuTime = 0;

    Ref<ZoomCamera> zoomCamera;
    bool isCameraFixed = false;

    // Left here by the room flow for the hub, and by the login for the next frame.
    GameMode creatRoomMode{};
    bool isCreatedRoom = false;
    bool isSwitchCount = false;

    // Situations. InPLACE and InPLAY may be called in every frame.

    void ResetButton();
    void InLobby();
    void InPLACE();
    void InPLAY();
    void SetAccept(bool isSet);
    void SetCharacterControlsVisible(bool visible);
    /// Shows the area whose tap leaves a menu, and hides the controls meanwhile.
    void ClickToBackImageShow(bool isShow);
    void HideButton(bool isHide);

    // Single controls

    Ref<TouchControl> GetButton(std::string_view name) const;
    void SetButtonOffset(std::string_view name, Vec2 offset, Vec2 max, Vec2 min);
    void SetButtonSize(std::string_view name, float size);
    void SetButtonVisible(bool visible, Names names);
    void SetButtonVisible(bool visible, std::string_view name);
    void SetButtonSprite(std::string_view name, std::string_view picture);
    void SetButtonColor(Color color, Names names);
    void SetDynamicJoystick(bool isDynamic);
    void SetBackButton(bool isBackButton);
    void SetInventoryDance(bool isDance);
    void SetSprintColor();
    /// Puts the movable buttons where the player's stored layout has them.
    void UpdateBtnPosFromSave();
    Vec2 DefaultJoystickPosition() const;

    void CameraSliderShow(bool isShow);
    void OnCameraSliderValueChange();
    void SetCameraFixed(bool isFixed) { isCameraFixed = isFixed; }
    void ChatButtonDown();
    void ScoreboardInGameButtonDown();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Place(std::string_view name, Vec2 offset, Vec2 anchor) { SetButtonOffset(name, offset, anchor, anchor); }
    void MakeBackContinue();
    void MakeInventoryStore();
    void HideControls();
    void RestoreControls();
    void DodgePointer();
    void ShowChatWhenOnline();

    std::vector<Ref<TouchControl>> hiddenControls;
    bool isChatButtonHide = true;
    /// The buttons for placing have moved out of the pointer's way.
    bool isOffset = false;
    bool isPauseHideSlider = false;
};

}  // namespace tarnwick
