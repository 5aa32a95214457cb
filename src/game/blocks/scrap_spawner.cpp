#include "game/blocks/scrap_spawner.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace tarnwick {

void ScrapSpawner::Start() { StartRoutine(Drop()); }

Routine ScrapSpawner::Drop() {
    while (dropped < kDrops) {
        co_await Seconds(static_cast<float>(timeDelay));
        Instantiate(scrapBlock, WithZ(spawnPoint));
        ++dropped;
    }
}

void ScrapDropper::Update() {
    const float seconds = Time::Delta();
    SceneObject().Translate(Vec2{0, -fallSpeed * seconds});
    // Grows by the same share each second whatever the frame rate, as it would at sixty frames a second.
    fallSpeed *= std::pow(kGrowth, seconds * 60);
    SceneObject().Rotate(30 * seconds);
}

void ScrapKiller::OnTriggerEnter(Collider& other) {
    if (const Ref<ScrapDropper> scrap = other.GetComponentInParent<ScrapDropper>()) Destroy(scrap->SceneObject());
}

}  // namespace tarnwick
