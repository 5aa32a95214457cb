/*
 * Hides every holder, collects those whose platform filter allows them, and shows one of these at
 * a time.
 */
#include "game/input/gamepad_viewer.h"

#include "engine/core/collections.h"
#include "game/platform/allowed_on_platform.h"

namespace tarnwick {

void GamepadViewer::Start() {
    for (const Ref<GameObject>& holder : gamepadHolders) {
        holder->SetActive(false);
        const auto filter = holder->GetComponent<AllowedOnPlatform>();
        if (filter && filter->GetAllowed()) allowedGamePads.push_back(holder);
    }
    Turn(0);
}

void GamepadViewer::Turn(int pages) {
    const int count = Count(allowedGamePads);
    if (count == 0) return;
    // Adding count lets a step of -1 wrap instead of going negative: with 3 pictures, (0 - 1 + 3)
    // % 3 is 2.
    currentGamePad = (currentGamePad + pages + count) % count;
    for (int i = 0; i < count; ++i) allowedGamePads[i]->SetActive(i == currentGamePad);
}

}  // namespace tarnwick
