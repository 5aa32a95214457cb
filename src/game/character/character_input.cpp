#include "game/character/character.h"
#include "game/frame/modifiers.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"

namespace tarnwick {
namespace {

/// A second press sooner than this after the first is taken for a bounce.
constexpr float kJumpDebounce = 0.1f;

void Steer(float value, float& held, float& input, float& responseTime) {
    if (value > 0.1f && input < 0.1f) responseTime = 0;
    held = input = value;
}

void Press(const InputEvent& e, bool& held, bool& wentDown, bool& wentUp) {
    held = e.Valueb;
    if (e.Changed) (e.Valueb ? wentDown : wentUp) = true;
}

}  // namespace

void Character::ReceiveEvent(InputEvent& e) {
    if (softPause || tempLockInput || Controller::FullScreenComputerIsActive) return;
    const Modifiers& rules = Modifiers::GetInstance();

    switch (e.Key) {
        case InputKey::Up:
        case InputKey::Down: ((e.Key == InputKey::Up) != rules.CameraFlippedOnY() ? up : down) = e.Valuef; break;
        case InputKey::Left:
        case InputKey::Right:
            if ((e.Key == InputKey::Left) == (rules.MirrorControls() == rules.CameraFlippedOnX())) {
                Steer(e.Valuef, left, leftInput, leftResponseTime);
            } else {
                Steer(e.Valuef, right, rightInput, rightResponseTime);
            }
            break;
        case InputKey::Jump:
            jump = e.Valueb;
            if (!e.Changed || !e.Valueb) jumpUp = e.Changed;
            if (e.IsPress(InputKey::Jump) && lastJumpDownTimer > kJumpDebounce) {
                jumpDown = true;
                lastJumpDownTimer = 0;
            }
            break;
        case InputKey::Suicide:
            if (InMenu) {
                suicide = false;
                break;
            }
            Press(e, suicide, suicideDown, suicideUp);
            if (e.Changed && !e.Valueb) backDownOnEnable = false;
            break;
        case InputKey::Sprint:
        case InputKey::RightTrigger: Press(e, sprint, sprintDown, sprintUp); break;
        case InputKey::Inventory: Press(e, dance, danceDown, danceUp); break;
        case InputKey::LeftTrigger: leftTrigger = e.Valueb; break;
        case InputKey::Up2: up2 = e.Valuef; break;
        case InputKey::Down2: down2 = e.Valuef; break;
        case InputKey::Left2: left2 = e.Valuef; break;
        case InputKey::Right2: right2 = e.Valuef; break;
        default: break;  // TODO(character): the two rotate keys, and Accept at a prop.
    }
}

// TODO(character): game events, the camera toggle, the input lock, props and the controller's button pictures.
void Character::handleEvent(GameEvent&) {}
void Character::checkCameraToggle() {}
void Character::LockInputTemporarily(float) {}
void Character::SetUseableProp(Ref<UsableProp> prop) { standingAtProp = prop; }
void Character::SetLocalController(Ref<Controller>) {}

}  // namespace tarnwick
