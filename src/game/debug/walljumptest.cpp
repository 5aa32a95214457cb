/*
 * Drives a character through a timed script by sending it input events as a controller would.
 * Start builds the planks, and FixedUpdate does everything else: it applies the settings, starts a
 * run when runTest is set, and moves through the phases by a timer. Each control goes through
 * Hold, which remembers what is down, and EndRun lets go of them all.
 */
#include "game/debug/walljumptest.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "game/character/character.h"
#include "game/input/input_event.h"

namespace tarnwick {

void WallJumpTest::Start() {
    if (!plankPrefab) return;
    for (std::size_t index = 0; index < planks.size(); ++index) {
        planks[index] = Instantiate(plankPrefab, WithZ(kPlankPositions[index]), 90, SceneObject());
        planks[index]->SetName("Plank");
        planks[index]->SetActive(false);
    }
}

void WallJumpTest::FixedUpdate() {
    for (const Ref<GameObject>& plank : planks) {
        if (plank) plank->SetActive(true);
    }
    if (!character) return;
    // Applied in every step, so the setting can be changed in the middle of a run.
    if (character->chrRigidBody) character->chrRigidBody->continuous = continuousCollision;
    // Setting runTest during a run starts it again from the beginning.
    if (runTest) BeginRun();
    if (!testRunning) return;

    const bool snag = testType == TestType::WallSnag;
    const float thresholds[] = {snag ? wallSnagPhase0Time : diagSnagPhase0Time,
                                snag ? wallSnagPhase1Time : diagSnagPhase1Time,
                                snag ? wallSnagPhase2Time : diagSnagPhase2Time};
    timer += Time::kStep;
    if (phase == 0) {
        if (timer < thresholds[0]) return;
        // Subtracting the threshold, not zeroing the timer, carries the overrun into the next
        // phase. There is no return here, so the character starts running in this same step.
        timer -= thresholds[0];
        phase = 1;
    }
    if (phase == 1) {
        Hold(InputKey::Right, true);
        Hold(InputKey::Sprint, true);
        if (timer < thresholds[1]) return;
        timer -= thresholds[1];
        // Jump goes down as the run phase ends. WallSnag keeps it held until EndRun.
        Hold(InputKey::Jump, true);
        phase = 2;
        return;
    }
    // Phase 2: still running into the wall.
    Hold(InputKey::Right, true);
    Hold(InputKey::Sprint, true);
    if (snag) {
        if (timer >= thresholds[2]) EndRun();
        return;
    }
    if (timer >= kDiagonalTapping) return EndRun();
    // Jump stays held up to the threshold and then flips in every step: with the default times,
    // from 0.5 to 5 seconds into phase 2.
    if (timer >= thresholds[2]) Hold(InputKey::Jump, !jumpHeld);
}

void WallJumpTest::BeginRun() {
    runTest = false;
    character->PositionCharacter(startPos, true);
    timer = 0;
    phase = 0;
    Hold(InputKey::Jump, false);
    Hold(InputKey::Right, false);
    testRunning = true;
}

void WallJumpTest::EndRun() {
    testRunning = false;
    for (const InputKey key : {InputKey::Jump, InputKey::Right, InputKey::Sprint}) Hold(key, false);
}

void WallJumpTest::Hold(InputKey action, bool down) {
    // Any action other than Jump and Right is tracked as Sprint, so a further control would need a
    // flag of its own.
    bool& held = action == InputKey::Jump ? jumpHeld : action == InputKey::Right ? rightHeld : sprintHeld;
    // A controller repeats a held action in every frame, and says so only the first time.
    const int number = character->localNumber;
    // Local number 3 gives the bit 1 << 2 = 4, and zero or less falls back to 1. The comparison
    // must come before held is overwritten, or no event would count as a change.
    InputEvent event(number > 0 ? 1 << (number - 1) : 1, action, down, held != down);
    held = down;
    character->ReceiveEvent(event);
}

}  // namespace tarnwick
