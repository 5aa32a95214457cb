#pragma once

namespace tarnwick {

/// What a character's player is pressing.
struct CharacterControls {
    // From 0 to 1, after mirroring.
    float up = 0, down = 0, left = 0, right = 0;
    float up2 = 0, down2 = 0, left2 = 0, right2 = 0;
    float leftInput = 0, rightInput = 0;  // as last received, before any limit
    float leftResponseTime = 0, rightResponseTime = 0;

    // Held.
    bool jump = false, sprint = false, suicide = false, dance = false;
    bool leftTrigger = false, rotateLeft = false, rotateRight = false;

    // Pressed since the last physics step.
    bool jumpDown = false, sprintDown = false, suicideDown = false, danceDown = false;
    bool rotateLeftDown = false, rotateRightDown = false;

    bool forceNextJump = false;
    bool backDownOnEnable = false;  // giving up counts again only after a release
    bool tempLockInput = false;
    float lastJumpDownTimer = 999;
    float cameraChangeTimeout = 0;

    void ResetInput() {
        jumpDown = sprintDown = suicideDown = danceDown = false;
        rotateLeftDown = rotateRightDown = false;
    }
};

}  // namespace tarnwick
