#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

/// Keeps inactive copies of one template for reuse. They wait under the scene's object "PoolHolder".
class ObjPool : public Component {
public:
    void Initialize(Template prefab, int size);
    void IncreasePoolSize(int count);
    /// How many objects it has made.
    int PoolSize() const { return poolSize; }

    /// The one that has been idle longest, still inactive. An empty pool doubles first.
    GameObject& GetObjFromPool();
    /// Deactivates the object; a projectile is also reset and learns its way back here.
    void AddObjToPool(GameObject& object);

private:
    void OnDestroy() override;
    static GameObject& PoolHolder();

    std::deque<Ref<GameObject>> poolQueue;
    Template pooledObjectPrefab;
    int poolSize = 0;
};

}  // namespace tarnwick
