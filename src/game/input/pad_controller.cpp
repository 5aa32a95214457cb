#include "game/input/pad_controller.h"

#include <stdexcept>

#include "engine/input/pad.h"
#include "game/core/debug_switches.h"

namespace tarnwick {

struct PadController::Axis {
    InputKey negative;
    InputKey positive;
};

struct PadController::Stick {
    Axis x;
    Axis y;
    Axis orthoX;
    Axis orthoY;
};

namespace {

struct ButtonRow {
    PadButton button;
    InputKey first;
    InputKey second = InputKey::NoKey;
};

constexpr ButtonRow kButtonRows[] = {
    {PadButton::Action1, InputKey::Jump, InputKey::Accept},
    {PadButton::Action2, InputKey::Back, InputKey::Suicide},
    {PadButton::Action3, InputKey::Sprint},
    {PadButton::Action4, InputKey::Inventory},
    {PadButton::Start, InputKey::Start, InputKey::Pause},
    {PadButton::Back, InputKey::Scoreboard},
    {PadButton::LeftBumper, InputKey::RotateLeft},
    {PadButton::RightBumper, InputKey::RotateRight},
    {PadButton::DpadDown, InputKey::DpadDown},
    {PadButton::DpadUp, InputKey::DpadUp},
    {PadButton::DpadLeft, InputKey::DpadLeft},
    {PadButton::DpadRight, InputKey::DpadRight},
};

Vec2 OutsideDeadZone(Vec2 value, float deadZone) { return Length(value) < deadZone ? Vec2() : value; }

}  // namespace

Controller::ControllerType PadController::GetControllerType() const {
    const bool isOne = device && device->Name().find("XBOX One") != std::string::npos;
    return isOne ? ControllerType::XBOXONE : ControllerType::XBOX360;
}

Vec2 PadController::GetVector(bool /*absolute*/) { return device ? device->LeftStick() : Vec2(); }

Vec2 PadController::PointerDirection() const {
    return device ? OutsideDeadZone(device->Direction(), analogueDeadZone) : Vec2();
}

Vec2 PadController::CircleToSquare(Vec2 point, double innerRoundness) {
    if (!IsFinite(point)) throw std::invalid_argument("Invalid angle...?");
    const float length = Length(point);
    if (length == 0) return point;

    const Vec2 square = point * (length / std::max(std::abs(point.x), std::abs(point.y)));
    return Lerp(point, square, static_cast<float>(std::pow(length, innerRoundness)));
}

void PadController::ReadDevice() {
    using enum InputKey;
    if (!device) {
        wasDown.reset();
        return;
    }
    SendStick({{Left, Right}, {Down, Up}, {OrthoLeft, OrthoRight}, {OrthoDown, OrthoUp}}, ReadDirection());
    SendStick({{Left2, Right2}, {Down2, Up2}, {OrthoLeft2, OrthoRight2}, {OrthoDown2, OrthoUp2}},
              OutsideDeadZone(device->RightStick(), analogueDeadZone));

    for (const auto& [key, value] :
         {std::pair{LeftTrigger, device->LeftTrigger()}, {RightTrigger, device->RightTrigger()}}) {
        if (value > triggerDeadZone) {
            SendTracked(key, value);
        } else {
            ReleaseIfDown(key);
        }
    }
    SendButtons();
}

Vec2 PadController::ReadDirection() const {
    Vec2 direction = OutsideDeadZone(device->Direction(), analogueDeadZone);
    if (DebugSwitches::Instance().newDiagonalMapping) return CircleToSquare(direction, 4);

    constexpr float kDiagonal = 0.7f;
    if (direction.y <= -kDiagonal) direction.x /= kDiagonal;
    return direction;
}

void PadController::SendStick(const Stick& stick, Vec2 value) {
    SendAxis(stick.x, value.x);
    SendAxis(stick.y, value.y);

    // A clear direction stays down until its opposite takes over or the stick is let go.
    if (value == Vec2()) {
        for (const InputKey key :
             {stick.orthoY.positive, stick.orthoY.negative, stick.orthoX.negative, stick.orthoX.positive})
            ReleaseIfDown(key);
    } else if (std::abs(value.x) > orthoDirectionSelectionZone) {
        SendAxis(stick.orthoX, Sign(value.x));
    } else if (std::abs(value.y) > orthoDirectionSelectionZone) {
        SendAxis(stick.orthoY, Sign(value.y));
    }
}

void PadController::SendAxis(const Axis& axis, float value) {
    if (value == 0) {
        ReleaseIfDown(axis.negative);
        ReleaseIfDown(axis.positive);
        return;
    }
    SendTracked(value < 0 ? axis.negative : axis.positive, std::abs(value));
    SendTracked(value < 0 ? axis.positive : axis.negative, 0);
}

void PadController::SendButtons() {
    for (const ButtonRow& row : kButtonRows) {
        const ButtonState button = device->Button(row.button);
        if (!button.held && !button.wentUp) continue;
        Send(row.first, button.held, button.Changed());
        if (row.second != InputKey::NoKey) Send(row.second, button.held, button.Changed());
    }
}

void PadController::SendTracked(InputKey key, float amount) {
    const auto index = static_cast<std::size_t>(key);
    const bool changed = wasDown[index] != (amount != 0);
    wasDown[index] = amount != 0;
    SendAmount(key, amount, changed);
}

void PadController::ReleaseIfDown(InputKey key) {
    if (wasDown[static_cast<std::size_t>(key)]) SendTracked(key, 0);
}

}  // namespace tarnwick
