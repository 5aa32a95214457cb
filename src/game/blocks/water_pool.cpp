/*
 * Plays splashes from a fixed set made at the start. A contact with a dynamic body is traced to
 * its topmost parent, which takes the first idle splash unless it already has one, and Update
 * frees the owner once its splash is over. `splashPool` and `splashingObjects` record the same
 * pairing and have to change together.
 */
#include "game/blocks/water_pool.h"

#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/water_splash.h"

namespace tarnwick {
namespace {

/// Banks, rocks and floating pieces stand in the water from the start; only what moves by itself falls in.
bool FallsIn(const Collider& other) {
    const auto body = other.AttachedBody();
    return body && body->type == BodyType::Dynamic;
}

}  // namespace

void WaterPool::Start() {
    for (int i = 0; i < poolSize && splashPrefab; ++i) {
        GameObject& splash = Instantiate(splashPrefab, SceneObject());
        if (const auto each = splash.GetComponent<WaterSplash>()) splashPool.emplace_back(each, nullptr);
    }
}

GameObject& WaterPool::GetTopParent(GameObject& object) {
    GameObject* top = &object;
    while (top->Parent()) top = top->Parent().Get();
    return *top;
}

// When every splash is busy the object gets none and is not listed either, so a later contact can
// still get it one.
void WaterPool::CreateSplash(GameObject& object, Vec2 position) {
    GameObject& whole = GetTopParent(object);
    if (Contains(splashingObjects, Ref<GameObject>(whole))) return;
    for (auto& [splash, owner] : splashPool) {
        if (!splash || splash->splashing) continue;
        // This splash may have ended since the last Update and still name its former owner.
        // Overwriting the owner without this would leave that object in `splashingObjects`, and it
        // would not splash again.
        RemoveSplash(*splash);
        splash->SceneObject().SetPosition(WithZ(position, splash->SceneObject().Position().z));
        splash->Splash();
        owner = whole;
        splashingObjects.emplace_back(whole);
        return;
    }
}

void WaterPool::RemoveSplash(WaterSplash& splash) {
    for (auto& [each, owner] : splashPool) {
        if (each.Get() != &splash) continue;
        std::erase(splashingObjects, owner);
        owner = nullptr;
    }
}

void WaterPool::Update() {
    for (const auto& [splash, owner] : splashPool) {
        if (splash && !splash->splashing && owner) RemoveSplash(*splash);
    }
}

void WaterPool::OnCollisionEnter(const Collision& collision) {
    if (!FallsIn(collision.other)) return;
    const Vec2 at = collision.points.empty() ? collision.OtherObject().Position2D() : collision.points.front().point;
    CreateSplash(collision.OtherObject(), at);
}

void WaterPool::OnTriggerEnter(Collider& other) {
    if (!FallsIn(other)) return;
    // The splash rises from the surface straight below whatever came in.
    const Collider* surface = GetComponent<Collider>().Get();
    const Vec2 at = other.SceneObject().Position2D();
    CreateSplash(other.SceneObject(), surface ? Vec2{at.x, surface->Bounds().max.y} : at);
}

}  // namespace tarnwick
