/*
 * Turns controller events into a cursor's actions in three stages. ReceiveEvent latches presses as
 * they arrive, LateUpdate moves the cursor, acts on the latches and then clears them through
 * ResetInput, and FixedUpdate carries out the requested rotations at a limited pace. An accept is
 * handed over through waitingForFixedUpdate: while that is set, LateUpdate neither moves nor acts,
 * and FixedUpdate just marks fixedUpdateHappened.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_controller.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_manager.h"
#include "game/net/player.h"

namespace tarnwick {
namespace {

// After a rotation in step 10, steps 11 and 12 hold new requests back and step 13 carries them
// out.
constexpr int kStepsBetweenRotations = 3;

}  // namespace

void Cursor::ButtonInput::Record(const InputEvent& e) {
    held = e.valueb;
    if (!e.valueb || !e.changed) return;
    // A finger that rests on a button reports a fresh press in every frame.
    const std::int64_t frame = Time::FrameCount();
    // Fresh presses in frames 10, 11 and 12 latch once, in frame 10. One in frame 14 latches
    // again, because the last was in 12 and not 13.
    wentDown |= std::exchange(pressedInFrame, frame) != frame - 1;
}

void Cursor::ReceiveEvent(InputEvent& e) {
    switch (e.key) {
        case InputKey::ChangeMode:
            useScreenPosition = e.valueb;
            if (e.valueb) screenPositionController = e.sender;
            break;
        case InputKey::Sprint:
        case InputKey::RightTrigger: sprint = e.valueb; break;
        case InputKey::Zoom:
        case InputKey::LeftTrigger: zoomToggle ^= !disabled && e.valueb && e.changed; break;
        case InputKey::RotateLeft:
        case InputKey::RotateRight:
            (e.key == InputKey::RotateLeft ? rotateLeft : rotateRight).Record(e);
            // Comes after Record, so that this press already counts as one of the two.
            if (e.valueb && e.changed) CheckCameraToggle();
            break;
        case InputKey::Inventory: inventory.Record(e); break;
        case InputKey::Start: start.Record(e); break;
        case InputKey::Accept: accept.Record(e); break;
        case InputKey::Back: back.Record(e); break;
        case InputKey::Esc:
            if (e.changed) escDown = e.valueb;
            break;
        default: break;
    }
}

void Cursor::ResetInput() {
    for (ButtonInput* button : {&accept, &start, &back, &inventory, &rotateLeft, &rotateRight})
        button->wentDown = false;
    rotateLeft.held = rotateRight.held = escDown = false;
}

void Cursor::DropWaitingAccept() { waitingForFixedUpdate = fixedUpdateHappened = accept.wentDown = false; }

/// Both rotate buttons together switch the camera between all players and this device's.
void Cursor::CheckCameraToggle() {
    const Ref<ZoomCamera> zoom = ZoomCamera::currentZoomCamera;
    if (disabled || frozen || !zoom || zoom->useCamera != useCamera) return;
    if (!LobbyManager::Instance() || LobbyManager::Instance()->allLocal) return;
    if ((rotateLeft.wentDown && rotateRight.wentDown) || (rotateLeft.held && rotateRight.held)) {
        ZoomCamera::ToggleLocalOnly();
    }
}

// The controller is tested before the comparison, or a player without one would match an absent
// touchController.
bool Cursor::UsesTouchController() const {
    const Ref<Player> player = FindLocalPlayer();
    return player && player->controller && player->controller == GameState::Instance().touchController;
}

bool Cursor::ScrollingMouseWheel() const { return Input::MouseScrollDelta().y != 0 && UsesTouchController(); }

bool Cursor::IsTyping() const {
    return Controller::InputFieldIsActive() && localPlayer && localPlayer->controller &&
           localPlayer->controller->IsKeyboard();
}

void Cursor::LateUpdate() {
    if (std::exchange(waitForEnableToBeDone, false)) {
        ResetInput();
        return;
    }
    if (!CanAct() || waitingForFixedUpdate) return;
    MoveToTouchPoint();
    // The first pass just moves the cursor. It skips ResetInput, so presses latched by then are
    // acted on in the next pass.
    if (IsTyping() || std::exchange(firstFrame, false)) return;
    ActOnPresses();
    ResetInput();
}

void Cursor::ActOnPresses() {
    if (accept.wentDown) waitingForFixedUpdate = true;
    if (escDown) OnStart();
    if (start.wentDown) OnStart();
    if (back.wentDown) OnBackKey();
    if (inventory.wentDown) OnInventory();
    if (rotateLeft.wentDown) RequestRotation(true);
    if (rotateRight.wentDown) RequestRotation(false);
}

// A camera flipped on X swaps the sides: left with a flip sets requestRotateRight, left without
// one sets requestRotateLeft.
void Cursor::RequestRotation(bool left) {
    (left != Modifiers::Instance().CameraFlippedOnX() ? requestRotateLeft : requestRotateRight) = true;
    lastRotateWasMouseWheel |= ScrollingMouseWheel();
}

void Cursor::FixedUpdate() {
    if (!CanAct()) return;
    if (waitingForFixedUpdate) {
        fixedUpdateHappened = true;
        return;
    }
    lastRotation = std::min(lastRotation + 1, kStepsBetweenRotations);
    if (lastRotation < kStepsBetweenRotations) return;
    if (std::exchange(requestRotateLeft, false)) {
        lastRotation = 0;
        OnRotateLeft();
    }
    if (std::exchange(requestRotateRight, false)) {
        lastRotation = 0;
        OnRotateRight();
    }
    // Cleared after the handlers have run, and kept through the steps that return early, so the
    // mark lasts as long as the request it belongs to.
    lastRotateWasMouseWheel = false;
}

}  // namespace tarnwick
