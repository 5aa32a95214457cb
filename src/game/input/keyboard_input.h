#pragma once

#include <array>
#include <set>

#include "game/input/device_controller.h"
#include "game/input/key_table.h"

namespace tarnwick {

/// Keyboard and mouse as a controller of their own, steering by direction until the mouse moves. The game creates
/// none: beside the touch controller, one click would join two players.
class KeyboardInput : public DeviceController {
public:
    /// Rows of an action's number and a key code.
    using KeyGrid = std::array<std::array<int, 2>, 22>;
    /// What a save's bindings are reset to.
    static const KeyGrid defaultKeys;
    static const KeyGrid defaultAltKeys;

    /// Seconds of rest after which the mouse stops steering.
    float mouseTimeout = 3;
    // In pixels: the move in one frame, and the distance from where it last steered, that make the mouse steer, and
    // the band along the screen's edges in which it never stops.
    float mouseMovementThreshold = 0.1f;
    float mouseMaxDistance = 9;
    float mouseScreenScrollDistance = 16;
    /// Frames since a text field last held the input lock.
    int framesSinceUnlock = 999;

    ControllerType GetControllerType() const override { return ControllerType::KEYBOARD; }
    void SetInputDevice(Ref<Pad> /*newDevice*/) override {}
    bool IsUsingPosition() const override { return mouseActive; }
    Vec2 GetVector(bool absolute = false) override;
    void AddReceiver(Ref<InputReceiver> r) override;

    void RebindKey(InputKey eventKey, KeyCode keycode, bool force = false) { keys.Rebind(eventKey, keycode, force); }
    void RebindAltKey(InputKey eventKey, KeyCode keycode, bool force = false) {
        altKeys.Rebind(eventKey, keycode, force);
    }
    std::optional<KeyCode> GetKeyBinding(InputKey eventKey) const { return keys.Find(eventKey); }
    std::optional<KeyCode> GetAltKeyBinding(InputKey eventKey) const { return altKeys.Find(eventKey); }

private:
    void Awake() override;
    void ReadDevice() override;

    /// True when a direction key is down.
    bool ReadKeys();
    bool ReadKey(InputKey action, KeyCode key);
    void ReadMouseButtons();
    void SendMouseButton(int button, InputKey action);
    bool MouseAsksToSteer() const;
    void TimeOutPointer(bool directionHeld);
    void SetPointerMode(bool on);

    KeyTable keys = KeyTable::BuiltInMain();
    KeyTable altKeys = KeyTable::BuiltInAlternate();
    std::set<KeyCode> keysDown;
    bool mouseActive = false;
    Vec2 lastMousePos;
    Vec2 lastMouseActivePos;
    float mouseTimer = 0;
};

}  // namespace tarnwick
