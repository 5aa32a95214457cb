/*
 * Recycles objects through a first-in, first-out queue: GetObjFromPool takes from the front,
 * AddObjToPool deactivates and appends at the back. Initialize must come first, as it sets the
 * template that later growth copies.
 */
#include "game/core/obj_pool.h"

#include "engine/core/collections.h"
#include "game/blocks/projectile.h"

namespace tarnwick {

GameObject& ObjPool::PoolHolder() {
    static Ref<GameObject> poolHolder;
    // One holder serves all pools; it is made again when the reference has gone empty.
    if (!poolHolder) poolHolder = GameObject::Create("PoolHolder");
    return *poolHolder;
}

void ObjPool::Initialize(Template prefab, int size) {
    pooledObjectPrefab = std::move(prefab);
    IncreasePoolSize(size);
}

void ObjPool::IncreasePoolSize(int count) {
    poolSize += count;
    for (int i = 0; i < count; ++i) AddObjToPool(Instantiate(pooledObjectPrefab, PoolHolder()));
}

GameObject& ObjPool::GetObjFromPool() {
    while (!poolQueue.empty() && !poolQueue.front()) poolQueue.pop_front();
    if (poolQueue.empty()) {
        Log::Error("Pool Queue overrun! Doubling pool size...");
        // A pool of 8 makes 8 more and counts 16; the floor of 1 lets a pool of size 0 grow.
        IncreasePoolSize(std::max(poolSize, 1));
    }
    GameObject& object = *poolQueue.front();
    poolQueue.pop_front();
    return object;
}

void ObjPool::AddObjToPool(GameObject& object) {
    if (const auto projectile = object.GetComponent<Projectile>()) {
        projectile->srcPool = this;
        projectile->Reset();
    }
    object.SetActive(false);
    if (Contains(poolQueue, &object)) {
        Log::Warning("Pool already contained this object");
    } else {
        poolQueue.emplace_back(object);
    }
    object.SetParent(PoolHolder());
}

void ObjPool::OnDestroy() {
    // Only waiting objects go; those handed out are not in the queue.
    for (const auto& object : poolQueue) Destroy(object);
}

}  // namespace tarnwick
