/*
 * Moves each cloud by its own fixed speed every frame and sends it to the opposite line when it
 * passes one. Start draws the speeds once, so children added to the holder later do not drift.
 */
#include "game/blocks/cloud_scroller.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/core/game_state.h"

namespace tarnwick {

void CloudScroller::Start() {
    for (const auto& child : cloudHolder->Children()) {
        // With cloudScrollSpeed 50 and randomSpeedRange 20, speeds lie between 0.5 and 0.7 units a
        // second.
        clouds.push_back({child, 0.01f * (cloudScrollSpeed + Random::Range(0.0f, randomSpeedRange))});
    }
}

void CloudScroller::Update() {
    if (GameState::debugMode && Input::GetKeyDown(KeyCode::C)) cloudsEnabled = !cloudsEnabled;
    if (!cloudsEnabled) return;

    const float left = cloudStart->Position().x;
    const float right = cloudEnd->Position().x;
    for (const Cloud& cloud : clouds) {
        if (!cloud.object) continue;
        Vec3 position = cloud.object->Position();
        position.x += cloud.randomSpeed * Time::Delta();
        // A negative speed drifts left, hence both tests. cloudStart must lie left of cloudEnd, or
        // clouds would jump every frame.
        if (position.x > right) {
            position.x = left;
        } else if (position.x < left) {
            position.x = right;
        }
        cloud.object->SetPosition(position);
    }
}

}  // namespace tarnwick
