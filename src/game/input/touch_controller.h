#pragma once

#include <array>
#include <map>

#include "engine/input/button_state.h"
#include "game/input/device_controller.h"
#include "game/input/key_table.h"

namespace tarnwick {

struct Touch;

/// The device's own controller. It reads the touch panel's stick and buttons, and takes a tap beside them as Accept.
/// The mouse is one more finger, and a key presses the controls that are bound to it.
class TouchController : public DeviceController {
public:
    /// A tap, or a still hold, outside the controls sends Accept.
    bool isMouseAccept = true;
    /// The one finger has been held still for half a second.
    bool isTouch = false;
    /// This touch is of no more use as a long press.
    bool isTouchEnd = false;
    /// Asks for the scoreboard to be switched off in the next frame.
    bool isResetScoreboard = false;
    /// Asks for one press of Accept late in this frame.
    bool mainMenuBegin = false;

    ControllerType GetControllerType() const override { return ControllerType::TOUCH; }
    bool IsUsingPosition() const override { return true; }
    /// The touch point in screen pixels: where a finger or the mouse last was while not over a control.
    Vec2 GetVector(bool absolute = false) override;
    /// The touch point is the mouse's, so no finger hides what lies under it.
    bool PointsWithMouse() const { return pointsWithMouse; }
    void AddReceiver(Ref<InputReceiver> r) override;

    /// Whether a touch control, or a button or slider of the interface, lies at a screen position.
    static bool IsOverTouchControl(Vec2 position);

    void TouchKeyDown(InputKey action, bool valueb, bool changed);
    /// Leaves the open menu.
    void GetBackButtonDown();

    void RebindKey(InputKey action, KeyCode keycode, bool force = false) { keys.Rebind(action, keycode, force); }
    /// Binds as a player's choice does: unforced, and together with the action's companion.
    void RebindWithCompanion(InputKey action, KeyCode keycode);
    std::optional<KeyCode> GetKeyBinding(InputKey action) const { return keys.Find(action); }
    // There are no alternate keys here.
    void RebindAltKey(InputKey /*action*/, KeyCode /*keycode*/, bool /*force*/ = false) {}
    std::optional<KeyCode> GetAltKeyBinding(InputKey /*action*/) const { return std::nullopt; }

private:
    /// How an action's control is pressed: on the screen, or by what stands in for a finger.
    struct Presses {
        ButtonState finger;
        ButtonState standIn;

        bool Held() const { return finger.held || standIn.held; }
        bool WentDown() const { return finger.wentDown || standIn.wentDown; }
        bool WentUp() const { return finger.wentUp || standIn.wentUp; }
    };

    void Awake() override;
    void ReadDevice() override;
    void LateUpdate() override;

    // The stick and the buttons

    Vec2 ReadStick() const;
    Vec2 KeyStick() const;
    void SendStick();
    void SendDirection(InputKey action, bool pressed);
    void ReadPresses();
    void SendButtons();
    void SendButton(InputKey action);
    void SendToggle(InputKey action);
    void SendEscape();
    bool IsKeyHeld(InputKey action) const;
    Presses& PressesOf(InputKey action) { return presses[static_cast<std::size_t>(action)]; }
    bool& IsOn(InputKey action);

    // The touch point

    void FollowMouse();
    void TrackLongPress();
    void TrackTap(const Touch& touch);
    void EndTap();
    void SendTappedAccept();

    KeyTable keys = KeyTable::BuiltInMain();
    /// By key code, so actions on one key share their state.
    std::map<int, bool> lastKeyState;
    std::array<Presses, kInputKeyCount> presses;
    ButtonState escape;
    bool mouseActive = false;
    /// The mouse button went down beside a held piece, and has not come up yet.
    bool isPlacingClick = false;

    Vec2 lastV2;
    Vec2 lastMousePos;
    bool pointsWithMouse = true;
    float touchTimer = 0;
    float hoverTimer = 0;
    bool isHover = false;
};

}  // namespace tarnwick
