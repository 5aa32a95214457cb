#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

class WaterSplash;

/// The surface of a pool: whatever falls in splashes, once for a whole object however many of its colliders touch,
/// until that splash is over.
class WaterPool : public Component {
public:
    Template splashPrefab;
    int poolSize = 10;
    /// Each splash, and the object it splashes for.
    std::vector<std::pair<Ref<WaterSplash>, Ref<GameObject>>> splashPool;
    std::vector<Ref<GameObject>> splashingObjects;

    void CreateSplash(GameObject& object, Vec2 position);
    void CreateSplash(GameObject& object) { CreateSplash(object, object.Position2D()); }
    void RemoveSplash(WaterSplash& splash);
    static GameObject& GetTopParent(GameObject& object);

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
